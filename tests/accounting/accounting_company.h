#pragma once

#include "tests/support/test_company.h"

namespace kevo {

// A payroll of 1,100.20 ready for either variant:
//
//   E1, cost centre C1: earns 1,000.10 and has 200.10 deducted; paid 800 by cheque.
//   E2, cost centre C2: earns 300.20; paid by transfer.
//
// Earnings go to 5105, by cost centre. Deductions go to 2370, by third party, and are owed to EPS.
// The net goes to 250501 and is paid from 1110. Vouchers are 07, 15 for cheques, 02 for transfers.
class AccountingCompany : public TestCompany {
 public:
  AccountingCompany();

  void AddAccount(std::string_view account, const std::vector<std::string_view>& indices = {});
  void AddRule(std::string_view concept_code, std::string_view account, std::string_view side,
               const Fields& more = {});
  void AddCheque(std::string_view employee, std::string_view number, double value,
                 const Fields& more = {});
  void AddTransfer(std::string_view employee, double value, const Fields& more = {});
  // Has the standard variant account the payments, in `mode`.
  void AccountPayments(std::string_view mode = "");

  // "account side value third-party cost-centre" for each line of the vouchers of a type.
  Lines VoucherLines(std::string_view voucher_type);

  // Each voucher balances and its totals are those of its lines, and no line is without one.
  void ExpectSoundVouchers();
  // Nothing is left but accounting lines, and the period is open.
  void ExpectNothingPosted();
};

// The pieces that are not empty, with a blank between them.
template <typename... Pieces>
std::string Words(const Pieces&... pieces) {
  std::string words;
  for (const std::string& word : {Concat(pieces)...}) {
    if (!word.empty()) words += (words.empty() ? "" : " ") + word;
  }
  return words;
}

}  // namespace kevo
