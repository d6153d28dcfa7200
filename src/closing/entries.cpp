// The exported entries: each finds its thread's session and passes it on.

#include "closing/closing_window.h"
#include "closing/dispatch.h"
#include "closing/failed_processes_window.h"
#include "closing/run_window.h"
#include "frame/module.h"
#include "kevo/kevo.h"
#include "loans/loan_closing.h"
#include "settlement/settlement_closing.h"

namespace {

using kevo::Session;

template <typename Work>
void InSession(Work work) {
  if (Session* session = kevo::SessionScope::Current()) work(*session);
}

// A procedure called on its own is durable as a whole, as it is under the run driver.
void AsOneGroup(void (*procedure)(Session&)) {
  InSession([=](Session& session) { session.db.RunAsGroup([&] { procedure(session); }); });
}

void AsLoanPolicy(std::string_view name) {
  InSession(
      [=](Session& session) { session.db.RunAsGroup([&] { RunLoanPolicy(session, name); }); });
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

void KEVO_INIT(const KevoErrorHandler* errors, const KevoSettings* settings) {
  kevo::Module::Loaded().Init(errors, settings);
}
void KEVO_KILL() { kevo::Module::Loaded().Kill(); }

void LIQ2601(const char* request) {
  InSession([=](Session& session) { kevo::LIQ2601(session, request == nullptr ? "" : request); });
}
void KEVO_WINCIERRE() { InSession(kevo::WINCIERRE); }
void RIVO_PROCQTX() { InSession(kevo::PROCQTX); }

#define PROCESS(name) \
  void name() { AsOneGroup(kevo::name); }
#define LOAN_POLICY(name) \
  void name() { AsLoanPolicy(#name); }
#include "frame/processes.def"

void DACA() { InSession(SettleInTransaction); }
