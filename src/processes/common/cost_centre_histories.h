#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "processes/common/procedure.h"

namespace kevo {

// What a movement or a settlement line adds to a history.
struct Posting {
  Decimal quantity;
  Decimal hours;
  Decimal value;
};

struct HistoryOptions {
  // The grouping that shares a cost centre out among others; empty for none.
  Text<20> grouping = {};

  // The part of each amount that falls in the month of the period's end, as `days` out of a
  // positive `of`; the rest falls in the month of its start. Without it, all falls in the former.
  struct MonthSplit {
    Decimal days;
    Decimal of;
  };
  std::optional<MonthSplit> month_split = {};

  // Asked before a row of HCM is written, with the row as it is stored or, if `is_new`, just its
  // key. After a failure the row is left alone.
  std::function<Status(const Hcm& row, bool is_new)> journal_month = {};

  // Hears of each row that could not be written. Unless set, the procedure's CheckSqlResult does.
  std::function<void(const Status& failure, const Table& history)> report = {};
};

// The histories by cost centre and concept of the session's calendar period: HCC by period and HCM
// by calendar month. Postings are summed in memory, so that each row is written once.
class CostCentreHistories {
 public:
  CostCentreHistories(Procedure& procedure, HistoryOptions options)
      : procedure_(procedure), options_(std::move(options)) {}

  void PostCostCentreHistories(std::string_view cost_centre, std::string_view concept_code,
                               const Posting& posting);

  // Adds to the tables what has been posted since the last call.
  void Write();

 private:
  using ByConcept = std::map<Text<4>, Posting>;
  using ByCostCentre = std::map<Text<20>, ByConcept>;

  ByCostCentre Distribute(const ByCostCentre& posted);
  void AddPeriodCostCentreHistory(std::string_view cost_centre, std::string_view concept_code,
                                  const Posting& posting);
  void SplitMonthlyCostCentreHistory(std::string_view cost_centre, std::string_view concept_code,
                                     const Posting& posting);
  void AddMonthlyCostCentreHistory(Date month, std::string_view cost_centre,
                                   std::string_view concept_code, const Posting& posting);
  void Report(const Status& status, const Table& history);

  Procedure& procedure_;
  HistoryOptions options_;
  ByCostCentre posted_;
};

}  // namespace kevo
