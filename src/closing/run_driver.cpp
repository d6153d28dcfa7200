#include "closing/run_driver.h"

#include "closing/dispatch.h"
#include "closing/process_table.h"
#include "closing/unfinished_runs.h"
#include "platform/data/conditions.h"
#include "processes/common/run_register.h"

namespace kevo {
namespace {

constexpr std::string_view kAccountingProcesses[] = {"CCNOM", "CCNIF"};

bool IsAccounting(std::string_view process) {
  const Text<12> name = ProcessName(process);
  return name == kAccountingProcesses[0] || name == kAccountingProcesses[1];
}

// Whether either accounting process has left a row for the period.
bool VERIFICA_CONT(Session& session) {
  const Sql rows("SELECT * FROM PCID WHERE PCID.PROCESO IN (?) AND ?",
                 Sql::List(kAccountingProcesses), InPeriod("PCID", session.glo.period()));
  const Result<bool> accounted = session.db.Exists<Pcid>(rows);
  if (const Status& status = accounted.status(); status.failed()) {
    session.Log(" ERROR VERIFICA_CONT DE CCNOM FILTRO ", rows, " ERROR ", status.text(), " ",
                status.code(), " ", status.detail());
  }
  return *accounted;
}

void ReportFailedAccounting(Session& session) {
  const std::string text =
      "PROCESO DE CIERRE NO CONTINUA PORQUE CIERRE DE CONTABILIDAD NO FUE EXITOSOS";
  session.interactive() ? session.Inform(text, "REVISE") : session.Log(text, " - REVISE");
}

void CountStart(Session& session, RunFigures& figures) {
  session.glo.DESPROCESO = session.pci.DESCRIPCION;
  session.glo.TREG = 0;
  figures.PROTOTAL = static_cast<int>(session.qpci.size());
  figures.TREG = ++figures.VAN * 100 / figures.PROTOTAL;
  figures.HORAFIN = session.clock.Now().time;
  figures.HRTTL = (figures.HORAFIN - figures.HORAINI + kTicksPerDay) % kTicksPerDay;
  figures.TIEMPOTTL =
      static_cast<int>(std::int64_t{figures.HRTTL} * figures.PROTOTAL / figures.VAN);
}

bool FetchProcessRow(Session& session, const QueuedProcess& queued) {
  const Result<Pci> process = session.db.Fetch<Pci>(queued.PROCESO);
  session.pci = *process;
  // Under the web host the request says whether this is a reversal, not the table. And a flag such
  // as "2", which the start has taken for a reversal, must not close the period a second time.
  const bool flagged = session.glo.REVERSAR != 0 && ToInt(session.pci.REVERSAR) != 0;
  if (!session.interactive() || flagged) session.pci.REVERSAR = Concat(session.glo.REVERSAR);
  return static_cast<bool>(process);
}

void LogAndDispatch(Session& session) {
  const Result<Tnm> payroll_type = session.db.Fetch<Tnm>(session.glo.TIPO_NOM);
  if (payroll_type.failed()) return;
  session.tnm = *payroll_type;
  session.Redraw();
  session.Log(" EJECUTAR PROCESO ", session.pci.PROCESO, " Por App - KEVO ");
  DispatchClosingProcess(session);
}

void RunUnderMark(Session& session, std::string_view process) {
  // CCNOM is all or nothing, and has no reversal that could clear a mark.
  if (ProcessName(process) == "CCNOM") return LogAndDispatch(session);
  const int failures_before = session.db.failures();
  if (MarkUnfinished(session, process).failed()) return;
  LogAndDispatch(session);
  if (session.db.failures() != failures_before) {
    const Result<bool> left_rows = ProcessRan(session, process);
    if (*left_rows || left_rows.failed()) return;
  }
  ClearUnfinished(session, process).Unreported();
}

void RunProcess(Session& session, QueuedProcess& queued) {
  queued.failed = !session.db.RunAsGroup([&] {
    // Someone else may have run the process since the list was built.
    if (MayRun(session, queued.PROCESO)) RunUnderMark(session, queued.PROCESO);
  });
  if (!queued.failed) return;
  // A lost connection that the log has named already is not named again.
  const Status& failure = session.db.last_failure();
  const bool named = session.loss_logged && failure.detail() == session.db.loss().detail();
  session.Log(" PROCESO ", queued.PROCESO,
              " CON ERRORES: ", named ? std::string(failure.text()) : failure.Describe());
}

}  // namespace

void RunQueuedProcesses(Session& session, RunFigures& figures) {
  Globals& glo = session.glo;
  figures = {.HORAINI = session.clock.Now().time};
  glo.DESPROCESO.clear();
  glo.TREG = 0;
  glo.NMBEMP.clear();
  session.Redraw();

  bool after_accounting = false;
  for (QueuedProcess& queued : session.qpci) {
    if (!FetchProcessRow(session, queued)) continue;
    CountStart(session, figures);
    if (after_accounting && !VERIFICA_CONT(session)) {
      ReportFailedAccounting(session);
      break;
    }
    RunProcess(session, queued);
    after_accounting = glo.REVERSAR == 0 && IsAccounting(queued.PROCESO);
    ++figures.DE;
    session.Redraw();
  }
  glo.NMBEMP.clear();
  session.Redraw();
}

}  // namespace kevo
