/*
 * Runs one process outside a full closing: locks the period, then checks inside a group that it is
 * open and that the process may run, and only then calls the work.
 */
#include "closing/lone_process.h"

#include "closing/period_lock.h"
#include "closing/process_table.h"
#include "frame/edge.h"
#include "platform/support/period_texts.h"

namespace kevo {
namespace {

// A process that finds no calendar row says so itself, as it does under a closing.
bool PeriodIsOpen(Session& session) {
  const Globals& glo = session.glo;
  const Result<Cpr> period =
      session.db.Fetch<Cpr>(glo.TIPO_NOM, glo.CLASE_NOM, glo.ANO, glo.MES, glo.PRD);
  ReportFailedRead(session, period.status(), "CPR");
  if (period.failed()) return false;
  // Any non-empty ESTADO counts as closed, whatever its value.
  if (period && !period->ESTADO.empty()) {
    session.Fail(ClosedPeriod(glo));
    return false;
  }
  return true;
}

}  // namespace

void RunOnItsOwn(Session& session, std::string_view process, const std::function<void()>& work) {
  // Declared ahead of the group, so the period stays locked until the group has ended.
  const PeriodLock lock(session.db, session.glo.period());
  if (const Status& taken = lock.status(); taken.failed()) {
    session.Log(taken.detail());
    Refuse(taken.detail());
    return;
  }
  session.db.RunAsGroup([&] {
    if (PeriodIsOpen(session) && MayRun(session, process)) return work();
    Refuse(session.db.last_failure().detail());
  });
}

}  // namespace kevo
