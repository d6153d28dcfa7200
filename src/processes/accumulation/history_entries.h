#pragma once

// The run-register entries that keep whole rows of the cost-centre histories: as the run found
// them, for its reversal to put back, and as it left them, for the reversal to tell what others
// have added since.

#include <functional>
#include <string>
#include <string_view>

#include "processes/common/journal_map.h"

namespace kevo {

extern const JournalMap<Hcc> kPeriodHistory;
extern const JournalMap<Hcm> kMonthlyHistory;
extern const JournalMap<Hcc> kPeriodHistoryLeft;
extern const JournalMap<Hcm> kMonthlyHistoryLeft;

// What is amiss with the one entry of `entries` tagged `heading`, which counts those that `counted`
// picks and that `what` names; empty when nothing is. Tags are read as letters, whatever their
// case.
std::string HeadingFlaw(const Selection<Pcid>& entries, std::string_view heading,
                        const std::function<bool(const Pcid&)>& counted, std::string_view what);

}  // namespace kevo
