#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/data/status.h"

namespace kevo {

// How a procedure stops on a failure. In `wording`, {error}, {code}, {table}, {detail} and
// {statement} stand for those of the failure; anything else in braces does not compile.
//
//   Select<Lib>(plan, CopiesAndStops("{error} LIB {detail}"))
class StopMessage {
 public:
  // Each is the method of Session with that name. What is copied is the statement.
  enum Manner { kStop, kCopyAndStop, kLogAndStop };

  consteval StopMessage(Manner manner, std::string_view wording)
      : manner_(manner), wording_(wording) {
    for (std::size_t at = 0; at < wording.size(); ++at) {
      if (wording[at] == '{' && FieldAt(wording.substr(at)) == kFields.size())
        throw "no such field";
    }
  }

  Manner manner() const { return manner_; }
  std::string TextFor(const Status& failure) const;

 private:
  static constexpr std::array<std::string_view, 5> kFields = {"{error}", "{code}", "{table}",
                                                              "{detail}", "{statement}"};

  // The position in kFields of the one that `text` begins with; their number if none.
  static constexpr std::size_t FieldAt(std::string_view text) {
    const auto begins_text = [text](std::string_view field) { return text.starts_with(field); };
    return static_cast<std::size_t>(std::ranges::find_if(kFields, begins_text) - kFields.begin());
  }

  Manner manner_;
  std::string_view wording_;
};

consteval StopMessage Stops(std::string_view wording) { return {StopMessage::kStop, wording}; }
consteval StopMessage CopiesAndStops(std::string_view wording) {
  return {StopMessage::kCopyAndStop, wording};
}
consteval StopMessage LogsAndStops(std::string_view wording) {
  return {StopMessage::kLogAndStop, wording};
}

// The messages that several procedures share.
inline constexpr StopMessage kShowsStatement = CopiesAndStops("{error} {detail} {statement}");
inline constexpr StopMessage kLogsStatement = LogsAndStops("{error}   {detail} {statement}");
inline constexpr StopMessage kShowsErrorCode = CopiesAndStops("{error}  {code}");

}  // namespace kevo
