/*
 * Marks employees at the first closing that pays them, and undoes that mark on reversal. Consider
 * filters by hiring date, payroll kind and movements, prepares a changed copy of the employee,
 * stores it through the run register and only then grants the extralegal vacation. Reverse reads
 * the employee again and puts back the fields that the journal entry saved.
 */
#include "processes/vacations/first_liquidation.h"

#include <algorithm>

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// The three saved fields are the ones that Consider changes; another field changed there needs a
// line here, or Reverse will not restore it.
const JournalMap<Emp> kJournal{
    FirstLiquidation::kTag,
    Notes(&Emp::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Emp::NROCONTRATO, &Pcid::NROCONTRATO),
    Saves(&Emp::PROCEDIMTO, &Pcid::TP_CPTO),
    Saves(&Emp::PORC_RFTE, &Pcid::PORCENT),
    Saves(&Emp::Ind_P_Liq, &Pcid::IND_PAG),
};

}  // namespace

void FirstLiquidation::Consider(const Emp& employee) {
  if (!CountsInThisClosing(employee) || !VALIDAMLQ_(employee)) {
    return process_.Trace(" No actualiza Ind EMP:Ind_P_Liq  Empleado ", employee.EMPLEADO);
  }
  process_.Trace(" Ver actualiza Ind EMPLEADO  EMP:Ind_P_Liq ", employee.EMPLEADO, " ",
                 employee.Ind_P_Liq);
  Emp paid = employee;
  paid.Ind_P_Liq = "1";
  if (!UpdateWithholdingPercent(paid)) return;
  // The entry is built from the unchanged `employee`, so it keeps the old values. A failed change
  // ends here, without a grant.
  if (process_.run_register().Change(kJournal.EntryFor(employee), employee, paid).failed()) return;
  extralegal_.CREA_VAC_EXT(paid, paid.F_ANTIGUEDAD.year() + 1);
}

bool FirstLiquidation::CountsInThisClosing(const Emp& employee) const {
  if (employee.F_ANTIGUEDAD > process_.closing_period().F_FIN) return false;
  const Text<1>& kind = process_.session().glo.TIPNMN;
  if (kind == "N") return true;
  // The kind may stand anywhere in the setting, in either case: "v" matches "PV". The test for
  // empty is needed because find() locates an empty string in any text.
  return !kind.empty() && Upper(settings_.MoveIndPliq).find(Upper(kind)) != std::string::npos;
}

bool FirstLiquidation::VALIDAMLQ_(const Emp& employee) {
  if (SameWord(settings_.ValidarPL, "NO")) return true;
  const Sql counted = SameWord(settings_.Motor, "INFORMIX") ? Sql("*") : Sql("1");
  const Sql settled("SELECT COUNT(?) ? AND ?", counted, MovementsOf(employee),
                    OrNull("MLQ.ESTADO", Sql("= ?", "")));
  return process_.Scalar(settled, kCountingMovements) > 0;
}

// False when the percentage could not be read.
bool FirstLiquidation::UpdateWithholdingPercent(Emp& employee) {
  // Without this setting or its concept the percentage stays as it is, which counts as success, so
  // the employee is still marked.
  if (settings_.ACT_RET != "S" || settings_.CPTO_RET.empty()) return true;
  const Sql withheld("SELECT * ? AND MLQ.CONCEPTO = ? ORDER BY MLQ.CNSMLQ", MovementsOf(employee),
                     settings_.CPTO_RET);
  const Result<Mlq> withholding = process_.Select<Mlq>(withheld, kCountingMovements).First();
  employee.PROCEDIMTO = "2";
  employee.PORC_RFTE = std::max(0.0, withholding->POR_BASE);
  return !withholding.failed();
}

Sql FirstLiquidation::MovementsOf(const Emp& employee) const {
  return Sql("FROM MLQ WHERE ? AND MLQ.EMPLEADO = ?", InPeriod("MLQ", process_.period()),
             employee.EMPLEADO);
}

void FirstLiquidation::Reverse(const Pcid& entry) {
  const Result<Emp> employee = db_.Fetch<Emp>(entry.EMPLEADO);
  if (employee.failed()) return;
  if (!employee) {
    return process_.run_register().Missed(entry, Concat(Sql("EMP.EMPLEADO = ?", entry.EMPLEADO)));
  }
  process_.run_register()
      .Restore(entry, *employee, kJournal.Restored(*employee, entry))
      .Unreported();
}

}  // namespace kevo
