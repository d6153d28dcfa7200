/*
 * Makes keys of date and time that rise even when the clock stands still, and inserts rows under
 * them. InsertStamped takes a stamp from Next and tries the insert; after a clash JumpPastTaken
 * raises `last_` to the greatest time taken, so that the following Next starts beyond it. Since
 * `last_` is shared, instants rise across all the forms used with one object.
 */
#include "platform/data/stamps.h"

#include <algorithm>
#include <tuple>

#include "platform/runtime/format.h"

namespace kevo {
namespace {

// Only another connection that wins the race every single time could use these up.
constexpr int kMostAttempts = 1000;

std::string Spell(const StampPattern& pattern, int time) {
  return Concat(pattern.head, Digits(time, pattern.time_digits), pattern.tail);
}

}  // namespace

std::string Stamps::Next(const StampForm& form) {
  // With a last time of 500, a clock at 498 gives 501 and a clock at 700 gives 700. After a day's
  // last tick the stamp goes over to the next day, ahead of the clock if need be.
  last_ = last_.time < kTicksPerDay ? Instant{last_.date, last_.time + 1} : Instant{last_.date + 1};
  const Instant now = clock_.Now();
  if (std::tie(now.date, now.time) > std::tie(last_.date, last_.time)) last_ = now;
  return Spell(form(last_.date), last_.time);
}

Status Stamps::InsertStamped(const Table& table, std::string_view key, Record& row,
                             const StampForm& form, const std::function<void()>& on_clash,
                             const std::function<Result<bool>()>& insert) {
  const Column& column = *table.Find(key);
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    column.Set(row, ToCell(Next(form)));
    const Result<bool> inserted = insert();
    // Only a plain false, the key being taken, leads to another attempt.
    if (inserted.failed() || *inserted) return inserted.status();
    if (on_clash) on_clash();
    if (Status jumped = JumpPastTaken(table, column, form); jumped.failed()) return jumped;
  }
  return db_.Count({Status::kDuplicateKey, Concat("No hay llave libre en ", table.name)});
}

Status Stamps::JumpPastTaken(const Table& table, const Column& key, const StampForm& form) {
  const StampPattern pattern = form(last_.date);
  // Only stamps of a fixed width sort as their times do.
  const std::string least = pattern.time_digits == 8 ? Spell(pattern, last_.time) : pattern.head;
  const Identifier name = Identifier::From(key.name).value();
  // With head "A", eight digits, no tail and a last time of 1234, this reads the keys from
  // A00001234 up to, but not including, A99999999.
  const Selection<Wdum> taken = db_.Select<Wdum>(Sql("SELECT ? FROM ? WHERE ? >= ? AND ? < ?", name,
                                                     Identifier::From(table.name).value(), name,
                                                     least, name, pattern.head + "99999999"));
  for (const Wdum& row : taken) {
    std::string_view time = After(row.C1, pattern.head.size());
    // A key with another tail belongs to another form and does not compete.
    if (!time.ends_with(pattern.tail)) continue;
    time.remove_suffix(pattern.tail.size());
    // The clamp keeps a smaller time from taking `last_` back, and a greater one from passing the
    // end of the day, where Next changes the date.
    last_.time = std::clamp(ToInt(time), last_.time, kTicksPerDay);
  }
  return taken.status();
}

}  // namespace kevo
