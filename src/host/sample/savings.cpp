/*
 * Opens a saving for every sixth employee and writes this period's contribution to it. Every fifth
 * saver also withdraws, which adds a second movement that returns the balance.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

Ahe SavingOf(SampleCompany& company, const Emp& employee) {
  Ahe saving;
  saving.EMPLEADO = employee.EMPLEADO;
  saving.NROCONTRATO = employee.NROCONTRATO;
  saving.N_AHORRO = Concat("AH", employee.EMPLEADO);
  saving.F_INICIO = Date(2026, 1, 1);
  saving.F_ACTUALIZA = company.period().F_INI;
  saving.VR_CUOTA = company.Amount(20'000, 60'000);
  // Two contributions a month from January to November make 22. A VR_CUOTA of 25'000.50 gives
  // 550'011.00, and Decimal keeps the cents exact.
  saving.ACUMULADO = (Decimal(saving.VR_CUOTA) * 22).ToDouble();
  return saving;
}

}  // namespace

void AddSavings(SampleCompany& company) {
  company.AddProcess("CHORR", "Ahorros", 50);
  const Cpt contribution = company.AddDeduction("2320", "Ahorro voluntario");
  const Cpt devolution = company.AddEarning("1320", "Devolución de ahorro");
  Che voluntary;
  voluntary.CLASE_AHE = "VOL";
  voluntary.DESCRIPCION = "Ahorro voluntario";
  voluntary.CPTO_DEV = devolution.CONCEPTO;
  company.Add(voluntary);

  int savers = 0;
  for (const Emp& employee : company.Every(6)) {
    // The first to withdraw is the fifth saver, at position 24.
    const bool withdraws = ++savers % 5 == 0;
    Ahe saving = SavingOf(company, employee);
    saving.CLASE_AHE = voluntary.CLASE_AHE;
    saving.CPTO = contribution.CONCEPTO;
    saving.ESTADO = withdraws ? "D" : "A";
    company.Add(saving);
    company.Add(company.Movement(employee, contribution, saving.VR_CUOTA, 0, saving.N_AHORRO));
    if (!withdraws) continue;
    // The balance returned doesn't count the contribution just written.
    company.Add(company.Movement(employee, devolution, saving.ACUMULADO, 0, saving.N_AHORRO));
  }
}

}  // namespace kevo
