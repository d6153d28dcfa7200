#pragma once

#include "accounting/common/accounting_rule.h"
#include "accounting/common/ledger_lines.h"
#include "platform/support/ledger_link.h"
#include "settlement/ledger/third_party.h"

namespace kevo {

// Turns the lines of a settlement into accounting lines MCN, and sums them for its vouchers.
class SettlementAccountingLines {
 public:
  explicit SettlementAccountingLines(Settlement& settlement) : settlement_(settlement) {}

  // Writes one line for each rule of the concept, up to the first that is left without an account.
  // Does nothing unless the settlement is posted.
  void CONTABILIZA_LQD(const Lqd& line);

  // Those of a positive value.
  const LedgerLines& MCPTXT() const { return summed_; }

 private:
  bool IsAccounted(const Lqd& line);
  Sql RulesOf(const Lqd& line) const;
  bool ApplyRule(const Ccu& rule, const Lqd& line, StructureValues& values);
  Text<20> SubstituteAccount(const Ccu& rule, std::string_view structure_value);
  Mcn NewLine(const Ccu& rule, const Lqd& line, std::string_view account);
  void WriteAccountingMovement(Mcn& row);

  Settlement& settlement_;
  const SettlementSettings& settings_ = settlement_.settings();
  LedgerLink link_{settlement_.db()};
  SettlementThirdParties third_parties_{settlement_};
  LedgerLines summed_{settlement_.books()};
};

}  // namespace kevo
