/*
 * Closes the period for savings: takes off what was returned, adds what was contributed, or
 * deletes a saving that a retirement settlement paid out. CloseSaving tries the deletion first and
 * turns to the amounts if there was none. UpdateSaving passes one copy through the devolution and
 * then the contribution, and writes it once, with an entry made from the saving as read. A
 * reversal hands the entries to RestoreSavings.
 */
#include "processes/savings/savings_closing.h"

#include "platform/data/row_cache.h"
#include "platform/support/payroll.h"
#include "platform/support/variables.h"
#include "processes/savings/savings_journal.h"

namespace kevo {
namespace {

// True if the employee's state is not blank, or if the saving began before F_ANTIGUEDAD. This
// alone deletes nothing: without a matching settlement the saving is updated as usual.
bool IsOfFormerEmployment(const Ahe& saving, const Emp& employee) {
  return !employee.ESTADO.empty() || saving.F_INICIO < employee.F_ANTIGUEDAD;
}

// With 500 accumulated, 500 returned and a period ending on 30 June, the saving is left with 0,
// state "A" and a start on 1 July.
Ahe AfterDevolution(Ahe saving, Decimal returned, const Cpr& period) {
  AddTo(saving.ACUMULADO, -returned);
  saving.ESTADO = "A";
  saving.F_INICIO = period.F_FIN + 1;
  return saving;
}

// A saving of instalment type "E" takes one contribution and is then suspended.
Ahe AfterContribution(Ahe saving, Decimal contribution, const Cpr& period) {
  AddTo(saving.ACUMULADO, contribution);
  // Looks at the state after any devolution. A saving of type "E" that came in as "D" can thus
  // become "A" and then "S" in a single closing.
  if (saving.ESTADO == "A" && saving.TP_CUOTA == "E") saving.ESTADO = "S";
  saving.F_ACTUALIZA = period.F_FIN + 1;
  return saving;
}

class SavingsClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  void AccumulateSavings();
  void CloseSaving(const Ahe& saving, const Emp& employee);
  bool SettleSavingsOnRetirement(const Ahe& saving, const Emp& employee);
  bool FindSavingsSettlement(const Ahe& saving, const Lqe& settlement);
  void UpdateSaving(const Ahe& saving, const Che& savings_class);

  // These two say whether they changed the saving.
  bool ApplySavingsDevolution(Ahe& saving, const Che& savings_class);
  bool AddSavingsContribution(Ahe& saving);

  Decimal ComputeSavingsContribution(const Ahe& saving);
  bool TakesNegatives(const Ahe& saving);
  Decimal SumSavingsMovements(const Ahe& saving, std::string_view concept_code);

