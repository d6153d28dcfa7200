/*
 * Goes through the sick leaves still open at a payroll's closing and decides whether each one
 * stays open or is closed. Run picks one of three paths: writing the run marker alone, closing, or
 * undoing an earlier closing. When closing, the set of paying concepts is built first, since the
 * sums over movements filter on it. An employee's ESTADO then sends the leave either to CIERRERET
 * or to AccumulateIncapacity. Both write through the run register with an entry made by kJournal,
 * and Reverse hands those entries back to the same map.
 */
#include "processes/sick_leave/sick_leave_closing.h"

#include "platform/data/row_cache.h"
#include "processes/common/employees.h"
#include "processes/common/journal_map.h"
#include "processes/common/process.h"
#include "processes/sick_leave/sick_leave_rules.h"
#include "processes/sick_leave/sick_leave_settings.h"

namespace kevo {
namespace {

// ESTADO and ACUM_PAG are the two columns that AccumulateIncapacity and CIERRERET alter. Another
// column changed there would need its place here too, because Undo works from this map.
const JournalMap<Ine> kJournal{
    "INE",
    Names(&Ine::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ine::F_INI, &Pcid::F1),
    Notes(&Ine::F_FIN, &Pcid::F2),
    Notes(&Ine::N_INCAPC, &Pcid::CNSDEMODULO),
    Saves(&Ine::ESTADO, &Pcid::ESTADO),
    Saves(&Ine::ACUM_PAG, &Pcid::ACUM_PAG),
    Notes(&Ine::NROCONTRATO, &Pcid::NROCONTRATO),
    Names(&Ine::CNSINE, &Pcid::CNS),
};
constexpr std::string_view kOpen = "1";
constexpr std::string_view kClosed = "2";

// Starts with AND, so it can only be appended to a condition. It lets in movements whose state is
// null as well as blank ones.
Sql OnlySettled() { return Sql(" AND ?", OrNull("MLQ.ESTADO", Sql("= ?", " "))); }

class SickLeaveClosing : public Process {
 public:
  using Process::Process;

  void Run();
  void CheckSqlResult(const Status& status, const Sql& sql) override;

 private:
  void CloseIncapacities();
  void CloseIncapacity(const Ine& leave, const Emp& employee);
  void UpdateIncapacityPaidValue(const Ine& leave);
  Paid SumIncapacityMovements(const Ine& leave);
  void AccumulateIncapacity(const Ine& leave, const Emp& employee);
  bool HasHoursLeft(const Ine& leave, const Emp& employee);
  // Whether a vacation that this period paid in advance closes the leave.
  bool ANTICIPADAS(const Ine& leave);
  // Where the settings say so, closes with its full hours a leave that began no later than the
  // employee's retirement.
  void CIERRERET(const Ine& leave, const Emp& employee);
  void Reverse();

