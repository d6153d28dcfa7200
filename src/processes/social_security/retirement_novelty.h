#pragma once

#include <optional>
#include <vector>

#include "processes/social_security/affiliation_journal.h"
#include "processes/social_security/alias_check.h"

namespace kevo {

// Reports retirements to social security, for the period closing and for the final settlement:
//
//   RetirementNovelty(procedure, NoveltyOptions::OfSettlement(), settings, parameters)
//       .SEG_SOC(employee, settlement);
class RetirementNovelty {
 public:
  RetirementNovelty(Procedure& procedure, const NoveltyOptions& options,
                    const NoveltySettings& settings, Pss parameters);

  // Retires the employee's affiliations, and writes the novelties of each one that no alias keeps.
  // It decides itself whether the settlement affects social security, INDAFECTSS included.
  void SEG_SOC(const Emp& employee, const Lqe& settlement);

 private:
  void TraceStart(const Emp& employee, const Lqe& settlement);
  const Cat* ReadSocialSecurityCalendar(Date date);
  void ReportMissingCalendar(Date date);
  Date FirstDay(const Emp& employee, const Cat& calendar);
  Selection<Ese> Affiliations(const Emp& employee);
  void RetireAffiliation(const Retirement& retirement, const Ese& affiliation);
  void novedad_ss(const Retirement& retirement, const Ese& affiliation);
  bool IsNew(const Nvs& novelty);
  void AddRetirementRow(Nvs novelty);
  void AddFollowingPeriods(const Retirement& retirement, const Ese& affiliation, const Nvs& first);
  template <typename Row>
  Selection<Row> Select(const Sql& sql);

  Procedure& procedure_;
  Database& db_;
  const NoveltyOptions options_;
  const NoveltySettings settings_;
  const Pss parameters_;
  AliasCheck aliases_;
  std::optional<AffiliationJournal> journal_;
  std::vector<Cat> calendar_;
};

}  // namespace kevo
