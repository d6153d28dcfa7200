/*
 * Adds a garnishment for each chosen employee and a movement that deducts part of it.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddGarnishments(SampleCompany& company) {
  company.AddProcess("CEMBA", "Embargos", 40);
  const Cpt deduction = company.AddDeduction("2100", "Embargo judicial");
  for (const Emp& employee : company.Every(5)) {
    Ebe garnishment;
    garnishment.EMPLEADO = employee.EMPLEADO;
    garnishment.NROCONTRATO = employee.NROCONTRATO;
    garnishment.EMBARGO = "CIV";
    garnishment.CONCEPTO = deduction.CONCEPTO;
    garnishment.SLD_MXM = 500'000;
    garnishment.VLR_ACUM = company.Amount(100'000, 480'000);
    // CNSEBE isn't set above, so it has to be read from the row that Add returns, and the
    // garnishment must be added before its movement.
    const std::string number = Concat(company.Add(garnishment).CNSEBE);
    company.Add(company.Movement(employee, deduction, company.Amount(40'000, 90'000), 0, number));
  }
}

}  // namespace kevo
