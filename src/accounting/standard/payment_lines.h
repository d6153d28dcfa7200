#pragma once

#include "accounting/payroll/pass_lines.h"
#include "accounting/standard/bank_entries.h"

namespace kevo {

// The accounting lines of one kind of payment: for each, a credit on the ledger account of the bank
// that pays it and a debit on the clearing account.
class PaymentLines {
 public:
  enum Next { kNextPayment, kEndPass, kAbortRun };

  PaymentLines(AccountingRun& run, const StandardSettings& settings, PaymentKind kind,
               std::string_view third_party_type, PassLines& lines, BankEntries& bank);

  Next Account(const Payment& payment);

  int lines_written() const { return lines_written_; }
  // The third party of the cost centre last looked up in mode "X".
  const Text<20>& last_cost_centre_party() const { return last_cost_centre_party_; }

 private:
  // The payment being accounted.
  struct Current {
    const Payment& payment;
    const Emp& employee;
    Text<30> account;
    Text<20> party_rule;  // That of the bank account.
    Text<20> TERCERO;
  };

  bool FindCreditAccount(Current& current);
  void ReportMissingBank(const Payment& payment, bool by_account);
  void ReportMissingDate(const Payment& payment);
  bool WriteLines(Current& current);
  Mcn CommonColumns(const Payment& payment, const Emp& employee);
  // Writes the line of one side of an employee's payment, to the employee's third party; false
  // after a failure.
  bool CREA_CPBTECHQEMPLEADO(Current& current, std::string_view side, Mcn& line);

  void LoadPassThirdParty(const Payment& payment);
  void ResolveLineThirdParty(Current& current);
  void FindCostCentreThirdParty(Current& current);
  const Result<Dts>& FetchCostCentre(const Payment& payment);

  AccountingRun& run_;
  Globals& glo_;
  const StandardSettings& settings_;
  const bool cheques_;
  const Text<4> third_party_type_;
  PassLines& lines_;
  BankEntries& bank_;
  RowCache<Bct> bank_accounts_{run_.db()};
  RowCache<Bcu> branches_{run_.db()};
  RowCache<Dts> cost_centres_{run_.db()};
  int lines_written_ = 0;
  Text<20> last_cost_centre_party_;
};

}  // namespace kevo
