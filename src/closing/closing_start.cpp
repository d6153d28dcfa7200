/*
 * Starts a closing and reports how it ended. It writes the log's header, checks the choice once
 * more, locks the period, builds the queue of processes and hands it to the run window. The queue
 * and the reversal flag live in the session, where the window finds them. Counts of database
 * failures, taken at the start and again under the lock, tell this closing's failures from earlier
 * ones. A user is asked and shown the log; a closing without one takes only the requested
 * processes and leaves its explanations in the log.
 */
#include "closing/closing_start.h"

#include <algorithm>
#include <set>

#include "closing/choice.h"
#include "closing/period_lock.h"
#include "closing/process_table.h"
#include "closing/run_window.h"
#include "closing/verification.h"
#include "platform/runtime/shell.h"
#include "platform/support/period_texts.h"
#include "processes/common/run_register.h"

namespace kevo {
namespace {

class ClosingStart {
 public:
  ClosingStart(Session& session, const std::vector<std::string>& requested)
      : session_(session), glo_(session.glo), requested_(requested) {}

  WindowRequests Run();

 private:
  void WriteLogHeader();
  bool CheckChoiceAgain();
  bool ConfirmKindOfClosing();
  void ShowLog(std::uintmax_t size_at_start);

  void BuildQueueAndRun();
  bool BuildQueue();
  bool RefuseUndatedClosing();
  Selection<Pci> SelectProcesses();
  bool RefuseSecondRun(const Pci& process);
  bool ConfirmReversal(const Pci& process);
  void AddProcessToQueue(Pci process);
  void CheckPolicyFile(const Pci& process);
  void Tell(const std::string& text, const std::string& caption, std::string_view separator);

