#pragma once

#include <set>

#include "processes/social_security/novelty_options.h"

namespace kevo {

// One person may work under several employee codes, and has not left a service while any of the
// others, the aliases, is still affiliated to it.
class AliasCheck {
 public:
  AliasCheck(Procedure& procedure, const NoveltyOptions& options, std::string_view MnjAlias)
      : procedure_(procedure), db_(procedure.db()), options_(options), MnjAlias_(MnjAlias) {}

  // An alias with no affiliation to the service counts as affiliated. So does one that could not be
  // read, so that nothing is reported on a doubt.
  bool StillAffiliated(const Emp& employee, std::string_view service);

 private:
  using Aliases = std::set<Text<20>>;

  Aliases BuildAliasList(const Emp& employee);
  void LoadEmployeeAliases(const Emp& employee, Aliases& aliases);
  bool FindAliasEmployee(const Aliases& aliases, std::string_view service);

  Procedure& procedure_;
  Database& db_;
  const NoveltyOptions options_;
  const Text<1> MnjAlias_;
};

}  // namespace kevo
