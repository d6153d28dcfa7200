#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/data/cell.h"
#include "platform/data/status.h"

namespace kevo {

// The most columns that a table may have.
inline constexpr std::size_t kMostColumns = 128;

// What every row struct starts with.
struct Record {
  // By position, the columns that held NULL when the row was read. They read as blank, and are
  // written as NULL again for as long as they stay blank. The journal keeps these bits, so a
  // column is only ever added at the end of its table.
  std::bitset<kMostColumns> nulls;
};

struct Column {
  enum Type { kText, kAmount, kWhole, kDate, kRowNumber, kRowNumberCopy };

  Cell Get(const Record& row) const;
  // Converts as needed; text is cut to the width. Every cell read from a table Fits; a key to fetch
  // by may be cut on purpose.
  void Set(Record& row, const Cell& cell) const;
  // Whether the row can hold the cell as it is: a text no wider than the column, trailing blanks
  // aside; a number within the column's range, and whole where the column is; a date that is one.
  // What does not fit is never made to fit.
  bool Fits(const Cell& cell) const;
  // No failure when the cell Fits; otherwise "Valor no válido en COLUMN: value".
  Status CheckFits(const Cell& cell) const;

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

  // Appends a column at the next position. A row records the NULLs of kMostColumns at most, so one
  // more ends the program, which describes its tables as it starts.
  void Add(Column column);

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
