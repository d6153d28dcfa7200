/*
 * Judges a finished run and, after a normal closing, marks its period closed. The check of the run
 * list gathers the names that fail in glo.QTX, and only an empty QTX lets FinishClosing go on to
 * the database step. A reversal passes through the same check with the expectation turned round,
 * and leaves the period's state alone.
 */
#include "closing/verification.h"

#include "closing/process_table.h"
#include "closing/unfinished_runs.h"
#include "platform/support/variables.h"

namespace kevo {
namespace {

bool IsSatisfactory(Session& session, const QueuedProcess& queued) {
  if (session.db.lost()) return false;  // Each look would fail, and bury the reason once more.
  const Result<bool> ran = ProcessRan(session, queued.PROCESO);
  // This is logged in a reversal too, where finding no rows is the wanted outcome.
  if (!*ran) {
    session.Log(RunOfProcess(session, queued.PROCESO), " FALLO HAYPCID# ", 0, " GLO:REVERSAR ",
                session.glo.REVERSAR);
  }
  // With REVERSAR 0 the rows must be there, so `ran` has to be true; with 1 they must be gone, so
  // it has to be false. A failed read proves neither, which is why it is tested apart from the
  // value.
  return !queued.failed && !ran.failed() && *ran == (session.glo.REVERSAR == 0);
}

void VerifyClosing(Session& session) {
  Globals& glo = session.glo;
  glo.QTX.clear();
  glo.DESPROCESO = "Inicia Verificacion del Cierre ";
  session.Redraw();
  for (const QueuedProcess& queued : session.qpci) {
    const std::string name = Concat(queued.PROCESO, " ", queued.DESCRIPCION);
    glo.DESPROCESO = Concat("Verificando ", name);
    session.Redraw();
    if (!IsSatisfactory(session, queued)) glo.QTX.emplace_back(name);
  }
  // Marks are looked up only when a normal closing has passed so far. With a name already in QTX
  // the period stays open anyway.
  if (glo.REVERSAR != 0 || !glo.QTX.empty()) return;
  for (const Text<12>& process : UnfinishedProcesses(session)) {
    glo.QTX.emplace_back(Concat(process, " Quedo incompleto en un cierre anterior"));
  }
}

void ReportFailedProcesses(Session& session) {
  if (session.glo.REVERSAR != 0) {
    session.Log("  Los Siguientes procesos No Fueron Satisfactoriamente Reversados, Verifique ");
    session.Log("  Le Recomendamos verificar el PCID");
  } else {
    session.Log("  Los Siguientes procesos de Cierre No Fueron Satisfactorios, Verifique ");
    session.Log(
        "  Le Recomendamos hacer una Reversion Completa , Para ello indique Reversar en"
        " todos Los Procesos");
  }
  session.Log("  ");
  session.Log("  Estos son los procesos NO SATISFACTORIOS :");
  for (const Text<255>& line : session.glo.QTX) session.Log(line);
  // The list is emptied once logged, so a caller has to test QTX before this call.
  session.glo.QTX.clear();
}

std::string PeriodInWords(const Globals& glo) {
  return Concat(" NOMINA ", glo.TIPO_NOM, glo.CLASE_NOM, " PERIODO", " glo:ano ", glo.ANO,
                " glo:mes", glo.MES, " glo:prd ", glo.PRD);
}

// True means failure: the status was bad and has been logged with its table, code and period.
bool Logged(Session& session, const Status& status, std::string_view what) {
  if (status.ok()) return false;
  session.Log(what, status.text(), " ", status.table(), " ", status.code(),
              PeriodInWords(session.glo));
  return true;
}

bool MarkPeriodClosed(Session& session) {
  if (Logged(session, session.FetchPeriod(), " ERROR GET DEL CPR ERROR() ")) {
    session.db.Count(Status::Error("No se pudo leer el periodo en CPR")).Unreported();
    return false;
  }
  // The new state goes into a copy, since Update takes the row as read beside the row as wanted.
  // session.cpr keeps the old state until ACTUALIZARCPR has committed.
  Cpr closed = session.cpr;
  closed.ESTADO = "1";
  const Status written = session.db.Update(session.cpr, closed);
  return !Logged(session, written, " ERROR PUT ESTADO 1 DEL CPR ERROR()  ");
}

// The period is closed and EXV emptied together, or neither.
bool ACTUALIZARCPR(Session& session, std::string_view borrarexv) {
  Database& db = session.db;
  session.Log(" EN ACTUALIZARCPR GLO:REVERSAR ", session.glo.REVERSAR, PeriodInWords(session.glo),
              " loc:borrarexv ", borrarexv);
  // A reversal succeeds here before a transaction is opened, so neither CPR nor EXV is touched.
  if (session.glo.REVERSAR == 1) return true;
  if (db.Begin().failed()) return false;
  const bool marked = MarkPeriodClosed(session);
  // The DELETE has no condition, so it takes the rows of the whole table, not just those of this
  // period. It is not tried when the period could not be marked.
  if (marked && SameWord(borrarexv, "S")) {
    ReportFailedRead(session, db.Execute(Sql("DELETE FROM EXV"), Exv::table()).status(), "EXV");
  }
  // Commit stands first in the condition so that it is called even when marking failed; the other
  // order would then leave the transaction open.
  if (!db.Commit().ok() || !marked) return false;
  session.cpr.ESTADO = "1";
  return true;
}

void AnnounceSuccess(Session& session) {
  const auto now = [&] { return FormatTime(session.clock.Now().time); };
  if (session.glo.REVERSAR == 1) {
    session.Inform("Reversion del Cierre Terminado Satisfactoriamente", "Reversion OK");
    session.Log(" Reversion Cierre Terminado Satisfactoriamente Reversion OK  a las ", now());
    session.Log(" Debe de ejecutar Un cierre Normal, Quite la reversion de los procesos ");
  } else {
    session.Inform("Cierre Terminado Satisfactoriamente", "OK");
    session.Log(" Cierre Terminado Satisfactoriamente OK  a las ", now());
  }
}

}  // namespace

Text<20> ReadBorrarExv(Database& db) {
  return LEERVSV(db, "Kevo:BoorarEXV", "Borrar la Tabla EXV despues del cierre ", kAlfanumerica,
                 "");
}

bool FinishClosing(Session& session, std::string_view borrarexv, int failures_before) {
  VerifyClosing(session);
  if (!session.glo.QTX.empty()) {
    ReportFailedProcesses(session);
    return false;
  }
  session.Log(" ANTES ACTUALIZARCPR");
  // A failure counted during the run keeps the period open even if every process left its rows:
  // with 2 before and 3 now, ACTUALIZARCPR is not called at all.
  if (session.db.failures() != failures_before || !ACTUALIZARCPR(session, borrarexv)) {
    session.Log(" Cierre NO Satisfactorio, el Periodo sigue abierto: ",
                session.db.last_failure().Describe());
    return false;
  }
  AnnounceSuccess(session);
  // This must follow AnnounceSuccess, which picks its message by REVERSAR. A run that failed has
  // returned earlier and keeps its value.
  session.glo.REVERSAR = 0;
  return true;
}

}  // namespace kevo