  Session& session_;
  Globals& glo_;
  const std::vector<std::string>& requested_;
  WindowRequests requests_;
  int failures_logged_ = 0;  // The count of failures when the last of them was logged.
};

// A window may start one closing after another, and each is explained by its own failures alone.
WindowRequests ClosingStart::Run() {
  session_.closing_started = true;
  session_.closing_satisfactory = false;
  // The database's count runs on from one closing to the next, so only a change from this value
  // means that this closing failed.
  const int failures_at_start = session_.db.failures();
  glo_.DESPROCESO.clear();
  session_.Redraw();
  if (session_.interactive()) session_.rru.Recreate();
  WriteLogHeader();
  // Measured after the header, so that ShowLog can tell whether anything was added to it.
  const std::uintmax_t size_at_start = session_.rru.size();
  if (CheckChoiceAgain() && (!session_.interactive() || ConfirmKindOfClosing())) {
    BuildQueueAndRun();
  }
  if (session_.interactive()) ShowLog(size_at_start);
  const bool failed = session_.db.failures() != failures_at_start;
  // Cleared when nothing failed, or the failure of an earlier closing would still stand as the
  // reason for this one.
  session_.closing_failure = failed ? session_.db.last_failure() : Status();
  return requests_;
}

void ClosingStart::WriteLogHeader() {
  const Instant now = session_.clock.Now();
  session_.Log("Para EL CIERRE - Cierre de Nomina KEVO - LIQ2601", now.date);
  session_.Log("  de la Nomina ", glo_.TIPO_NOM, glo_.CLASE_NOM, " El Periodo ", glo_.ANO, glo_.MES,
               glo_.PRD);
  session_.Log("  El Usuario ", glo_.USUARIO, " De la Empresa ", glo_.EMPRESA, " a las ",
               FormatTime(now.time));
  session_.Log("  Tipo de Periodo ", session_.cpr.TIPOPERIODO, " Tipo de Cierre ", glo_.TIPNMN);
  session_.Log("  Version ", session_.zul.CNFOPCION);
}

// The window checked the choice when it was made; an entry may have been changed since, or the
// period closed by another user. The check logs what is wrong, and the log shown explains the
// refusal.
bool ClosingStart::CheckChoiceAgain() {
  if (!session_.interactive() || ValidateClosingParameters(session_)) return true;
  requests_.choose_again = true;
  return false;
}

bool ClosingStart::ConfirmKindOfClosing() {
  // Asks only about a period of type V that is being closed as N; other combinations pass without
  // a question.
  if (!SameWord(session_.cpr.TIPOPERIODO, "V") || !SameWord(glo_.TIPNMN, "N")) return true;
  const Message question = {"Ud va a Cerrar Un Periodo de Vacaciones Como NORMAL Continua ?",
                            "Atencion",
                            Icon::kExclamation,
                            {Button::kOk, Button::kNo},
                            Button::kNo};
  if (session_.screen.Ask(question) == Button::kOk) return true;
  glo_.DSCCPT = "Proceso no Continuado";
  session_.Redraw();
  session_.Log(" Proceso NO continuados - Cerrar Un Periodo de Vacaciones Como NORMAL ",
               glo_.TIPO_NOM, glo_.CLASE_NOM, " Periodo ", glo_.ANO, glo_.MES, glo_.PRD);
  return false;
}

void ClosingStart::ShowLog(std::uintmax_t size_at_start) {
  TextFile& log = session_.rru;
  // Nothing but the header was written, so the log is emptied and not opened.
  if (log.size() == size_at_start) {
    log.Recreate();
  } else if (FileExists(log.path())) {
    // Closed first, so that the program that opens it finds the file complete and not held by this
    // one.
    log.Close();
    OpenWithShell(session_.screen, log.path());
  }
}

void ClosingStart::BuildQueueAndRun() {
  // Held until this function returns, so the lock covers building the queue, the run and
  // FinishClosing.
  const PeriodLock lock(session_.db, glo_.period());
  if (lock.status().failed()) {
    return Tell(lock.status().detail(), "Proceso de Cierre NO Continuado", " ");
  }
  // Taken before the first read under the lock, so that a failure in reading the setting or the
  // processes also keeps the closing from running.
  const int failures_before = session_.db.failures();
  const Text<20> borrarexv = ReadBorrarExv(session_.db);
  const bool may_run = BuildQueue();
  // Some failures go unsaid where they happen, such as that of a setting that cannot be created.
  if (session_.db.failures() != failures_before && session_.db.failures() != failures_logged_) {
    session_.Log(" Cierre NO Continuado: ", session_.db.last_failure().Describe());
  }
  // Silent, because whatever refused the run has already told why.
  if (!may_run) return;
  // After a failure there is no telling which processes have run, and a second run doubles
  // balances.
  if (session_.qpci.empty() || session_.db.failures() != failures_before) {
    requests_.focus_payroll = true;
    return Tell("Debe revisar Estado o Reversiones de Los Procesos",
                "Proceso de Cierre NO Continuado", " ");
  }
  if (RefuseUndatedClosing()) return;
  if (WINCIERRE(session_) != Response::kCompleted && session_.interactive()) {
    session_.Inform("Cierre Cancelado", "Proceso No Continuado", Icon::kQuestion);
    session_.Log("Cierre Cancelado Proceso No Continuado");
    requests_.focus_payroll = true;
  }
  // Also reached after a cancelled run. Its result alone decides whether the closing counts as
  // satisfactory and the window may close.
  session_.closing_satisfactory = FinishClosing(session_, borrarexv, failures_before);
  if (session_.closing_satisfactory) requests_.close = true;
}

// False when nothing may run.
bool ClosingStart::BuildQueue() {
  session_.qpci.clear();
  const bool web = !session_.interactive();
  bool may_run = true;
  std::set<Text<12>> met;
  for (const Pci& process : SelectProcesses()) {
    if (!IsActive(process)) continue;
    // Inactive processes are skipped before this point, so they do not use up a name that an
    // active one needs. Of two active processes with the same name, the first is kept.
    if (!met.insert(ProcessName(process.PROCESO)).second) {
      session_.Log(" PROCESO DE CIERRE PCI:PROCESO ", process.PROCESO, " REPETIDO, NO SE EJECUTO");
      continue;
    }
    // A reversal without a user does not ask whether the process has run: it is queued in either
    // case.
    const bool ran = !(web && glo_.REVERSAR != 0) && *ProcessRan(session_, process.PROCESO);
    // Here the process has run and either nobody can confirm a reversal or it is not marked for
    // one. The loop goes on, so every such process is reported; without a user, one of them is
    // enough to keep the whole queue from running.
    if (ran && (web || ToInt(process.REVERSAR) == 0)) {
      may_run = RefuseSecondRun(process);
      continue;
    }
    if (ran && !ConfirmReversal(process)) return false;
    AddProcessToQueue(process);
  }
  return may_run;
}

// A reversal only gives back what was written, so it may run all the same.
bool ClosingStart::RefuseUndatedClosing() {
  const std::string line = UndatedPeriod(session_.cpr);
  if (line.empty()) return false;
  const auto closes = [](const QueuedProcess& queued) { return queued.DESCREVERSAR.empty(); };
  // One process that closes is enough to refuse. An entry with a reversal description counts as a
  // reversal.
  if (std::ranges::none_of(session_.qpci, closes)) return false;
  session_.Log(line);
  session_.Inform(line, "Proceso de Cierre NO Continuado", Icon::kExclamation);
  requests_.focus_payroll = true;
  return true;
}

Selection<Pci> ClosingStart::SelectProcesses() {
  Selection<Pci> processes = kevo::SelectProcesses(
      session_,
      session_.interactive() ? Sql() : Sql(" WHERE PCI.PROCESO IN (?)", Sql::List(requested_)));
  // Remembers that this failure is accounted for, so that BuildQueueAndRun does not log it again.
  if (processes.failed()) failures_logged_ = session_.db.failures();
  return processes;
}

// Whether the other processes may still run: only when a user has seen that this one is left out.
bool ClosingStart::RefuseSecondRun(const Pci& process) {
  const std::string text = Concat("Cierre ", process.PROCESO, " Ya efectuado NO indico Reversion");
  session_.Log(text);
  session_.Inform(text, "Proceso No Continuado", Icon::kQuestion);
  requests_.close = true;
  return session_.interactive();
}

bool ClosingStart::ConfirmReversal(const Pci& process) {
  const Message question = {Concat("Cierre ", process.PROCESO, " Ya Efectuado - Continua?"),
                            "Cierre de Nomina con Reversion",
                            Icon::kExclamation,
                            {Button::kOk, Button::kNo},
                            Button::kOk};
  if (session_.screen.Ask(question) == Button::kOk) {
    // Set for the rest of the queue and not for this process alone: AddProcessToQueue reads it for
    // the processes that follow.
    glo_.REVERSAR = 1;
    return true;
  }
  Tell(Concat("Cierre ", process.PROCESO, " Con Reversion"), "Proceso No Continuado", " ");
  requests_.focus_payroll = true;
  return false;
}

void ClosingStart::AddProcessToQueue(Pci process) {
  CheckPolicyFile(process);
  if (session_.interactive()) {
    // Keeps closings and reversals apart. While the flag is 0, a process marked 1 is left out, as
    // there is nothing to reverse; once a reversal is confirmed, those marked 0 are left out
    // instead.
    if (ToInt(process.REVERSAR) == (glo_.REVERSAR == 0 ? 1 : 0)) return;
  } else {
    // Without a user the session's flag overrides the mark of the process. `process` is a copy, so
    // the selected row keeps its own.
    process.REVERSAR = Concat(glo_.REVERSAR);
    if (glo_.REVERSAR == 1) {
      session_.Log("PROCESO ", process.PROCESO, " ", process.DESCRIPCION, " CON REVERSION");
    }
  }
  session_.qpci.push_back(QueueEntryFor(process));
}

void ClosingStart::CheckPolicyFile(const Pci& process) {
  // No separator is added, so PATHDLL must end with one. A missing file only gives a warning; the
  // process can still be queued.
  const std::string path = Concat(Clip(glo_.PATHDLL), process.PROCESO, ".Dll");
  if (!FileExists(LocalPath(path))) Tell("Politica de Cierre " + path, " No ubicada ", "");
}

// A message box and a log line of its text and caption, which may be all that explains a closing
// that never ran.
void ClosingStart::Tell(const std::string& text, const std::string& caption,
                        std::string_view separator) {
  session_.Log(text, separator, caption);
  session_.Inform(text, caption, Icon::kQuestion);
}

}  // namespace

WindowRequests RunClosing(Session& session, const std::vector<std::string>& requested) {
  // A new object for each closing, so the requests and the count of logged failures start afresh.
  // It keeps references to both arguments, which last for the call.
  return ClosingStart(session, requested).Run();
}

}  // namespace kevo
