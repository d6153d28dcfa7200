#pragma once

#include <optional>
#include <string_view>

#include "accounting/common/books.h"
#include "accounting/common/voucher_report.h"
#include "processes/common/process.h"

namespace kevo {

// What the two variants of the payroll's accounting have in common. Their steps return false when
// the run must end.
class AccountingRun : public Process {
 public:
  using Process::Process;

  VoucherReport& report() { return report_; }
  // From the moment that the settings are read.
  Books& books() { return *books_; }
  const Vbc& bank_parameters() const { return bank_parameters_; }

  // These send a statement that has a stop message of its own. In `wording`, {error}, {code},
  // {table}, {detail} and {statement} stand for those of the failure.
  template <typename Row>
  Selection<Row> SelectOrStop(const Sql& sql, std::string_view wording) {
    Selection<Row> rows = db_.Select<Row>(sql);
    CheckStatement(rows.status(), sql, wording);
    return rows;
  }
  void ExecuteOrStop(const Sql& sql, std::string_view wording) {
    CheckStatement(db_.Execute(sql).status(), sql, wording);
  }

  VoucherNotice NoticeOf(const Mcp& header) const;

 protected:
  // A statement that the message shows also goes to the clipboard.
  virtual void CheckStatement(const Status& status, const Sql& sql, std::string_view wording);

  // Loads the first rows of VSY and VBC.
  void LoadParameters();
  void RefusePostedPeriod();

  VoucherReport report_{session_};
  std::optional<Books> books_;

 private:
  Vbc bank_parameters_;
};

}  // namespace kevo