  // Kept for the whole run, so that a class read for one saving can serve the next.
  RowCache<Che> classes_{db_};
  ConceptVariables variables_{db_};
};

void SavingsClosing::Run() {
  ReadSettings(db_, {{"CHORR:Debug", "Visualizar CHORR", kNumerica, "0", tracing_}});
  if (!FetchCalendar("CHORR")) return;
  if (reversing()) {
    return register_.ReverseProcessRun(
        {.restore = [this](const Pcid& entry) { return RestoreSavings(*this, entry); },
         .traces_entries = true,
         .trace_select = " FILTRADO PCID REVERSAR "});
  }
  AccumulateSavings();
  register_.WriteRunMarker();
}

void SavingsClosing::AccumulateSavings() {
  progress_.Start(db_.CountRows(Ahe::table()));
  const Sql savings(
      "SELECT * FROM AHE,EMP WHERE ?? ORDER BY "
      "EMP.APELLIDO,AHE.EMPLEADO,AHE.CLASE_AHE,AHE.N_AHORRO",
      OfPayrollEmployees("AHE"), OnlyThosePaid());
  Trace("Filtro AHE ", savings);
  for (const Ahe& saving : Select<Ahe>(savings)) {
    const Result<Emp> employee = VisitEmployee(saving.EMPLEADO);
    if (employee) CloseSaving(saving, *employee);
  }
}

void SavingsClosing::CloseSaving(const Ahe& saving, const Emp& employee) {
  const Result<Che>& savings_class = classes_.Fetch(saving.CLASE_AHE);
  // The class names the devolution concept, so without it the saving is left unchanged.
  if (!savings_class) return Trace("No encontro CHE ", saving.CLASE_AHE);
  if (IsOfFormerEmployment(saving, employee) && SettleSavingsOnRetirement(saving, employee)) {
    return Trace("BrrAHE# ", 1);
  }
  UpdateSaving(saving, *savings_class);
}

// Deletes the saving if the closed settlement of the employee's retirement paid it out.
bool SavingsClosing::SettleSavingsOnRetirement(const Ahe& saving, const Emp& employee) {
  const Sql of_employee("SELECT * FROM LQE WHERE LQE.EMPLEADO = ?", saving.EMPLEADO);
  for (const Lqe& settlement : Select<Lqe>(of_employee, CopiesAndStops("{error} {detail}"))) {
    progress_.Yield();
    // An employee may have several settlements. The one that counts has the employee's current
    // retirement date and state "2".
    if (settlement.F_RETIRO != employee.F_RETIRO || settlement.ESTADO != "2") continue;
    if (!FindSavingsSettlement(saving, settlement)) continue;
    register_.Remove(EntryForDeleted(saving), saving).Unreported();
    // Stops at the first match, as the saving is gone and must not be removed again for another
    // settlement.
    return true;
  }
  return false;
}

bool SavingsClosing::FindSavingsSettlement(const Ahe& saving, const Lqe& settlement) {
  // In the settlement's lines the number of the saving stands in N_PRESTAMO.
  const Sql lines(
      "SELECT * FROM LQD WHERE LQD.EMPLEADO = ? AND LQD.CNS_LQE = ? AND LQD.N_PRESTAMO = ?",
      saving.EMPLEADO, settlement.CNS, saving.N_AHORRO);
  for (const Lqd& line : Select<Lqd>(lines, Stops("{error}  LQD {detail}"))) {
    if (line.F_RETIRO == settlement.F_RETIRO) return true;
  }
  return false;
}

void SavingsClosing::UpdateSaving(const Ahe& saving, const Che& savings_class) {
  Trace(" ANTES DE ACUMULAR AHE:EMPLEADO ", saving.EMPLEADO, " AHE:N_AHORRO ", saving.N_AHORRO,
        " AHE:ACUMULADO ", saving.ACUMULADO, " AHE:VR_CUOTA ", saving.VR_CUOTA);
  Ahe updated = saving;
  // The devolution goes first because it resets the state that the contribution then reads. Both
  // results are stored before they are combined: joining the calls themselves with || would skip
  // the contribution after a devolution.
  const bool returned = ApplySavingsDevolution(updated, savings_class);
  const bool contributed = AddSavingsContribution(updated);
  const bool changed = returned || contributed;
  Trace(" ACT_H# ", changed);
  // A saving without changes gets neither a write nor an entry.
  if (changed) register_.Change(EntryForChanged(saving), saving, updated).Unreported();
}

bool SavingsClosing::ApplySavingsDevolution(Ahe& saving, const Che& savings_class) {
  Trace(" AHE:EMPLEADO ", saving.EMPLEADO, " GLO:TIPNMN ", glo_.TIPNMN);
  // Needs both payroll type "N" and a saving in state "D".
  if (glo_.TIPNMN != "N" || saving.ESTADO != "D") return false;
  const Decimal returned = SumSavingsMovements(saving, savings_class.CPTO_DEV);
  // Without a positive amount the saving stays in "D", so a later period can still return it.
  if (returned <= 0) return false;
  Trace(" AHE:EMPLEADO ", saving.EMPLEADO, " AHE:N_AHORRO ", saving.N_AHORRO, " CHE:CPTO_DEV ",
        savings_class.CPTO_DEV, " W_VLR$ ", returned);
  saving = AfterDevolution(saving, returned, session_.cpr);
  Trace(" AHE:ACUMULADO ", saving.ACUMULADO, " W_VLR$ ", returned, " AHE:ESTADO ", saving.ESTADO);
  return true;
}

bool SavingsClosing::AddSavingsContribution(Ahe& saving) {
  if (SameWord(variables_.VARCPTGEN(saving.CPTO, "aheDerivado"), "S")) return false;
  const Decimal contribution = ComputeSavingsContribution(saving);
  // A contribution of -20 is ignored unless the concept takes negatives; if it does, 100
  // accumulated becomes 80.
  if (contribution == 0 || (contribution < 0 && !TakesNegatives(saving))) return false;
  saving = AfterContribution(saving, contribution, session_.cpr);
  Trace(" ACUMULA ", contribution, " AHE:ACUMULADO ", saving.ACUMULADO);
  return true;
}

// Without a grouping, the contribution is the sum of the movements under the saving's own concept
// and number. With one, O_BASELQ works it out from the grouping and the employee, and the saving's
// number is not passed.
Decimal SavingsClosing::ComputeSavingsContribution(const Ahe& saving) {
  const Text<20> grouping = variables_.VARCPTGEN(saving.CPTO, "AheAgrEq");
  if (grouping.empty()) return SumSavingsMovements(saving, saving.CPTO);
  return O_BASELQ(db_, period_, grouping, saving.EMPLEADO);
}

bool SavingsClosing::TakesNegatives(const Ahe& saving) {
  const std::string negatives = variables_.VARCPTGEN(saving.CPTO, "ProcNeg");
  // Any value other than blank or "N" counts as consent, not just "S".
  return !negatives.empty() && !SameWord(negatives, "N");
}

// Serves devolutions and contributions alike, which differ in the concept passed. Movements that
// are not payments are left out, and the hours are summed merely for the trace.
Decimal SavingsClosing::SumSavingsMovements(const Ahe& saving, std::string_view concept_code) {
  const Sql movements = MovementsPaying(saving.EMPLEADO, saving.N_AHORRO) +
                        Sql(" AND MLQ.CONCEPTO = ?", concept_code);
  Trace(" LIQ FILTRADO MLQ ", movements);
  Paid paid;
  for (const Mlq& movement : Select<Mlq>(movements)) {
    if (IsPayment(movement)) paid.Add(movement);
  }
  Trace(" W_VLR$ ", paid.value, " W_HRS$ ", paid.hours);
  return paid.value;
}

}  // namespace

void CHORR(Session& session) { SavingsClosing(session).Run(); }

}  // namespace kevo
