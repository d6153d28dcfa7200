#pragma once

// The run-register entry of one kind of change, declared as the list of which member of the changed
// row each field of the entry keeps. The entry is written, its row found and the row given back
// from the same list, so none of them can disagree about a field.

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/format.h"
#include "processes/common/run_register.h"

namespace kevo {

// The width of a Text; 0 for any other type.
template <typename T>
inline constexpr std::size_t kTextWidth = 0;
template <std::size_t N>
inline constexpr std::size_t kTextWidth<Text<N>> = N;

// Whether a field of type `To` holds every value of a member of type `From`, so that what the
// entry keeps is what the row held: a text at least as wide, a whole number with room for all its
// digits and its sign, a number of a type as wide.
template <typename From, typename To>
constexpr bool HoldsEveryValue() {
  if constexpr (std::is_same_v<From, To>) {
    return true;
  } else if constexpr (kTextWidth<From> > 0 && kTextWidth<To> > 0) {
    return kTextWidth<From> <= kTextWidth<To>;
  } else if constexpr (std::is_integral_v<From> && kTextWidth<To> > 0) {
    return std::numeric_limits<From>::digits10 + 2 <= kTextWidth<To>;
  } else if constexpr (std::is_integral_v<From> && std::is_arithmetic_v<To>) {
    return std::numeric_limits<From>::digits <= std::numeric_limits<To>::digits &&
           std::numeric_limits<From>::is_signed <= std::numeric_limits<To>::is_signed;
  } else {
    return false;
  }
}

// Copies a member to a field of another type and back: a number to its text, a whole count to an
// amount, an amount to its whole count.
template <typename From, typename To>
void CopyKept(const From& from, To& to) {
  if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
    to = Decimal(from).ToInt();
  } else if constexpr (std::is_assignable_v<To&, const From&>) {
    to = from;
  } else if constexpr (std::is_integral_v<To>) {
    to = ToInt(from);
  } else {
    to = Concat(from);
  }
}

// What the entry does with a member that it keeps.
enum class Kept {
  kNames,      // Finds the row again. Given back only to a row that is put back whole.
  kNotes,      // Says what the change was about. Likewise.
  kSaves,      // Given back by the undoing.
  kWholePart,  // Its whole part, cut towards zero, for the readers of the entry. Never given back.
};

// No value is cut on its way into the entry, or the undoing would give back the cut value. The one
// exception, NotesWholePart, says so beside the exact value.
template <typename Member, typename Field>
concept HasRoomFor = HoldsEveryValue<Member, Field>();

// An amount that a field of whole units could keep only without its fraction.
template <typename Member, typename Field>
concept TruncatesInto = std::is_floating_point_v<Member> && std::is_integral_v<Field>;

// How NotesWholePart keeps an amount: 12.5 as 12, and -12.5 as -12.
struct InWholeUnits {};

// A member of a row and the field of the entry that keeps it. Only a field with room for the
// member's every value can keep it, unless the member is an amount kept in whole units as well.
template <typename Member, typename Owner, typename Field, typename Part>
struct KeptMember {
  constexpr KeptMember(Member Owner::*member, Field Part::*field,
                       Kept kept) requires HasRoomFor<Member, Field>
      : member(member), field(field), kept(kept) {}
  constexpr KeptMember(Member Owner::*member, Field Part::*field,
                       InWholeUnits /*cut*/) requires TruncatesInto<Member, Field>
      : member(member), field(field), kept(Kept::kWholePart) {}

  Member Owner::*member;
  Field Part::*field;
  Kept kept;
};

// A value that the change replaces, which its undoing gives back.
template <typename Member, typename Owner, typename Field, typename Part>
requires HasRoomFor<Member, Field>
constexpr KeptMember<Member, Owner, Field, Part> Saves(Member Owner::*member, Field Part::*field) {
  return {member, field, Kept::kSaves};
}

