#pragma once

#include "accounting/common/ledger_lines.h"
#include "accounting/payroll/accounting_run.h"
#include "accounting/standard/standard_settings.h"

namespace kevo {

struct VoucherPass {
  std::string_view voucher_type;  // That of the pass's keys; a line has its own.
  std::string_view when_invalid;  // Logged when the lines do not validate.
  std::string_view long_text = {};
  bool pays_transfers = false;  // Its vouchers go to the bank, whatever type they share.
};

// Groups and validates the lines of one pass, writes their vouchers and payables and has the
// balances rebuilt. The vouchers of the pass that pays the transfers are added to GLO:QTX.
bool PostVouchers(AccountingRun& run, const StandardSettings& settings, const VoucherPass& pass,
                  const LedgerLines& MCPTXT);

}  // namespace kevo
