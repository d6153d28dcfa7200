#pragma once

// Payments as the banking module keeps them: a header MBC with a debit and a credit line MBCD.

#include "processes/common/procedure.h"

namespace kevo {

// Keys such as 01#1###2026#12#05#4512345: company, site, date and time.
StampForm CompanyStamp(const Globals& glo);

// Each of these logs that the row is missing when it is.
Result<Fpf> FetchFormOfPayment(Procedure& procedure, std::string_view code);
Result<Ipf> FetchImputation(Procedure& procedure, std::string_view imputation);
Result<Bct> FetchBankAccount(Procedure& procedure, const PayingAccount& account);

// Logs that the bank account has no ledger account, if so. `owner` prefixes the names of the
// columns shown: "QCHQ" or "FPF".
void CheckLedgerAccount(Procedure& procedure, const Bct& bank_account, std::string_view owner,
                        const PayingAccount& shown);

struct BankPayment {
  const PayingAccount& account;
  const Fpf& form;
  Decimal value;  // Paid in whole units.
  Date date;
  Date posted_on;
  std::string_view currency;
};

// A header without beneficiary, source or indices.
Mbc NewBankMovement(const Globals& glo, const BankPayment& payment);
Status AddBankMovementRow(Procedure& procedure, Mbc& header);

// The two lines of a header that has its key, without indices or description.
Mbcd PaymentDebit(const Mbc& header, std::string_view imputation);
Mbcd PaymentCredit(const Mbc& header, const Bct& bank_account);
// Which item number the trace of a new line shows: its own, or the last one before it.
enum class TracedItem { kNew, kLast };

// Adds `line` after the movement's last. A failure is logged.
Status NextBankItem(Procedure& procedure, Mbcd& line, TracedItem traced = TracedItem::kNew);

}  // namespace kevo
