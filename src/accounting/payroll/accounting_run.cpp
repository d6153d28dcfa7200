/*
 * Holds the steps that the payroll's accounting runs share: reading the parameter rows, wording a
 * voucher's notice and refusing a run.
 */
#include "accounting/payroll/accounting_run.h"

#include "accounting/payroll/run_keys.h"
#include "platform/support/period_texts.h"

namespace kevo {

VoucherNotice AccountingRun::NoticeOf(const Mcp& header) const {
  return {header, PayrollName(glo_), PeriodName(glo_)};
}

void AccountingRun::LoadParameters() {
  constexpr StopMessage kMessage = CopiesAndStops("{statement} {error} {table}{detail}");
  glo_.TREG = 0;
  session_.vsy = *Parameters<Vsy>(kMessage);
  bank_parameters_ = *Parameters<Vbc>(kMessage);
}

void AccountingRun::Refuse(const std::string& reason) {
  session_.Inform(reason, "Revise");
  Log(reason, " Revise");
}

void AccountingRun::RefusePostedPeriod() {
  Refuse(
      "No es posible realizar el cierre contable"
      " porque ya se encuentra contabilizada esta periodo");
}

// Refuse only informs and logs, whereas this also calls Fail, so an undated period counts as a
// failure and not as a run with nothing to do.
bool AccountingRun::RefuseUndatedPeriod() {
  const std::string line = UndatedPeriod(session_.cpc);
  if (line.empty()) return false;
  session_.Inform(line, "Revise");
  session_.Fail(line);
  return true;
}

}  // namespace kevo
