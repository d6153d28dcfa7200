/*
 * Fills the fields of a wording with the values of a failure, in one pass from left to right.
 */
#include "processes/common/stop_message.h"

#include "platform/runtime/format.h"

namespace kevo {

std::string StopMessage::TextFor(const Status& failure) const {
  // Must keep the order of kFields, as the position that FieldAt finds there picks the value.
  const std::array<std::string, kFields.size()> values = {Concat(failure.text()),
                                                          Concat(failure.code()), failure.table(),
                                                          failure.detail(), failure.statement()};
  std::string text;
  std::string_view rest = wording_;
  for (std::size_t start; (start = rest.find('{')) != std::string_view::npos;) {
    // This always finds a field, since the constructor lets no other opening brace through.
    const std::size_t field = FieldAt(rest.substr(start));
    text += Concat(rest.substr(0, start), values[field]);
    rest.remove_prefix(start + kFields[field].size());
  }
  return Concat(text, rest);
}

}  // namespace kevo
