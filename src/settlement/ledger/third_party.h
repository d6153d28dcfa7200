#pragma once

#include "platform/data/row_cache.h"
#include "settlement/settlement.h"

namespace kevo {

// Finds who an accounting line of the settlement is owed to or by.
class SettlementThirdParties {
 public:
  explicit SettlementThirdParties(Settlement& settlement)
      : settlement_(settlement), employees_(settlement.db()) {}

  // By the rule or, when the settings say so, by the relations of the line's account. The line has
  // its account and voucher type already.
  void ResolveSettlementThirdParty(const Ccu& rule, Mcn& line);

 private:
  void ThirdPartyFromRule(const Ccu& rule, Mcn& line);
  Text<20> ThirdPartyFromAffiliation(const Ccu& rule);
  void ThirdPartyFromAccountRelations(Mcn& line);

  Settlement& settlement_;
  RowCache<Emp> employees_;
};

}  // namespace kevo
