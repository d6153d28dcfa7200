/*
 * Gives one group of employees an item of November together with the settled movement that applies
 * it, and another group a movement that stays unapplied. Both use deduction 2340.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

// An item that November left pending and the open period applies.
void AddAppliedItem(SampleCompany& company, const Emp& employee, const Cpt& deduction, int number) {
  Nvp item;
  item.period() = company.period().period();
  // The month and the half replace those just copied from the open period, so they must come after
  // that copy.
  item.MES = "11";
  item.PERIODO = "02";
  item.NUMERONVP = Concat(26'000'000 + number);
  item.EMPLEADO = employee.EMPLEADO;
  item.NROCONTRATO = employee.NROCONTRATO;
  item.CCOSTO = employee.CCOSTO;
  item.CONCEPTO = deduction.CONCEPTO;
  item.VALOR = company.Amount(10'000, 40'000);
  company.Add(item);

  // Takes the item's value instead of drawing a new one, so that both rows agree.
  Mlq applying = company.Movement(employee, deduction, item.VALOR);
  applying.NUMERONVP = item.NUMERONVP;
  company.Add(applying);
}

}  // namespace

void AddPendingItems(SampleCompany& company) {
  company.AddProcess("CPEND", "Novedades pendientes", 60);
  const Cpt deduction = company.AddDeduction("2340", "Compras en almacén");
  Cns series;
  series.MODULO = "VUXA";
  for (const Emp& employee : company.Every(25)) {
    AddAppliedItem(company, employee, deduction, ++series.CONSECUTIVO);
  }
  // Stored after the loop, so it holds the last number given out.
  company.Add(series);

  for (const Emp& employee : company.Every(25, 3)) {
    Mlq unapplied = company.Movement(employee, deduction, company.Amount(10'000, 40'000));
    unapplied.ESTADO = "1";
    unapplied.F_MOV = Concat(company.period().F_FIN.number());
    company.Add(unapplied);
  }
}

}  // namespace kevo
