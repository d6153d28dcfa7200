#include "platform/runtime/clock.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/system.h"

namespace kevo {

Instant SystemClock::Now() const {
  using Ticks = std::chrono::duration<std::int64_t, std::centi>;
  const auto now = std::chrono::system_clock::now();
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const std::tm local = LocalTime(std::chrono::system_clock::to_time_t(second));
  const int seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
  const auto ticks = static_cast<int>(std::chrono::floor<Ticks>(now - second).count());
  return {Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), seconds * 100 + ticks + 1};
}

std::string FormatTime(int time, std::string_view separator) {
  const int seconds = std::max(time - 1, 0) / 100;
  return Concat(Digits(seconds / 3600, 2), separator, Digits(seconds / 60 % 60, 2), separator,
                Digits(seconds % 60, 2));
}

}  // namespace kevo
