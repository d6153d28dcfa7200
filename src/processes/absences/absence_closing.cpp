/*
 * Brings the paid hours of the absences in APE up to date for one payroll period. Run takes one of
 * two paths. While an employee is being settled, all of that employee's absences are marked as
 * paid in full. Otherwise a reversal replays the journal, or a closing adds the period's movements
 * to the absences that still lack hours. Every write goes through SaveAbsence, which journals the
 * old row except during a settlement. The run marker comes after the changes.
 */
#include "processes/absences/absence_closing.h"

#include "platform/data/row_cache.h"
#include "platform/support/period_texts.h"
#include "platform/support/variables.h"
#include "processes/common/journal_map.h"
#include "processes/common/process.h"

namespace kevo {
namespace {

// The changes made here touch ACUM_PAG alone, so it is the only field under Saves. Code that
// changes another field of APE needs an entry for it here, or a reversal has no old value to give
// back.
const JournalMap<Ape> kJournal{
    "APE",
    Names(&Ape::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Ape::N_AUSENCIA, &Pcid::CNSDEMODULO),
    Saves(&Ape::ACUM_PAG, &Pcid::ACUM_PAG),
    Notes(&Ape::NROCONTRATO, &Pcid::NROCONTRATO),
};

struct AbsenceSettings {
  std::string close_on_retirement;
  int debug = 0;
  Text<5> close_reported_values;
};

AbsenceSettings ReadAbsenceSettings(Database& db, const Globals& glo) {
  AbsenceSettings settings;
  std::string debug;
  // The payroll name is part of the variable's name, so payrolls with different names have
  // separate switches.
  const std::string of_payroll = Concat("CAUSE:CIER_VREP", PayrollName(glo));
  ReadSettings(db, {{"CAUSE:CIERRARET", "Cierra ausencias cuando se Retira", kAlfanumerica, "N",
                     settings.close_on_retirement},
                    {"CAUSE:DEBUG", "DEGUG para CAUSE", kNumerica, "0", debug},
                    {of_payroll, "Cierre Valores Reportados Pefijado por Nomina", kAlfanumerica,
                     "N", settings.close_reported_values}});
  // Only the low byte counts: "1" turns tracing on, while "256" becomes 0 and leaves it off.
  settings.debug = ToByte(debug);
  return settings;
}

// Takes the row by value, so the caller still holds the old ACUM_PAG to hand to SaveAbsence as the
// row before the change.
Ape FullyPaid(Ape absence) {
  absence.ACUM_PAG = absence.HORAS;
  return absence;
}

class AbsenceClosing : public Process {
 public:
  using Process::Process;

  void Run();
  void CheckSqlResult(const Status& status, const Sql& sql) override;

 private:
  void CloseAbsencesNormal();
  void CloseAbsencesForLiquidation();
  bool FetchPayrollType();
  void AccumulateAbsences();
  void AccumulateAbsence(const Ape& absence);
  Decimal SumAbsenceMovements(const Ape& absence, std::string_view concept_code);
  void CloseAbsenceOnRetirement(const Ape& absence, const Emp& employee);
  void SaveAbsence(const Ape& before, const Ape& after, Decimal paid_hours = 0);

