/*
 * Carries the closing and reversal steps that the policies share. CloseLoans hands the selected
 * loans to the policy's CloseLoan, which may use the helpers here to fetch the employee, query
 * movements or delete the loan. A reversal first replays the register to undo the entries, then
 * deletes those with this policy's tags.
 */
#include "loans/policies/loan_policy.h"

#include <algorithm>
#include <array>

#include "loans/ledgers/p96_ledger.h"
#include "loans/ledgers/pcd_ledger.h"

namespace kevo {
namespace {

// The entries of the ledger of another policy are left to it, and outlast this one's reversal.
bool IsOfAnyLedger(const Pcid& entry) {
  constexpr std::array kTags = {PcdLedger::kAdded, PcdLedger::kChanged, P96Ledger::kAdded,
                                P96Ledger::kChanged};
  return std::ranges::any_of(kTags, [&](std::string_view tag) { return HasTag(entry, tag); });
}

}  // namespace

LoanPolicy::LoanPolicy(Session& session)
    : Process(session, Clears::kNothing), loans_(*this), instalments_(*this) {}

void LoanPolicy::CloseLoans() {
  const Sql loans = LoansOfType(InPayroll("EMP", period_));
  Trace("FILTRADO MSP ", loans);
  for (const Msp& loan : Select<Msp>(loans, CopiesAndStops("{error} MSP {detail} {statement}"))) {
    progress_.Yield();
    CloseLoan(loan);
  }
}

void LoanPolicy::DeleteLoan(const Msp& loan) {
  // The instalments go only after the loan itself; if it had to stay, they stay with it.
  if (!loans_.Delete(loan)) return;
  TraceDeletion(loan);
  instalments_.DeleteInstalments(loan);
}

void LoanPolicy::ReverseProcessRun(std::string_view row_added, std::string_view row_changed) {
  progress_.Start(0);
  progress_.Show("");
  Reversal reversal = {[this](const Pcid& entry) {
    // The first handler that knows the entry ends the chain. The last two tests undo nothing: they
    // only report entries of either ledger and the run marker as known.
    return loans_.Undo(entry) || instalments_.Undo(entry) || UndoLedgerEntry(entry) ||
           IsOfAnyLedger(entry) || HasTag(entry, kMarker);
  }};
  register_.Replay(reversal);

  const std::array tags = {LoanJournal::kChanged,
                           LoanJournal::kDeleted,
                           LoanJournal::kMarked,
                           InstalmentJournal::kChanged,
                           InstalmentJournal::kAdded,
                           InstalmentJournal::kDeleted,
                           row_added,
                           row_changed,
                           kMarker};
  // Set after the replay, so it narrows only the deletion. The other ledger's tags are not in the
  // list, which keeps its entries for its own policy to reverse.
  reversal.only = Sql(" AND PCID.CIERREDE IN(?)", Sql::List(tags));
  if (const Status deleted = register_.Forget(reversal); deleted.failed()) {
    Log("ERROR DELETE PCID ", deleted.statement(), " ", deleted.text(), " ", deleted.code());
  }
}

void LoanPolicy::FinishPolicy() {
  progress_.Show("");
  Trace("FINALIZO ");
}

Sql LoanPolicy::LoansOfType(const Sql& condition) const {
  return Sql(
      " SELECT * FROM MSP,EMP WHERE MSP.EMPLEADO = EMP.EMPLEADO AND ? AND MSP.TP_AMORTIZA = ?"
      " ORDER BY MSP.CLASE_PRE, MSP.EMPLEADO, MSP.N_PRESTAMO",
      condition, session_.qmam.TP_AMORTIZA);
}

Sql LoanPolicy::MovementsOf(const Msp& loan) const {
  // An empty or null state counts in both cases; state "2" joins it only when movements in kind
  // are taken.
  const Sql counted = takes_in_kind() ? Sql("IN (?,?)", "", "2") : Sql("= ?", "");
  return Sql("SELECT * FROM MLQ WHERE MLQ.N_PRESTAMO = ? AND ? AND MLQ.EMPLEADO = ? AND ?",
             loan.N_PRESTAMO, OrNull("MLQ.ESTADO", counted), loan.EMPLEADO,
             InPeriod("MLQ", period_));
}

bool LoanPolicy::FetchEmployee(const Msp& loan) {
  Result<Emp> employee = db_.Fetch<Emp>(loan.EMPLEADO);
  // On failure `employee_` still holds the employee fetched before, so callers must stop here.
  if (!employee) return false;
  employee_ = *std::move(employee);
  return true;
}

bool LoanPolicy::LoansLeaveWithEmployee() const {
  // Reads `employee_`, so FetchEmployee must have succeeded for this loan first.
  return !employee_.ESTADO.empty() && session_.pmp.DEL_PREST == "S";
}

Setting LoanPolicy::InKindSetting() {
  return {"CPRES:Especie", "Cerrar Especie CPRES", kAlfanumerica, "", Especie_};
}

}  // namespace kevo
