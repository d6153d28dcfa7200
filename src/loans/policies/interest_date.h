#pragma once

#include <vector>

#include "platform/data/row_cache.h"
#include "processes/common/procedure.h"

namespace kevo {

// The day up to which the interest paid in this period counts. That is the period's end, unless the
// employee has paid it ahead for a vacation.
class InterestDate {
 public:
  explicit InterestDate(Procedure& procedure);

  // The employee is one of the payroll being closed.
  Date Of(const Msp& loan, const Emp& employee);

 private:
  // These three give no date where the vacation decides nothing.
  Date InterestDateFromVacation(const Msp& loan, const Emp& employee);
  Date LatestReturn(const Emp& employee);
  Date SnapVacationToPeriods(Date return_day);

  bool FollowsVacations(const Msp& loan);
  const Cpr* FindPeriodOfDate(Date day);
  void RefreshPeriod();

  Procedure& procedure_;
  Session& session_;
  RowCache<Cmp> loan_classes_;
  RowCache<Cpt> concepts_;
  RowCache<Cnm> payroll_classes_;
  std::vector<Cpr> calendar_;  // Read when first needed.
};

}  // namespace kevo
