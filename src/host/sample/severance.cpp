/*
 * Writes the severance parameters and, for every twentieth employee, a settlement dated at the end
 * of 2025 with the two movements of the open period that pay it.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

// Takes the first pair of concepts already stored and adds the pair for the previous year itself.
// That pair is also marked by a variable on each concept.
void AddParameters(SampleCompany& company, const Cpt& severance, const Cpt& interest) {
  Pce parameters;
  parameters.CPTO_CES1 = severance.CONCEPTO;
  parameters.CPTO_INT1 = interest.CONCEPTO;
  parameters.CPTO_CES2 = company.AddEarning("1302", "Cesantías del año anterior").CONCEPTO;
  parameters.CPTO_INT2 = company.AddEarning("1303", "Intereses del año anterior").CONCEPTO;
  parameters.F_CONSOLIDACION = Date(2025, 12, 31);
  company.Add(parameters);
  company.SetConceptVariable(parameters.CPTO_CES2, "Ccesa:CptoAnoAnt", "1");
  company.SetConceptVariable(parameters.CPTO_INT2, "Ccesa:CptoAnoAnt", "1");
}

}  // namespace

void AddSeverance(SampleCompany& company) {
  company.AddProcess("CCESA", "Cesantías", 30);
  const Cpt severance = company.AddEarning("1300", "Cesantías");
  const Cpt interest = company.AddEarning("1301", "Intereses de cesantías");
  AddParameters(company, severance, interest);
  for (const Emp& employee : company.Every(20)) {
    Ces pending;
    pending.EMPLEADO = employee.EMPLEADO;
    pending.NROCONTRATO = employee.NROCONTRATO;
    pending.F_LIQ = Date(2025, 12, 31);
    pending.TIPO = "C";
    pending.ESTADO = "2";
    pending.CES_CON = pending.CES_PAG = company.Amount(1'500'000, 4'000'000);
    // Interest of 12%, rounded to cents before it is stored: 2'000'000.55 gives 240'000.07.
    pending.INT_CON = pending.INT_PAG = Percent(pending.CES_CON, 12).Round(2).ToDouble();
    company.Add(pending);
    // Both movements take their values from the row above, so what is paid matches what is
    // recorded.
    company.Add(company.Movement(employee, severance, pending.CES_PAG));
    company.Add(company.Movement(employee, interest, pending.INT_PAG));
  }
}

}  // namespace kevo