// A member by which the undoing finds the row: the row it changes is the one whose members named
// so hold what the entry kept.
template <typename Member, typename Owner, typename Field, typename Part>
requires HasRoomFor<Member, Field>
constexpr KeptMember<Member, Owner, Field, Part> Names(Member Owner::*member, Field Part::*field) {
  return {member, field, Kept::kNames};
}

// A member that the entry notes beside the change.
template <typename Member, typename Owner, typename Field, typename Part>
requires HasRoomFor<Member, Field>
constexpr KeptMember<Member, Owner, Field, Part> Notes(Member Owner::*member, Field Part::*field) {
  return {member, field, Kept::kNotes};
}

// An amount whose whole part the entry notes too, in the field that its readers know it by. The map
// saves it exactly in another field, from which alone it is given back.
template <typename Owner, typename Part>
constexpr KeptMember<double, Owner, int, Part> NotesWholePart(double Owner::*member,
                                                              int Part::*field) {
  return {member, field, InWholeUnits{}};
}

// What a JournalMap holds of each member of a `Row`.
template <typename Row>
class JournalField {
 public:
  template <typename Member, typename Owner, typename Field, typename Part>
  explicit JournalField(KeptMember<Member, Owner, Field, Part> kept)
      : keep_(
            [kept](const Row& row, Pcid& entry) { CopyKept(row.*kept.member, entry.*kept.field); }),
        give_back_(
            [kept](const Pcid& entry, Row& row) { CopyKept(entry.*kept.field, row.*kept.member); }),
        kept_(kept.kept),
        column_(ColumnOf(kept.member)) {
    static_assert(std::is_base_of_v<Owner, Row> && std::is_base_of_v<Part, Pcid>);
  }

  // For a member that is kept in a way of its own, such as over two fields. Since it is no column,
  // it cannot name the row.
  JournalField(void (*keep)(const Row&, Pcid&), void (*give_back)(const Pcid&, Row&), Kept kept)
      : keep_(keep), give_back_(give_back), kept_(kept) {
    if (kept == Kept::kNames) std::abort();
  }

  void Keep(const Row& row, Pcid& entry) const { keep_(row, entry); }
  void GiveBack(const Pcid& entry, Row& row) const {
    if (kept_ != Kept::kWholePart) give_back_(entry, row);
  }
  Kept kept() const { return kept_; }

  // The column of Row's table that the member is; null for one kept in a way of its own.
  const Column* column() const { return column_; }

 private:
  // Every member of a row is a column, and the maps are made as the program starts, so one that is
  // not ends it there.
  template <typename Member, typename Owner>
  static const Column* ColumnOf(Member Owner::*member) {
    const Row row;
    const auto* start = reinterpret_cast<const char*>(static_cast<const Record*>(&row));
    const std::ptrdiff_t offset = reinterpret_cast<const char*>(&(row.*member)) - start;
    for (const Column& column : Row::table().columns) {
      if (column.offset == offset) return &column;
    }
    std::abort();
  }

  std::function<void(const Row&, Pcid&)> keep_;
  std::function<void(const Pcid&, Row&)> give_back_;
  Kept kept_;
  const Column* column_ = nullptr;
};

// How JournalMap::Undo goes about one entry, for a process that does more than give the row back.
template <typename Row>
struct Undoing {
  Sql only = {};                               // Narrows the rows found: " AND ...".
  std::optional<StopMessage> stops = {};       // On a failed lookup, instead of the process's way.
  std::function<void(const Sql&)> looks = {};  // Hears of the lookup before it is sent.
  std::function<void(const Row& row, const Row& restored, const Status& written)> gives_back = {};
};

// A tag and the members of a `Row` that its entries keep.
template <typename Row>
class JournalMap {
 public:
  template <typename... Fields>
  explicit JournalMap(std::string_view tag, const Fields&... fields)
      : tag_(tag), fields_{JournalField<Row>(fields)...} {}
  // Another tag for entries that keep the same members, and these besides.
  template <typename... Fields>
  JournalMap(std::string_view tag, const JournalMap& same_fields, const Fields&... more)
      : tag_(tag), fields_(same_fields.fields_) {
    (fields_.push_back(JournalField<Row>(more)), ...);
  }

