#pragma once

// The run-register entry of one kind of change, declared as the list of which member of the changed
// row each field of the entry keeps. The entry is written and undone from the same list, so the
// two can never disagree about a field.

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/format.h"
#include "processes/common/run_register.h"

namespace kevo {

// Copies a member to a field of another type and back: a number to its text, an amount to its
// whole count.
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

// A member of a row and the field of the entry that keeps it. `restored` is false for one that
// names the row or says what the change was about: only a row that is put back whole takes it
// again.
template <typename Member, typename Owner, typename Field, typename Part>
struct KeptMember {
  Member Owner::*member;
  Field Part::*field;
  bool restored;
};

// A value that the change replaces, which its undoing gives back.
template <typename Member, typename Owner, typename Field, typename Part>
constexpr KeptMember<Member, Owner, Field, Part> Saves(Member Owner::*member, Field Part::*field) {
  return {member, field, true};
}

// A member that names the row, or that the entry notes beside the change.
template <typename Member, typename Owner, typename Field, typename Part>
constexpr KeptMember<Member, Owner, Field, Part> Notes(Member Owner::*member, Field Part::*field) {
  return {member, field, false};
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
        restored_(kept.restored) {
    static_assert(std::is_base_of_v<Owner, Row> && std::is_base_of_v<Part, Pcid>);
  }

  // For a member that is kept in a way of its own, such as over two fields.
  JournalField(void (*keep)(const Row&, Pcid&), void (*give_back)(const Pcid&, Row&), bool restored)
      : keep_(keep), give_back_(give_back), restored_(restored) {}

  void Keep(const Row& row, Pcid& entry) const { keep_(row, entry); }
  void GiveBack(const Pcid& entry, Row& row) const { give_back_(entry, row); }
  bool restored() const { return restored_; }

 private:
  std::function<void(const Row&, Pcid&)> keep_;
  std::function<void(const Pcid&, Row&)> give_back_;
  bool restored_;
};

// A tag and the members of a `Row` that its entries keep.
template <typename Row>
class JournalMap {
 public:
  template <typename... Fields>
  explicit JournalMap(std::string_view tag, const Fields&... fields)
      : tag_(tag), fields_{JournalField<Row>(fields)...} {}
  // Another tag for entries that keep the same members.
  JournalMap(std::string_view tag, const JournalMap& same_fields)
      : tag_(tag), fields_(same_fields.fields_) {}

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
      if (field.restored()) field.GiveBack(entry, current);
    }
    return current;
  }

  // The whole row that `entry` kept, for one that the change deleted or added.
  Row Rebuilt(const Pcid& entry) const {
    Row row;
    for (const JournalField<Row>& field : fields_) field.GiveBack(entry, row);
    return row;
  }

 private:
  std::string_view tag_;
  std::vector<JournalField<Row>> fields_;
};

}  // namespace kevo
