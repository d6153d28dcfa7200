#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/data/database.h"
#include "platform/runtime/clock.h"

namespace kevo {

// How a time-stamp key is spelled on one day: head, the time in at least `time_digits`, tail.
struct StampPattern {
  std::string head;
  std::size_t time_digits = 8;
  std::string tail = {};
};
using StampForm = std::function<StampPattern(Date day)>;

// The usual form: YYYYMMDD and the time in eight digits.
inline StampPattern DateAndTime(Date day) { return {day.Compact()}; }

// Keys made of the date and the time of day. They rise strictly and never wait for the clock: the
// next stamp is the clock or the last stamp plus one, whichever is greater.
class Stamps {
 public:
  Stamps(Database& db, const Clock& clock) : db_(db), clock_(clock) {}

  std::string Next(const StampForm& form);

  // Inserts `row` with a fresh stamp in its column `key`. After a clash it jumps past the greatest
  // stamp taken and tries again; any other failure is final. `on_clash` hears of each clash.
  template <typename Row>
  Status Insert(Row& row, std::string_view key, const StampForm& form,
                const std::function<void()>& on_clash = {}) {
    return InsertStamped(Row::table(), key, row, form, on_clash,
                         [&] { return db_.InsertIfAbsent(row); });
  }

 private:
  Status InsertStamped(const Table& table, std::string_view key, Record& row, const StampForm& form,
                       const std::function<void()>& on_clash,
                       const std::function<Result<bool>()>& insert);
  Status JumpPastTaken(const Table& table, const Column& key, const StampForm& form);

  Database& db_;
  const Clock& clock_;
  Instant last_ = {};
};

}  // namespace kevo
