#pragma once

#include <string>

#include "accounting/common/ledger_lines.h"

namespace kevo {

// What marks the vouchers and voucher lines of one run.
struct VoucherKeys {
  Text<20> PROGRAMA;
  Text<8> TABLA;
  Text<40> CNSTABLA;
  Text<80> DETALLEMCP;
  bool by_date = false;  // A line is posted in the month of its own date.
  StampForm stamp = DateAndTime;
};

// An accounting year and month.
using AccountingMonth = std::pair<Text<4>, Text<2>>;

// The setting that says so of a voucher type.
bool PostsByDate(Database& db, std::string_view voucher_type);

struct VoucherTotals {
  void Add(const Mch& line);
  // Into both of the header's sets of totals.
  void StoreIn(Mcp& header) const;

  Decimal debits;
  Decimal credits;
  int lines = 0;
};

// The rows and statements of one run's vouchers, for the session's company and accounting period.
// The caller completes the rows, and sends the statements to report them in its own way.
class Vouchers {
 public:
  Vouchers(Procedure& procedure, VoucherKeys keys);

  // The year and month in which something dated `date` is posted. Only the month is compared.
  AccountingMonth PostingPeriod(Date date) const;

  // `link` stands in for the header's key until LinkLines.
  Mch NewLine(const LedgerLine& entry, std::string_view link) const;
  Status Insert(Mch& line) { return session_.stamps.Insert(line, "NroAsiento", keys_.stamp); }

  // Without document number or totals.
  Mcp NewHeader(std::string_view voucher_type, Date date) const;
  Status Insert(Mcp& header) { return session_.stamps.Insert(header, "MCPCNS", keys_.stamp); }

  // The type's row of CBT; blank when it has none.
  Result<Cbt> VoucherType(std::string_view voucher_type);
  // The accounting year, with the month for a type that is numbered by month.
  std::string NumberingPeriod(const Cbt& type) const;
  Result<std::string> NextDocument(std::string_view voucher_type);

  // Conditions on MCH.
  Sql OfRun() const;
  Sql OfType(std::string_view voucher_type) const;
  // The lines that meet a condition, in the order written.
  static Sql SelectLines(const Sql& condition);
  // Gives those lines the header's key and document number.
  static Sql LinkLines(const Sql& condition, const Mcp& header);

 private:
  Session& session_;
  const VoucherKeys keys_;
};

}  // namespace kevo