  // Initialised after the base class, whose db_ and period_ it needs, and fixed for the whole run.
  const SickLeaveSettings settings_ = ReadSickLeaveSettings(db_, period_);
  // Filled by CloseIncapacities before the first leave. While it is empty, no movement counts as
  // payment.
  std::set<Text<4>> qcpt_;
  RowCache<Inc> types_{db_};
};

void SickLeaveClosing::Run() {
  tracing_ = settings_.debug;
  Trace(" INICIA CINCA ");
  Trace(" CINCA:DEBUG ", tracing_, " GLO:TIPNMN ", glo_.TIPNMN, " CINCA:CIER_VREP ",
        settings_.cier_vrep, " Liq:AnticipaAus ", settings_.anticipa_aus);
  // A reversing run passes whatever the setting says now, so entries written under another value
  // can still be undone.
  if (!reversing() && glo_.TIPNMN == "V" && !settings_.closes_reported_values()) {
    register_.WriteRunMarker();
    return;
  }
  if (!FetchCalendar("Cinca")) return;
  if (reversing()) return Reverse();
  CloseIncapacities();
  register_.WriteRunMarker();
}

void SickLeaveClosing::CheckSqlResult(const Status& status, const Sql& sql) {
  Trace(sql);
  ShowAndLogFailure(status);
}

void SickLeaveClosing::CloseIncapacities() {
  qcpt_ = BuildIncapacityConcepts(*this, settings_.grouping);
  progress_.Start(db_.CountRows(Ine::table()));
  // The state is compared as text: null and "1" are selected, "2" is not, so a closed leave is not
  // looked at again. The join with EMP serves the conditions and the order only; the employee's
  // row is fetched in the loop.
  const Sql open("SELECT * FROM INE,EMP WHERE ? AND ?? ORDER BY INE.EMPLEADO,INE.F_INI,INE.CNSINE",
                 OfPayrollEmployees("INE"), OrNull("INE.ESTADO", Sql("< ?", kClosed)),
                 OnlyThosePaid());
  for (const Ine& leave : Select<Ine>(open)) {
    if (session_.interactive()) session_.screen.HandleEvents();
    progress_.Step();
    const Result<Emp> employee = db_.Fetch<Emp>(leave.EMPLEADO);
    if (employee) CloseIncapacity(leave, *employee);
  }
}

void SickLeaveClosing::CloseIncapacity(const Ine& leave, const Emp& employee) {
  // The type is fetched only to prove that it exists. A leave of an unknown type is logged and
  // left unchanged.
  if (!types_.Fetch(leave.INCAPC)) {
    return Log("Empleado ", leave.EMPLEADO, " TIPO INCAPACIDAD indefinido ", leave.INCAPC);
  }
  // Comes before the tests on the employee, so leaves of retired employees get their value too.
  if (settings_.records_value()) UpdateIncapacityPaidValue(leave);
  if (!employee.ESTADO.empty()) return CIERRERET(leave, employee);
  if (ToInt(glo_.IND_CONVENIO) == 0 && JoinsAfter(employee, session_.cpr)) return;
  AccumulateIncapacity(leave, employee);
}

// The value is the latest period's, not a running total, so it is not journalled.
void SickLeaveClosing::UpdateIncapacityPaidValue(const Ine& leave) {
  // Counts settled movements of whatever concept, unlike SumIncapacityMovements, which keeps to
  // qcpt_.
  const Decimal value =
      SumMovements(MovementsPaying(leave.EMPLEADO, Concat(leave.CNSINE)) + OnlySettled()).value;
  // Without a positive sum the value stored earlier stays.
  if (value <= 0) return;
  const Sql update("UPDATE INE SET INE.VALOR_ACU = ? WHERE INE.EMPLEADO = ? AND INE.N_INCAPC = ?",
                   value, leave.EMPLEADO, leave.N_INCAPC);
  Trace(update);
  Execute(update, Stops("{error} WDUM {detail}"));
}

Paid SickLeaveClosing::SumIncapacityMovements(const Ine& leave) {
  // An empty IN() list would not be valid SQL. The zero result makes AccumulateIncapacity leave
  // the row alone.
  if (qcpt_.empty()) return {};
  Sql movements = MovementsPaying(leave.EMPLEADO, Concat(leave.CNSINE));
  if (!settings_.counts_every_state()) movements += OnlySettled();
  return SumMovements(movements + Sql(" AND MLQ.CONCEPTO IN(?)", Sql::List(qcpt_)));
}

void SickLeaveClosing::AccumulateIncapacity(const Ine& leave, const Emp& employee) {
  if (leave.F_INI > session_.cpr.F_FIN) return;
  const Paid paid = SumIncapacityMovements(leave);
  // Hours without value, or value without hours, are enough to go on. With neither, the leave
  // keeps its state and no entry is written.
  if (paid.value <= 0 && paid.hours <= 0) return;

  Ine updated = leave;
  // Must precede HasHoursLeft, which reads the new total. With 40 hours stored, 16 paid now and 56
  // in full, 56 > 56 is false and an ended leave closes; on the old 40 it would stay open.
  if (settings_.checks_hours()) AddTo(updated.ACUM_PAG, paid.hours);
  const bool over = EndsWithin(leave, session_.cpr) && !HasHoursLeft(updated, employee);
  // A vacation paid in advance closes the leave even if its last day is still to come or hours are
  // left. It is looked up only when the leave is not over by itself.
  updated.ESTADO = over || ANTICIPADAS(leave) ? kClosed : kOpen;
  LogFailedWrite(register_.Change(kJournal.EntryFor(leave), leave, updated), " ine ");
}

bool SickLeaveClosing::HasHoursLeft(const Ine& leave, const Emp& employee) {
  if (!settings_.checks_hours()) return false;
  const FullHours full = FullHoursOf(session_, leave, employee);
  // An estimate cannot keep a leave open: unless the full hours are certain, the dates alone
  // decide.
  return full.certain && full.hours > leave.ACUM_PAG;
}

bool SickLeaveClosing::ANTICIPADAS(const Ine& leave) {
  if (!settings_.closes_before_vacations()) return false;
  const Sql paid_now(
      "SELECT * FROM VAC WHERE VAC.EMPLEADO = ? AND VAC.ANOP = ? AND VAC.MESP = ? AND VAC.PRDP = ?",
      leave.EMPLEADO, period_.ANO, period_.MES, period_.PERIODO);
  for (const Vac& vacation : Select<Vac>(paid_now)) {
    if (vacation.F_SAL_R > session_.cpr.F_FIN) return true;
  }
  return false;
}

void SickLeaveClosing::CIERRERET(const Ine& leave, const Emp& employee) {
  if (!settings_.closes_on_retirement() || employee.F_RETIRO < leave.F_INI) return;
  Ine closed = leave;
  closed.ESTADO = kClosed;
  // Takes the full hours even when they are only an estimate, and replaces the total instead of
  // adding to it.
  closed.ACUM_PAG = FullHoursOf(session_, leave, employee).hours.ToDouble();
  register_.Change(kJournal.EntryFor(leave), leave, closed).Unreported();
}

void SickLeaveClosing::Reverse() {
  const Reversal reversal = {
      .restore = [this](const Pcid& entry) { return kJournal.Undo(register_, entry); },
      .trace_delete = " "};
  // Replay goes first, because it needs the entries that Forget then drops.
  register_.Replay(reversal);
  ShowAndLogFailure(register_.Forget(reversal));
}

}  // namespace

void CINCA(Session& session) { SickLeaveClosing(session).Run(); }

}  // namespace kevo
