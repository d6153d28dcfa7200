#pragma once

#include "accounting/common/ledger_lines.h"
#include "accounting/common/voucher_report.h"

namespace kevo {

struct ValidationOptions {
  VoucherReport* report = nullptr;  // Gets each finding too, when there is one.
  std::string_view when_empty = " NO EXISTE MOVIMIENTO CONTABLE A VALIDAR -  POR FAVOR REVISE ";
  bool accepts_empty = false;
  bool numbers_items = false;  // A missing account is logged with the position of its line.
  bool every_extra_is_surplus = false;  // Otherwise only location and third party read "SOBRA".
};

// Whether the voucher lines may be written: each account exists and its line has just the indices
// that it carries, with values that, in financial reporting, exist too. Every finding is logged.
bool ValidarQMCH(Books& books, const LedgerLines& QMCHH, const ValidationOptions& options);

}  // namespace kevo
