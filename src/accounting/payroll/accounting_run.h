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

  VoucherNotice NoticeOf(const Mcp& header) const;

 protected:
  // Loads the first rows of VSY and VBC.
  void LoadParameters();
  // Tells the user and the run log why the run does nothing.
  void Refuse(const std::string& reason);
  void RefusePostedPeriod();
  // Refuses, as a failure, an accounting period that lacks a date or ends before it starts; false
  // when its dates are sound.
  bool RefuseUndatedPeriod();

  VoucherReport report_{session_};
  std::optional<Books> books_;

 private:
  Vbc bank_parameters_;
};

}  // namespace kevo
