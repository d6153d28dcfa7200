#pragma once

// The ways in which a random company may differ from the sample.

#include <string_view>
#include <vector>

namespace kevo {

struct SettingValues {
  std::string_view name;
  std::vector<std::string_view> values;
};

// A row of `table` may be given one of the assignments, which are SQLite's SET clauses.
struct Variation {
  std::string_view table;
  std::vector<std::string_view> assignments;
};

extern const std::vector<SettingValues> kSettingValues;
extern const std::vector<std::string_view> kTraceSwitches;
// For the company's rows, once.
extern const std::vector<Variation> kStartingStates;
// Before each period, over what earlier closings have left.
extern const std::vector<Variation> kChangesBetweenPeriods;
// For each period's movements.
extern const std::vector<std::string_view> kOddMovements;
// After any of these a closing may be refused.
extern const std::vector<Variation> kDamage;

}  // namespace kevo
