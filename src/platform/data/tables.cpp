/*
 * Turns the declarations in all.def into table descriptions. The list is included three times,
 * with GROUP and TABLE meaning something else each time: first functions that describe a struct,
 * then the struct's special members and its table(), and last the entries of AllTables. Described
 * runs the first kind over a sample row, and a Describer collects columns, key and indexes on the
 * way. Each description is built at the first call of table() and shared from then on.
 */
#include "platform/data/tables.h"

#include <algorithm>
#include <cstdlib>

namespace kevo {
namespace {

// Describes a table by looking at where the members of one sample row lie.
class Describer {
 public:
  Describer(std::string_view name, const Record& sample) : sample_(sample) { table_.name = name; }

  void Add(std::string_view name, Column::Type type, const void* member, std::size_t width = 0) {
    // Measured from the row's Record, the same base to which At adds the offset.
    const auto offset = static_cast<const char*>(member) - reinterpret_cast<const char*>(&sample_);
    // Comes before the Add, while the number of columns is still the position that this one will
    // get. A KEY further down replaces this key.
    if (type == Column::kRowNumber) table_.key = {table_.columns.size()};
    table_.Add({.name = name, .type = type, .width = width, .offset = offset});
  }
  void SetKey(std::string_view names) { table_.key = Positions(names); }
  void AddIndex(std::string_view names, bool unique) {
    table_.indexes.push_back({Positions(names), unique});
  }
  Table Finish() { return std::move(table_); }

 private:
  // `names` is a declaration's own text, "A, B, C". A wrong one ends the first test that runs.
  std::vector<std::size_t> Positions(std::string_view names) const {
    // "A, B" gives the names at 0 and 3. Only columns already added are found, so a KEY or INDEX
    // must follow them, and its names need the blank after the comma: "A,B" would be looked up as
    // one name and abort.
    std::vector<std::size_t> positions;
    for (std::size_t at = 0; at < names.size();) {
      const std::size_t end = std::min(names.find(", ", at), names.size());
      const Column* column = table_.Find(names.substr(at, end - at));
      if (column == nullptr) std::abort();
      positions.push_back(column->position);
      at = end + 2;
    }
    return positions;
  }

  const Record& sample_;
  Table table_;
};

// Lets Record be named among a table's bases, although it has no column to add.
void Describe(Describer& /*table*/, const Record& /*row*/) {}

template <typename... Bases, typename Row>
void DescribeBases(Describer& table, const Row& row);

// clang-format off
#define GROUP(Struct, accessor) void Describe(Describer& table, const Struct& row) {
#define END_GROUP }
// The bases are described first, in the order listed, and the struct's own columns follow. That
// order fixes the positions, so a column added to a shared base shifts those after it in every
// table built on it.
#define TABLE(Struct, name, ...) \
  void Describe(Describer& table, const Struct& row) { DescribeBases<__VA_ARGS__>(table, row);
#define END_TABLE }
// The member's name is also the column's name, so renaming a member changes the SQL.
#define CHARS(name, width) table.Add(#name, Column::kText, &row.name, width);
#define AMOUNT(name) table.Add(#name, Column::kAmount, &row.name);
#define WHOLE(name) table.Add(#name, Column::kWhole, &row.name);
#define DAY(name) table.Add(#name, Column::kDate, &row.name);
#define ROW_NUMBER(name) table.Add(#name, Column::kRowNumber, &row.name);
#define ROW_NUMBER_COPY(name) table.Add(#name, Column::kRowNumberCopy, &row.name);
#define KEY(...) table.SetKey(#__VA_ARGS__);
#define UNIQUE(...) table.AddIndex(#__VA_ARGS__, true);
#define INDEX(...) table.AddIndex(#__VA_ARGS__, false);
// clang-format on
#include "platform/data/tables/all.def"

// Described by hand, to give a row type to selects of up to three expressions: the search for
// taken stamps reads its keys from C1. ReadRow drops further cells.
void Describe(Describer& table, const Wdum& row) {
  table.Add("C1", Column::kText, &row.C1, 1000);
  table.Add("C2", Column::kText, &row.C2, 1000);
  table.Add("C3", Column::kText, &row.C3, 1000);
}

template <typename... Bases, typename Row>
void DescribeBases(Describer& table, const Row& row) {
  (Describe(table, static_cast<const Bases&>(row)), ...);
}

template <typename Row>
Table Described(std::string_view name) {
  // Only the addresses within the sample count, not its values. The Describer refers to it, so it
  // has to outlive the description.
  const Row sample;
  Describer table(name, sample);
  Describe(table, sample);
  return table.Finish();
}

}  // namespace

// A noexcept move lets a growing vector of rows move them instead of copying.
#define KEVO_DEFINE_VALUE_TYPE(Struct)                    \
  Struct::Struct() = default;                             \
  Struct::Struct(const Struct&) = default;                \
  Struct::Struct(Struct&&) noexcept = default;            \
  Struct& Struct::operator=(const Struct&) = default;     \
  Struct& Struct::operator=(Struct&&) noexcept = default; \
  Struct::~Struct() = default;

#define GROUP(Struct, accessor) KEVO_DEFINE_VALUE_TYPE(Struct)
// A static local is built once, even when threads race for it, and keeps its address, so pointers
// to it may be stored.
#define TABLE(Struct, name, ...)                        \
  KEVO_DEFINE_VALUE_TYPE(Struct)                        \
  const Table& Struct::table() {                        \
    static const Table table = Described<Struct>(name); \
    return table;                                       \
  }
#include "platform/data/tables/all.def"

const Table& Wdum::table() {
  static const Table table = Described<Wdum>("WDUM");
  return table;
}

const std::vector<const Table*>& AllTables() {
  // The first call describes every table listed, so one wrong name in a KEY or INDEX aborts here.
  // Groups add no entry, and WDUM is not among them.
  static const std::vector<const Table*> tables = {
#define GROUP(Struct, accessor)
#define TABLE(Struct, name, ...) &Struct::table(),
#include "platform/data/tables/all.def"
  };
  return tables;
}

}  // namespace kevo
