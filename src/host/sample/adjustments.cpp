/*
 * Adds an adjustment and a novelty for each chosen employee, joined by the number in N_AUXILIO; no
 * movement is added here.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddAdjustments(SampleCompany& company) {
  company.AddProcess("CAJUS", "Ajustes", 15);
  const Cpt earning = company.AddEarning("1205", "Ajuste de sueldo");
  int number = 0;
  for (const Emp& employee : company.Every(25)) {
    Aje adjustment;
    adjustment.N_AUXILIO = Concat("AJU", Digits(++number, 6));
    company.Add(adjustment);

    Nvn novelty;
    // Fills the year, month and period in one step, so it must come before the three lines that
    // copy them.
    novelty.period() = company.period().period();
    novelty.ANO_ACU = novelty.ANO;
    novelty.MES_ACU = novelty.MES;
    novelty.PERIODO_ACU = novelty.PERIODO;
    novelty.OPERACION = "5";
    novelty.N_AUXILIO = adjustment.N_AUXILIO;
    novelty.EMPLEADO = employee.EMPLEADO;
    novelty.NROCONTRATO = employee.NROCONTRATO;
    novelty.CONCEPTO = earning.CONCEPTO;
    novelty.HORAS = 4;
    novelty.VALOR = company.Amount(20'000, 90'000);
    company.Add(novelty);
  }
}

}  // namespace kevo
