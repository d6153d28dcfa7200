#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/row_cache.h"

namespace kevo {

// What is known of an accounting line when its account is chosen.
struct AccountRequest {
  std::string_view concept_code;
  std::string_view account;
  std::string_view structure_value;
  bool integral_salary = false;
  std::string_view origin;  // "MLQ" or "LQE".
};

// The general ledger's say in an accounting line. It reads each table once, so it should live no
// longer than one run.
class LedgerLink {
 public:
  explicit LedgerLink(Database& db) : db_(db), third_parties_(db) {}

  // The account to use: that of the first matching substitution, or else the one asked for. An
  // empty account means that the line is not posted.
  Text<30> O_VERCPSRT(const AccountRequest& request);

  // The third party that a rule's code stands for; the code itself unless a table says otherwise.
  Text<20> O_BUSCARTERCERO(std::string_view code, std::string_view service);

 private:
  Database& db_;
  std::optional<std::multimap<std::string, Cps, std::less<>>> substitutions_;  // By account.
  RowCache<Ter> third_parties_;
};

}  // namespace kevo
