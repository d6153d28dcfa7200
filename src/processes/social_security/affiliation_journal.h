#pragma once

#include "processes/common/run_register.h"
#include "processes/social_security/novelty_rows.h"

namespace kevo {

// The run-register entry of a retired affiliation, and its undoing.
//
// The novelties written for the affiliation are known by their row numbers. The entry is written
// first, with the greatest number there was, and is completed with the greatest there is
// afterwards.
class AffiliationJournal {
 public:
  static constexpr std::string_view kTag = "ESE";

  AffiliationJournal(Procedure& procedure, RunRegister& run_register)
      : procedure_(procedure), db_(procedure.db()), register_(run_register) {}

  // Writes the entry and then `retired`. Unless it fails, Complete must follow.
  Status Change(const Retirement& retirement, const Ese& affiliation, const Ese& retired);
  void Complete(const Ese& affiliation);

  // Gives the affiliation its earlier state, and removes the novelties written for it.
  void ReverseAffiliation(const Pcid& entry);

 private:
  Result<int> LastNovelty(const Ese& affiliation);
  void ReverseNovelties(const Pcid& entry);

  Procedure& procedure_;
  Database& db_;
  RunRegister& register_;
};

}  // namespace kevo
