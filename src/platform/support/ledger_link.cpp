/*
 * Chooses the account and the third party of an accounting line by looking for a table row that
 * fits. The first request for an account loads the substitutions, and later ones are answered from
 * memory.
 */
#include "platform/support/ledger_link.h"

namespace kevo {
namespace {

// An empty column in the rule admits any value, so a rule with all four blank fits every request
// for its account.
bool Matches(const Cps& rule, const AccountRequest& request) {
  const auto admits = [](const AnyText& wanted, std::string_view given) {
    return wanted.empty() || wanted == given;
  };
  return admits(rule.CONCEPTO, request.concept_code) &&
         admits(rule.DATO, request.structure_value) && admits(rule.ORIGEN, request.origin) &&
         admits(rule.SAL_INTEGRAL, request.integral_salary ? "1" : "0");
}

}  // namespace

Text<30> LedgerLink::O_VERCPSRT(const AccountRequest& request) {
  if (!substitutions_) {
    substitutions_.emplace();
    // The multimap keeps equal keys in the order of insertion, so reading by ID makes the lowest
    // ID win when several rules fit.
    for (const Cps& rule : db_.Select<Cps>(Sql("SELECT * FROM CPS ORDER BY CPS.ID"))) {
      substitutions_->emplace(rule.CUENTA.str(), rule);
    }
  }
  for (auto [rule, end] = substitutions_->equal_range(Clip(request.account)); rule != end; ++rule) {
    if (Matches(rule->second, request)) return rule->second.CUENTA_NUEVA;
  }
  return request.account;
}

Text<20> LedgerLink::O_BUSCARTERCERO(std::string_view code, std::string_view service) {
  for (const std::string_view wanted : {service, std::string_view()}) {
    if (const Result<Ter>& found = third_parties_.Fetch(code, wanted)) return found->IDTERCERO;
  }
  return code;
}

}  // namespace kevo
