/*
 * Turns a database name into an open Database, either an existing one whose tables are checked or
 * a new one whose tables are created. Both public functions go through Connect, which picks the
 * driver, reads the table names and registers the voucher procedure; they differ in what they then
 * demand of those names. A failure carries a Spanish sentence that names the database only by its
 * shown form.
 */
#include "host/embedding/connection.h"

#include <algorithm>

#include "accounting/financial/voucher_procedure.h"
#include "platform/drivers/odbc/odbc_driver.h"
#include "platform/drivers/odbc/passwords.h"
#include "platform/drivers/sqlite/sqlite_driver.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text_file.h"

namespace kevo {
namespace {

struct Connection {
  std::unique_ptr<Database> db;
  std::vector<std::string> tables;
};

Status Refusal(const DatabaseName& name, std::string_view reason, std::string_view detail = "") {
  return Status::Error(Concat("La base de datos ", name.shown(), " ", reason, detail));
}

Result<Connection> Connect(const DatabaseName& name, IfMissing if_missing) {
  // The name of a file is shown in every message, and names the log.
  if (HidePasswords(name.shown(), name.shown()) != name.shown()) {
    // The sentence leaves the name out, because at this point it is known to hold a password.
    return Status::Error("Una cadena de conexión debe empezar por odbc:");
  }
  // An absolute path is never one of the names that SQLite gives a meaning of its own.
  std::error_code ignored;
  // With an error code this overload does not throw. For an ODBC name the path is computed too,
  // but not used.
  const std::filesystem::path file = std::filesystem::absolute(LocalPath(name.shown()), ignored);
  if (name.is_file() && if_missing == IfMissing::kFail && !FileExists(file)) {
    return Refusal(name, "no existe");
  }
  Result<std::unique_ptr<Driver>> driver =
      name.is_file() ? OpenSqlite(file, if_missing) : OpenOdbc(name.connection_string());
  if (!driver) return Refusal(name, "no se puede abrir: ", driver.status().detail());

  // The driver must be asked before it is moved into the Database below.
  Result<std::vector<std::string>> tables = (*driver)->TableNames();
  if (!tables) return Refusal(name, "no se puede leer: ", tables.status().detail());
  // Static, so that it outlives the databases whose procedure was registered with it.
  static const SystemClock kClock;
  auto db = std::make_unique<Database>(std::move(*driver));
  RegisterVoucherProcedure(*db, kClock);
  return Connection{std::move(db), std::move(*tables)};
}

}  // namespace

void HideConnectionPasswords(std::span<char> text) { OverwritePasswords(text); }

Result<std::unique_ptr<Database>> OpenDatabase(const DatabaseName& name) {
  Result<Connection> connection = Connect(name, IfMissing::kFail);
  if (!connection) return connection.status();
  for (const Table* table : AllTables()) {
    if (std::ranges::find(connection->tables, table->name) != connection->tables.end()) continue;
    // Asked only once a table is missing from the list, to tell a table that does not exist from
    // one that this user may not read.
    const Result<std::vector<std::string>> unreadable =
        connection->db->driver().UnreadableTableNames();
    if (!unreadable) return Refusal(name, "no se puede leer: ", unreadable.status().detail());
    const bool exists = std::ranges::find(*unreadable, table->name) != unreadable->end();
    return Refusal(name, exists ? "no deja leer la tabla " : "no tiene la tabla ", table->name);
  }
  return std::move(connection->db);
}

Result<std::unique_ptr<Database>> CreateDatabase(const DatabaseName& name) {
  Result<Connection> connection = Connect(name, IfMissing::kCreate);
  if (!connection) return connection.status();
  if (!connection->tables.empty()) {
    // Keeps the sentence of Refusal but changes the code, by which a caller tells existing tables
    // from other failures.
    return Status(Status::kDuplicateKey, Refusal(name, "ya tiene tablas").detail());
  }
  const Status created = connection->db->CreateTables();
  if (created.failed()) return Refusal(name, "no se pudo crear: ", created.detail());
  return std::move(connection->db);
}

}  // namespace kevo
