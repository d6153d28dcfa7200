#pragma once

// The row struct of every table in tables/*.def. A row starts out blank.

#include "platform/data/table.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace kevo {

// Rows have up to a hundred members, so their special members are compiled once, in tables.cpp.
#define KEVO_DECLARE_VALUE_TYPE(Struct) \
  Struct();                             \
  Struct(const Struct&);                \
  Struct(Struct&&) noexcept;            \
  Struct& operator=(const Struct&);     \
  Struct& operator=(Struct&&) noexcept; \
  ~Struct();

// clang-format off
#define GROUP(Struct, accessor)                      \
  struct Struct {                                    \
    KEVO_DECLARE_VALUE_TYPE(Struct)                  \
    Struct& accessor() { return *this; }             \
    const Struct& accessor() const { return *this; }
#define END_GROUP };
#define TABLE(Struct, name, ...)    \
  struct Struct : __VA_ARGS__ {     \
    KEVO_DECLARE_VALUE_TYPE(Struct) \
    static const Table& table();
#define END_TABLE };
#define CHARS(name, width) Text<width> name;
#define AMOUNT(name) double name = 0;
#define WHOLE(name) int name = 0;
#define DAY(name) Date name;
#define ROW_NUMBER(name) int name = 0;
#define ROW_NUMBER_COPY(name) int name = 0;
#define KEY(...)
#define UNIQUE(...)
#define INDEX(...)
// clang-format on
#include "platform/data/tables/all.def"

#undef KEVO_DECLARE_VALUE_TYPE

// Not a table of the database: the first columns of a count, a sum or a short list, as text.
struct Wdum : Record {
  static const Table& table();

  Text<1000> C1;
  Text<1000> C2;
  Text<1000> C3;
};

}  // namespace kevo
