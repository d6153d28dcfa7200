#pragma once

#include "processes/social_security/retirement_novelty.h"
#include "processes/vacations/vacation_process.h"

namespace kevo {

// The final settlements that accumulate in the period, which close with it.
class PeriodSettlements {
 public:
  static constexpr std::string_view kSettlementTag = "LQE";
  static constexpr std::string_view kFundTag = "CES";

  PeriodSettlements(VacationProcess& process, Pss social_security, const Pce& severance);

  // Closes those that end the employee's work or, where contracts are settled, an earlier contract.
  // The retirement is reported to social security and marked in the consolidated severance.
  void ACTUALIECELQE(const Emp& employee);

  // Closes those of any employee and payroll, if settlements are set up to retire nobody.
  void CloseRegimeChangeLiquidations();

  void ReverseLiquidationState(const Pcid& entry);
  void ReverseFundCode(const Pcid& entry);

 private:
  bool AccumulatesNow(const Lqe& settlement) const;
  bool Close(const Lqe& settlement);
  // Gives the consolidated severance the fund code of the settings, when `settlement` pays last
  // year's severance.
  void ACTUALICECES(const Lqe& settlement);
  bool PaysLastYearsSeverance(const Lqe& settlement);

  VacationProcess& process_;
  Database& db_;
  RunRegister& register_;
  const VacationSettings& settings_;
  const Date consolidation_;
  RetirementNovelty novelty_;
};

}  // namespace kevo
