#pragma once

#include "accounting/common/voucher_report.h"
#include "accounting/common/vouchers.h"
#include "settlement/settlement.h"

namespace kevo {

// The vouchers of a settlement: its lines first, then a header for each voucher type among them.
class SettlementVouchers {
 public:
  SettlementVouchers(Settlement& settlement, VoucherReport& report);

  // An entry is added to an identical line that the settlement's keys already hold, if any.
  void WriteVoucherLines(const LedgerLines& QMCHH);

  // When the caller names a document in GLO:STRING, its header is used, or made under that number.
  void CreateVoucherHeaders();

 private:
  Result<Mch> FindVoucherLine(const LedgerLine& entry);
  void MergeVoucherLine(const Mch& line, const LedgerLine& entry);
  void CreateVoucherLine(const LedgerLine& entry, std::string_view link);

  std::vector<Text<20>> SelectRunVoucherTypes();
  void HeadLines(std::string_view voucher_type);
  Result<Mcp> FindNamedHeader(std::string_view voucher_type);
  Result<Mcp> CreateVoucherHeader(std::string_view voucher_type, Date date);
  Result<std::string> DocumentNumber(std::string_view voucher_type);
  void Announce(const Mcp& header);
  void CountVoucherLines(const Mcp& header, const Selection<Mch>& lines);

  Settlement& settlement_;
  VoucherReport& report_;
  Vouchers vouchers_;
  const Text<20> named_document_;
  int lines_written_ = 0;
};

}  // namespace kevo
