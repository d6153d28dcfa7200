#pragma once

#include "accounting/common/ledger_lines.h"
#include "accounting/payroll/accounting_run.h"

namespace kevo {

// The accounting lines of one pass: written to MCN, totalled by side and accumulated in MCPTXT.
class PassLines {
 public:
  explicit PassLines(AccountingRun& run) : run_(run), MCPTXT_(run.books()) {}

  // Gives `line` the company's site, the two periods and its account's number, and adds it.
  bool AddAccountingMovement(Mcn& line);
  void AccumulateVoucherLine(const Mcn& line);

  // How a pass words a difference between its debits and its credits.
  struct DifferenceWords {
    std::string_view subject;
    std::string_view log_ending;
    bool reports_leading_blank = false;  // The report line keeps the blank that begins the text.
  };
  // When debits and credits differ, says so in those words.
  bool CheckBalance(const DifferenceWords& words);

  Decimal debits() const { return debits_; }
  Decimal credits() const { return credits_; }
  // The pass's lines, summed by key for the vouchers.
  const LedgerLines& MCPTXT() const { return MCPTXT_; }

 private:
  AccountingRun& run_;
  LedgerLines MCPTXT_;
  Decimal debits_;
  Decimal credits_;
};

}  // namespace kevo
