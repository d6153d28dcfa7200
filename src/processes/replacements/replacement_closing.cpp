/*
 * Sets the state of open replacements by comparing their dates with the period's, and journals the
 * change so that a reversal can restore the former state. The query chooses the candidates,
 * CloseReplacements drops some by employee, and UpdateReplacement decides the state. A run for
 * payroll type "V" closes nothing and leaves just its marker.
 */
#include "processes/replacements/replacement_closing.h"

#include "platform/support/variables.h"
#include "processes/common/employees.h"
#include "processes/common/journal_map.h"
#include "processes/common/process.h"

namespace kevo {
namespace {

// ESTADO is kept as it was before the change, because the entry is made from the replacement as
// read.
const JournalMap<Ree> kJournal{
    "REE",
    Names(&Ree::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ree::F_INI, &Pcid::F1),
    Notes(&Ree::F_FIN, &Pcid::F2),
    Saves(&Ree::ESTADO, &Pcid::ESTADO),
    Names(&Ree::ID, &Pcid::CNS),
};
constexpr std::string_view kRunning = "1";
constexpr std::string_view kEnded = "2";

class ReplacementClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  void CloseReplacements();
  void UpdateReplacement(const Ree& replacement);
  void Reverse();
  bool RestoreReplacement(const Pcid& entry);
};

void ReplacementClosing::Run() {
  ReadSettings(db_, {{"CREMP:DEBUG", "Debug para CREMP", kNumerica, "0", tracing_}});
  Trace(" INICIA CREMP ");
  Trace(" CREMP:DEBUG ", tracing_, " GLO:TIPNMN ", glo_.TIPNMN);
  // Comes before the calendar is fetched, so such a run does without it. A reversal passes on to
  // the calendar and to Reverse whatever the payroll type.
  if (!reversing() && glo_.TIPNMN == "V") {
    register_.WriteRunMarker();
    return;
  }
  if (!FetchCalendar("CREMP")) return;
  if (reversing()) return Reverse();
  CloseReplacements();
  register_.WriteRunMarker();
}

void ReplacementClosing::CloseReplacements() {
  progress_.Start(db_.CountRows(Ree::table()));
  // A state of NULL has to be admitted expressly, since a comparison with NULL is not true in SQL.
  // Replacements at "1" are selected again in later periods until they reach "2", after which they
  // drop out.
  const Sql open(
      "SELECT * FROM REE,EMP WHERE ? AND ? AND ?"
      " ORDER BY EMP.APELLIDO,REE.EMPLEADO,REE.F_INI,REE.ID",
      OfPayrollEmployees("REE"), IsBlank("EMP.ESTADO"), OrNull("REE.ESTADO", Sql("< ?", kEnded)));
  Trace(" PROCESO REE ", open);
  for (const Ree& replacement : Select<Ree>(open)) {
    const Result<Emp> employee = VisitEmployee(replacement.EMPLEADO);
    if (employee && !JoinsAfter(*employee, session_.cpr)) UpdateReplacement(replacement);
  }
}

// For a period from 1 to 30 June, a replacement from 10 June to 15 July becomes "1", and one
// ending on 20 or 30 June becomes "2". One starting on 1 July is left untouched. A replacement
// already at "1" that goes on running is still written and journaled.
void ReplacementClosing::UpdateReplacement(const Ree& replacement) {
  const Cpr& period = session_.cpr;
  Trace(" EMPLEADO ", replacement.EMPLEADO, " REE:F_INI ", replacement.F_INI, " CPR:F_FIN ",
        period.F_FIN, " REE:F_FIN ", replacement.F_FIN, " CPR:F_INI ", period.F_INI, " REE:ESTADO ",
        replacement.ESTADO);
  if (replacement.F_INI > period.F_FIN) return;
  Ree updated = replacement;
  updated.ESTADO = replacement.F_FIN > period.F_FIN ? kRunning : kEnded;
  LogFailedWrite(register_.Change(kJournal.EntryFor(replacement), replacement, updated), " REE ");
  Trace(" PUT EMPLEADO ", updated.EMPLEADO, " REE:ESTADO ", updated.ESTADO);
}

void ReplacementClosing::Reverse() {
  register_.ReverseProcessRun(
      {.restore = [this](const Pcid& entry) { return RestoreReplacement(entry); },
       .trace_count = " REVERSAR FILTRADO ",
       .trace_total = " TtlEmp# ",
       .trace_select = " REVERSAR FILTRADO ",
       .trace_delete = " DELETE PCID "});
}

bool ReplacementClosing::RestoreReplacement(const Pcid& entry) {
  return kJournal.Undo(register_, entry,
                       {.looks = [this](const Sql& rows) { Trace(" REE ", rows); },
                        .gives_back =
                            [this](const Ree&, const Ree& restored, const Status&) {
                              Trace(" ACTUALIZA RRE EMPLEADO ", restored.EMPLEADO, " REE:ESTADO ",
                                    restored.ESTADO);
                            }});
}

}  // namespace

void CREMP(Session& session) { ReplacementClosing(session).Run(); }

}  // namespace kevo
