#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/data/cell.h"

namespace kevo {

// What every row struct starts with.
struct Record {
  // By position, the columns that held NULL when the row was read. They read as blank, and are
  // written as NULL again for as long as they stay blank.
  std::bitset<128> nulls;
};

struct Column {
  enum Type { kText, kAmount, kWhole, kDate, kRowNumber, kRowNumberCopy };

  Cell Get(const Record& row) const;
  // Converts as needed; text is cut to the width. The cell is one that the column Accepts.
  void Set(Record& row, const Cell& cell) const;
  // False for what a row cannot hold: an impossible date, a number out of range or not a number.
  bool Accepts(const Cell& cell) const;

  std::string_view name;
  Type type = kText;
  std::size_t width = 0;      // Of a text, in characters.
  std::size_t position = 0;   // Among the table's columns.
  std::ptrdiff_t offset = 0;  // Of the member, from the row's Record.
};

// The description of a table, from which its statements are made.
struct Table {
  struct Index {
    std::vector<std::size_t> columns;
    bool unique = false;
  };

  // Null when there is none. Letter case does not matter.
  const Column* Find(std::string_view column) const;
  const Column* row_number() const;
  // The table with only these of its columns and no key, for a long pass that reads few of them.
  Table Narrowed(std::initializer_list<std::string_view> names) const;

  std::string_view name;
  std::vector<Column> columns;
  std::vector<std::size_t> key;
  std::vector<Index> indexes;
};

const std::vector<const Table*>& AllTables();

}  // namespace kevo
