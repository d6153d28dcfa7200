/*
 * Turns a table's description into the statements that create it, leaving the words for each
 * column to the engine's callback.
 */
#include "platform/drivers/schema.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

std::string NameList(const Table& table, const std::vector<std::size_t>& positions) {
  std::string names;
  for (const std::size_t position : positions) {
    names += Concat(names.empty() ? "" : ", ", table.columns[position].name);
  }
  return Concat("(", names, ")");
}

}  // namespace

std::vector<std::string> CreateStatements(const Table& table, ColumnDefinition definition) {
  std::string create = Concat("CREATE TABLE ", table.name, " (\n");
  for (const Column& column : table.columns) {
    // The comma may follow the last column too, because the PRIMARY KEY clause comes after it.
    create += Concat("  ", column.name, " ", definition(column), ",\n");
  }
  std::vector<std::string> statements = {
      Concat(create, "  PRIMARY KEY ", NameList(table, table.key), "\n)")};
  for (const Table::Index& index : table.indexes) {
    // The list already holds the CREATE TABLE, so numbering starts at 1: table T gets TLLAVE1,
    // then TLLAVE2. Reordering the indexes renames them.
    statements.push_back(Concat("CREATE ", index.unique ? "UNIQUE " : "", "INDEX ", table.name,
                                "LLAVE", statements.size(), " ON ", table.name, " ",
                                NameList(table, index.columns)));
  }
  return statements;
}

}  // namespace kevo
