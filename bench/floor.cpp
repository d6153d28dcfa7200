/*
 * Collects in changes.db the rows that differ between two database files, then times SQLite alone
 * writing them into a copy of the first. Both scripts grow over the same list of tables, and each
 * runs in a measured child process. The cost of the first script is dropped.
 */
#include "bench/floor.h"

#include <filesystem>

#include "platform/data/sql.h"
#include "platform/data/table.h"
#include "platform/drivers/sqlite/sqlite_connection.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

Cost MeasureScript(const std::string& file, const std::string& script) {
  return Measure([&] {
    SqliteConnection connection;
    Require(connection.Open(file, /*create=*/true));
    Require(connection.RunNative(script));
  });
}

}  // namespace

Cost MeasureFloor(const std::string& open, const std::string& closed) {
  std::string find =
      Concat("ATTACH ", FNSQLFMT(open), " AS was; ATTACH ", FNSQLFMT(closed), " AS now;");
  std::string write = "ATTACH 'changes.db' AS changes; BEGIN;";
  for (const Table* table : AllTables()) {
    const std::string_view name = table->name;
    std::string key;
    // ORDER BY takes column positions from one, so key parts 0 and 2 give "1,3".
    for (const std::size_t part : table->key) key += Concat(key.empty() ? "" : ",", part + 1);
    find += Concat("CREATE TABLE ", name, " AS SELECT * FROM (SELECT * FROM now.", name,
                   " EXCEPT SELECT * FROM was.", name, ") ORDER BY ", key, ";");
    write += Concat("INSERT OR REPLACE INTO main.", name, " SELECT * FROM changes.", name, ";");
  }
  MeasureScript("changes.db", find);
  // Throws if floor.db exists already.
  std::filesystem::copy_file(open, "floor.db");
  return MeasureScript("floor.db", write + "COMMIT");
}

}  // namespace kevo