  const AbsenceSettings settings_ = ReadAbsenceSettings(db_, glo_);
  RowCache<Apt> types_{db_};
  RowCache<Cpt> concepts_{db_};
};

void AbsenceClosing::Run() {
  tracing_ = settings_.debug != 0;
  Trace(" **********CAUSE********************");
  Trace(" CAUSE:DEBUG ", settings_.debug, " Glo:TipNmn ", glo_.TIPNMN, " CAUSE:CIER_VREP ",
        settings_.close_reported_values, " LOc:VARIABLEALFA  ", glo_.VARIABLEALFA);
  settling() ? CloseAbsencesForLiquidation() : CloseAbsencesNormal();
}

void AbsenceClosing::CheckSqlResult(const Status& status, const Sql& /*sql*/) {
  LogAndShowFailure(status);
}

void AbsenceClosing::CloseAbsencesNormal() {
  // A reversal skips this test, so a run can be undone even if the setting has changed since. A
  // closing that stops here still writes its marker.
  if (!reversing() && glo_.TIPNMN == "V" && !SameWord(settings_.close_reported_values, "S")) {
    register_.WriteRunMarker();
    return;
  }
  if (!FetchCalendar("Cause") || !FetchPayrollType()) return;
  if (reversing()) {
    return register_.ReverseProcessRun(
        {[this](const Pcid& entry) { return kJournal.Undo(register_, entry); }});
  }
  AccumulateAbsences();
  register_.WriteRunMarker();
}

void AbsenceClosing::CloseAbsencesForLiquidation() {
  // There is no condition on hours, so an absence paid beyond HORAS comes down to HORAS here as
  // well.
  const Sql absences("SELECT * FROM APE WHERE APE.EMPLEADO = ?", session_.lqe.EMPLEADO);
  Trace(" FILTRO ", absences);
  for (const Ape& absence : Select<Ape>(absences)) SaveAbsence(absence, FullyPaid(absence));
}

bool AbsenceClosing::FetchPayrollType() {
  const Result<Tnm> payroll_type = db_.Fetch<Tnm>(glo_.TIPO_NOM);
  session_.tnm = *payroll_type;
  if (!payroll_type) Log("Cause - tipo de nomina NO UBICADa");
  return static_cast<bool>(payroll_type);
}

void AbsenceClosing::AccumulateAbsences() {
  progress_.Start(db_.CountRows(Ape::table()));
  const Sql absences("SELECT * FROM APE,EMP WHERE ? ? ORDER BY APE.N_AUSENCIA,APE.EMPLEADO",
                     OfPayrollEmployees("APE"), OnlyThosePaid());
  Trace(" FILTRO ", absences);
  for (const Ape& absence : Select<Ape>(absences)) {
    // What an earlier closing paid beyond the absence's hours is cut back now.
    if (absence.ACUM_PAG > absence.HORAS) SaveAbsence(absence, FullyPaid(absence));
    // Both tests look at the row as it was read, so an absence takes one path at most. With HORAS
    // 16, an ACUM_PAG of 24 is cut to 16, one of 8 goes on to the movements and one of 16 is left
    // alone.
    if (absence.ACUM_PAG < absence.HORAS) AccumulateAbsence(absence);
  }
}

void AbsenceClosing::AccumulateAbsence(const Ape& absence) {
  const Result<Emp> employee = VisitEmployee(absence.EMPLEADO);
  if (!employee) return;
  const Result<Apt>& type = types_.Fetch(absence.TIPO_AUS);
  // The concept is fetched only to make sure that it exists; its row is not used.
  if (!type || !concepts_.Fetch(type->CONCEPTO)) return;

  const Decimal paid_hours = SumAbsenceMovements(absence, type->CONCEPTO);
  if (paid_hours == 0) return CloseAbsenceOnRetirement(absence, *employee);
  Ape after = absence;
  // The sum is not capped at HORAS. With HORAS 16, ACUM_PAG 12 and 8 hours paid, 20 is saved, and
  // a later closing cuts it back to 16.
  AddTo(after.ACUM_PAG, paid_hours);
  SaveAbsence(absence, after, paid_hours);
}

Decimal AbsenceClosing::SumAbsenceMovements(const Ape& absence, std::string_view concept_code) {
  const Sql movements = AppliedMovements(absence.EMPLEADO, absence.N_AUSENCIA, concept_code);
  Trace(" FILTRADO MLQ ", movements);
  return SumMovements(movements).hours;
}

void AbsenceClosing::CloseAbsenceOnRetirement(const Ape& absence, const Emp& employee) {
  // Reached only when the period paid no hours for the absence. An employee whose ESTADO is blank
  // keeps the absence open.
  if (!SameWord(settings_.close_on_retirement, "S") || employee.ESTADO.empty()) return;
  // An absence that starts on the 10th is closed by a retirement on the 10th or later; after a
  // retirement on the 5th it stays open.
  if (employee.F_RETIRO >= absence.F_INI) SaveAbsence(absence, FullyPaid(absence));
}

// The journal entry is built from the row before the change, because that is what a reversal has
// to restore. The paid hours serve the trace only.
void AbsenceClosing::SaveAbsence(const Ape& before, const Ape& after, Decimal paid_hours) {
  (settling() ? db_.Update(before, after)
              : register_.Change(kJournal.EntryFor(before), before, after))
      .Unreported();
  Trace(" APE:EMPLEADO ", after.EMPLEADO, " APE:N_AUSENCIA ", after.N_AUSENCIA, " W_HRS$ ",
        paid_hours, " APE:ACUM_PAG ", after.ACUM_PAG);
}

}  // namespace

void CAUSE(Session& session) { AbsenceClosing(session).Run(); }

}  // namespace kevo