  std::string_view tag() const { return tag_; }
  bool Tags(const Pcid& entry) const { return HasTag(entry, tag_); }

  // The entry for `row`, as the row is before its change. `about` may name what else the change
  // concerns.
  Pcid EntryFor(const Row& row, Pcid about = {}) const {
    about.CIERREDE = tag_;
    for (const JournalField<Row>& field : fields_) field.Keep(row, about);
    return about;
  }

  // `current` with the values that the change of `entry` replaced.
  Row Restored(Row current, const Pcid& entry) const {
    for (const JournalField<Row>& field : fields_) {
      if (field.kept() == Kept::kSaves) field.GiveBack(entry, current);
    }
    return current;
  }

  // The whole row that `entry` kept, for one that the change deleted or added.
  Row Rebuilt(const Pcid& entry) const {
    Row row;
    for (const JournalField<Row>& field : fields_) field.GiveBack(entry, row);
    return row;
  }

  // The condition on the rows that `entry` journalled: that their members that the map names hold
  // what it kept.
  Sql Key(const Pcid& entry) const;
  // Those rows.
  Sql Journalled(const Pcid& entry) const;

  // Gives back to the rows that `entry` journalled the values that its change replaced, with the
  // procedure's way of reporting a failed statement, or counts the entry as missed when it finds
  // none. False for an entry of another tag, which is passed over.
  bool Undo(RunRegister& run_register, const Pcid& entry, const Undoing<Row>& how = {}) const;
  // Deletes the rows that `entry` journalled as added. False for an entry of another tag.
  bool UndoAddition(RunRegister& run_register, const Pcid& entry) const;

 private:
  std::string_view tag_;
  std::vector<JournalField<Row>> fields_;
};

template <typename Row>
Sql JournalMap<Row>::Key(const Pcid& entry) const {
  const Table& table = Row::table();
  const Row named = Rebuilt(entry);
  Sql key;
  for (const JournalField<Row>& field : fields_) {
    if (field.kept() != Kept::kNames) continue;
    const Column& column = *field.column();
    const Identifier name = *Identifier::From(Concat(table.name, ".", column.name));
    key += key.empty() ? Sql("? = ?", name, column.Get(named))
                       : Sql(" AND ? = ?", name, column.Get(named));
  }
  // Like a member that is not a column, a map that names none is a mistake of its declaration,
  // which its process's first reversal shows.
  if (key.empty()) std::abort();
  return key;
}

template <typename Row>
Sql JournalMap<Row>::Journalled(const Pcid& entry) const {
  return Sql("SELECT * FROM ? WHERE ?", *Identifier::From(Row::table().name), Key(entry));
}

template <typename Row>
bool JournalMap<Row>::Undo(RunRegister& run_register, const Pcid& entry,
                           const Undoing<Row>& how) const {
  if (!Tags(entry)) return false;
  const Sql rows = Journalled(entry) + how.only;
  if (how.looks) how.looks(rows);
  Procedure& procedure = run_register.procedure();
  const Selection<Row> found =
      how.stops ? procedure.Select<Row>(rows, *how.stops) : procedure.Select<Row>(rows);
  for (const Row& row : found) {
    const Row restored = Restored(row, entry);
    const Status written = run_register.Restore(entry, row, restored);
    if (how.gives_back) how.gives_back(row, restored, written);
  }
  if (found.empty() && !found.failed()) run_register.Missed(entry, Concat(Key(entry) + how.only));
  return true;
}

// An added row that is gone already is no miss: a reversal that failed is run again, and the one
// before may have deleted it.
template <typename Row>
bool JournalMap<Row>::UndoAddition(RunRegister& run_register, const Pcid& entry) const {
  if (!Tags(entry)) return false;
  Procedure& procedure = run_register.procedure();
  for (const Row& row : procedure.Select<Row>(Journalled(entry))) {
    procedure.db().Delete(row).Unreported();
  }
  return true;
}

}  // namespace kevo
