#pragma once

#include <functional>
#include <string_view>

#include "platform/data/status.h"

namespace kevo {

struct Cost {
  double seconds = 0;
  double peak_megabytes = 0;
};

// Runs `work` in a process of its own, so that the peak memory is its alone. The benchmark ends
// when that process fails.
Cost Measure(const std::function<void()>& work);

// Ends the process unless all is well.
void Require(bool condition, std::string_view what);
inline void Require(const Status& status) { Require(status.ok(), status.Describe()); }

}  // namespace kevo
