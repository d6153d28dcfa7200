#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "accounting/payroll/accounting_run.h"
#include "accounting/standard/payment.h"
#include "accounting/standard/standard_settings.h"

namespace kevo {

// The bank movements of one kind of payment: one for each bank account in mode "B", and for each
// bank account and employee in mode "A" or cost centre in mode "E". Other modes make none.
class BankEntries {
 public:
  BankEntries(AccountingRun& run, const StandardSettings& settings, PaymentKind kind)
      : run_(run), settings_(settings), cheques_(kind == PaymentKind::kCheque) {}

  // Deletes the movements that the general ledger's own cheque program made of the period.
  void DeletePreviousBankMovements();

  // `line` is one of the payment's accounting lines.
  void AccumulatePayment(const Payment& payment, const Mcn& line);

  // An entry whose header cannot be made is logged and skipped whole.
  bool PostBankMovements();

 private:
  // What is not summed is that of the first payment.
  struct Entry : PayingAccount, AnalysisIndices {
    Decimal VALOR;
    Text<20> EMPLEADO;
    Text<16> N_CHEQUE;
    Text<20> COMPROBANTE;
    Date FTRANS;
  };
  // Bank, branch, account, cost centre and employee.
  using Key = std::tuple<Text<4>, Text<20>, Text<20>, Text<20>, Text<20>>;

  void DeleteBankMovementLines(const Mbc& header);
  void ReadBankSettings();
  std::multimap<Key, const Entry*> InPostingOrder() const;
  bool ProcessBankEntry(const Entry& entry);
  bool SettingsAreDefined();
  std::optional<Mbc> CreateBankMovement(const Entry& entry);
  Mbc NewHeader(const Entry& entry, const Fpf& form) const;
  bool CreatePaymentCredit(const Entry& entry, const Mbc& header);
  bool AddLine(const Entry& entry, const Mbc& header, Mbcd line);
  AnalysisIndices LoadImputationIndexValues(const Entry& entry, std::string_view imputation);
  bool SetBankThirdParty(const Entry& entry, Text<20>& third_party);

  AccountingRun& run_;
  Session& session_ = run_.session();
  const StandardSettings& settings_;
  const bool cheques_;
  std::map<Key, Entry> QCHQ_;
  Text<16> FORMAPAGO_;
  Text<30> IMPUTACION_;
};

}  // namespace kevo
