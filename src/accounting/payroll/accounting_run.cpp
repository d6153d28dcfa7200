#include "accounting/payroll/accounting_run.h"

#include "accounting/payroll/run_keys.h"

namespace kevo {

VoucherNotice AccountingRun::NoticeOf(const Mcp& header) const {
  return {header, PayrollName(glo_), PeriodName(glo_)};
}

void AccountingRun::LoadParameters() {
  constexpr StopMessage kMessage = CopiesAndStops("{statement} {error} {table}{detail}");
  glo_.TREG = 0;
  session_.vsy = *Select<Vsy>(Sql("SELECT * FROM VSY ORDER BY VSY.ID"), kMessage).First();
  bank_parameters_ = *Select<Vbc>(Sql("SELECT * FROM VBC ORDER BY VBC.ID"), kMessage).First();
}

void AccountingRun::RefusePostedPeriod() {
  const std::string text =
      "No es posible realizar el cierre contable porque ya se encuentra contabilizada esta periodo";
  session_.Inform(text, "Revise");
  Log(text, " Revise");
}

}  // namespace kevo
