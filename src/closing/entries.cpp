// The exported entries: each finds its thread's session and passes it on, at the library's edge.

#include "closing/choice.h"
#include "closing/closing_window.h"
#include "closing/dispatch.h"
#include "closing/failed_processes_window.h"
#include "closing/lone_process.h"
#include "closing/run_window.h"
#include "frame/edge.h"
#include "kevo/kevo.h"
#include "loans/loan_closing.h"
#include "settlement/settlement_closing.h"

namespace {

using kevo::Session;

template <typename Work>
void InSession(std::string_view entry, Work work) {
  kevo::AtTheEdge(entry, [&] {
    if (Session* session = kevo::SessionOfEntry()) work(*session);
  });
}

// An entry that starts a run. From inside another entry, as from the host's error handler, it would
// rebuild the run list and the current rows of the run that is under way.
template <typename Work>
void StartingARun(std::string_view entry, Work work) {
  InSession(entry, [&](Session& session) {
    if (!kevo::RefusedInsideAnEntry(kevo::Concat("correr ", entry))) work(session);
  });
}

// A host that gives the accounting year and month chooses the accounting period by them, as the
// closing window does; one that gives neither may have made the period current by its key.
bool HasAccountingPeriod(Session& session) {
  if (session.glo.ANO_M.empty() && session.glo.MES_M.empty()) return true;
  const kevo::Status taken = kevo::TakeAccountingPeriod(session);
  if (taken.ok()) return true;
  session.Fail(taken.detail());
  kevo::Refuse(taken.detail());
  return false;
}

// A process called on its own is durable as a whole, as it is under the run driver, and refuses
// what a closing of its period would.
void OnItsOwn(std::string_view entry, void (*procedure)(Session&)) {
  StartingARun(entry, [=](Session& session) {
    if (HasAccountingPeriod(session)) {
      kevo::RunOnItsOwn(session, entry, [&] { procedure(session); });
    }
  });
}

// A loan policy writes its journal as a part of the run of the current process row, CPRES's where
// CPRES calls it, and refuses what that process would.
void AsLoanPolicy(std::string_view name) {
  StartingARun(name, [=](Session& session) {
    kevo::RunOnItsOwn(session, session.pci.PROCESO, [&] { RunLoanPolicy(session, name); });
  });
}

// A caller that holds no transaction is lent one, so that a rollback has something to act on. If
// that one fails, the caller must not be left with a header that says the settlement is closed.
void SettleInTransaction(Session& session) {
  if (session.db.in_transaction()) return kevo::DACA(session);
  const auto state = session.lqe.ESTADO;
  kevo::Status lent = session.db.Begin();
  if (lent.ok()) {
    kevo::DACA(session);
    lent = session.db.Commit();
  }
  if (lent.ok()) return;
  session.lqe.ESTADO = state;
  session.Log(" Liquidación interrumpida: ", lent.Describe());
}

}  // namespace

// The host finds each entry by its own name, whether or not kevo.h declares it yet.
extern "C" {

void KEVO_INIT(const KevoErrorHandler* errors, const KevoSettings* settings) {
  kevo::AtTheEdge("KEVO_INIT", [=] { kevo::Module::Loaded().Init(errors, settings); });
}
void KEVO_KILL() {
  kevo::AtTheEdge("KEVO_KILL", [] { kevo::Module::Loaded().Kill(); });
}

void LIQ2601(const char* request) {
  StartingARun("LIQ2601", [=](Session& session) {
    kevo::LIQ2601(session, request == nullptr ? "" : request);
  });
}
void KEVO_WINCIERRE() { StartingARun("KEVO_WINCIERRE", kevo::WINCIERRE); }
void RIVO_PROCQTX() { InSession("RIVO_PROCQTX", kevo::PROCQTX); }

#define PROCESS(name) \
  void name() { OnItsOwn(#name, kevo::name); }
#define LOAN_POLICY(name) \
  void name() { AsLoanPolicy(#name); }
#include "frame/processes.def"

void DACA() { StartingARun("DACA", SettleInTransaction); }

}  // extern "C"
