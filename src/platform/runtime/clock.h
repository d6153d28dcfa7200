#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/date.h"

namespace kevo {

inline constexpr int kTicksPerDay = 8'640'000;

// A local date and time. `time` counts hundredths of a second since midnight, from 1.
struct Instant {
  Date date;
  int time = 1;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  Instant Now() const override;
};

// A time of day or a duration, in hundredths of a second, as hh.mm.ss.
std::string FormatTime(int time, std::string_view separator = ".");

}  // namespace kevo
