// The exported entries: each finds its thread's session and passes it on.

#include "accounting/financial/financial_accounting.h"
#include "accounting/standard/standard_accounting.h"
#include "closing/closing_window.h"
#include "closing/failed_processes_window.h"
#include "closing/run_window.h"
#include "frame/module.h"
#include "kevo/kevo.h"
#include "loans/loan_closing.h"
#include "processes/absences/absence_closing.h"
#include "processes/accumulation/accumulation_closing.h"
#include "processes/adjustments/adjustment_closing.h"
#include "processes/aids/aid_closing.h"
#include "processes/contract_hours/contract_hours_closing.h"
#include "processes/garnishments/garnishment_closing.h"
#include "processes/hours_statistics/hours_statistics_closing.h"
#include "processes/pending_items/pending_items_closing.h"
#include "processes/replacements/replacement_closing.h"
#include "processes/savings/savings_closing.h"
#include "processes/severance/severance_closing.h"
#include "processes/shifts/shift_closing.h"
#include "processes/sick_leave/sick_leave_closing.h"
#include "processes/vacations/vacation_closing.h"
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

void CACUM() { AsOneGroup(kevo::CACUM); }
void CAJUS() { AsOneGroup(kevo::CAJUS); }
void CAUSE() { AsOneGroup(kevo::CAUSE); }
void CAUXI() { AsOneGroup(kevo::CAUXI); }
void CCESA() { AsOneGroup(kevo::CCESA); }
void CCNIF() { AsOneGroup(kevo::CCNIF); }
void CCNOM() { AsOneGroup(kevo::CCNOM); }
void CECNC() { AsOneGroup(kevo::CECNC); }
void CEMBA() { AsOneGroup(kevo::CEMBA); }
void CESTA() { AsOneGroup(kevo::CESTA); }
void CHHE() { AsOneGroup(kevo::CHHE); }
void CHORR() { AsOneGroup(kevo::CHORR); }
void CINCA() { AsOneGroup(kevo::CINCA); }
void CPEND() { AsOneGroup(kevo::CPEND); }
void CPRES() { AsOneGroup(kevo::CPRES); }
void CREMP() { AsOneGroup(kevo::CREMP); }
void CTURN() { AsOneGroup(kevo::CTURN); }

void PAANU() { AsLoanPolicy("PAANU"); }
void PACCT() { AsLoanPolicy("PACCT"); }
void PACUN() { AsLoanPolicy("PACUN"); }
void PAFGE() { AsLoanPolicy("PAFGE"); }
void PAFIN() { AsLoanPolicy("PAFIN"); }
void PAIGU() { AsLoanPolicy("PAIGU"); }
void PAKSI() { AsLoanPolicy("PAKSI"); }
void PAP96() { AsLoanPolicy("PAP96"); }
void PAPPG() { AsLoanPolicy("PAPPG"); }
void PAPSL() { AsLoanPolicy("PAPSL"); }
void PAPVR() { AsLoanPolicy("PAPVR"); }
void PASCM() { AsLoanPolicy("PASCM"); }
void PATKP() { AsLoanPolicy("PATKP"); }

void DACA() { InSession(SettleInTransaction); }
