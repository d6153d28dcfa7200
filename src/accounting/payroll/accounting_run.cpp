#include "accounting/payroll/accounting_run.h"

#include <map>

#include "accounting/payroll/run_keys.h"

namespace kevo {
namespace {

std::string StopText(std::string_view wording, const Status& status, const Sql& sql) {
  const std::map<std::string_view, std::string> values = {{"{error}", Concat(status.text())},
                                                          {"{code}", Concat(status.code())},
                                                          {"{table}", status.table()},
                                                          {"{detail}", status.detail()},
                                                          {"{statement}", sql.ToString()}};
  std::string text;
  for (std::size_t start; (start = wording.find('{')) != std::string_view::npos;) {
    const std::size_t end = wording.find('}', start) + 1;
    text += Concat(wording.substr(0, start), values.at(wording.substr(start, end - start)));
    wording.remove_prefix(end);
  }
  return Concat(text, wording);
}

}  // namespace

VoucherNotice AccountingRun::NoticeOf(const Mcp& header) const {
  return {header, PayrollName(glo_), PeriodName(glo_)};
}

void AccountingRun::CheckStatement(const Status& status, const Sql& sql, std::string_view wording) {
  if (!status.failed()) return;
  const std::string text = StopText(wording, status, sql);
  const bool shows_statement = wording.find("{statement}") != std::string_view::npos;
  shows_statement ? session_.CopyAndStop(sql.ToString(), text) : session_.Stop(text);
}

void AccountingRun::LoadParameters() {
  constexpr std::string_view kWording = "{statement} {error} {table}{detail}";
  glo_.TREG = 0;
  session_.vsy = *SelectOrStop<Vsy>(Sql("SELECT * FROM VSY ORDER BY VSY.ID"), kWording).First();
  bank_parameters_ = *SelectOrStop<Vbc>(Sql("SELECT * FROM VBC ORDER BY VBC.ID"), kWording).First();
}

void AccountingRun::RefusePostedPeriod() {
  const std::string text =
      "No es posible realizar el cierre contable porque ya se encuentra contabilizada esta periodo";
  session_.Inform(text, "Revise");
  Log(text, " Revise");
}

}  // namespace kevo
