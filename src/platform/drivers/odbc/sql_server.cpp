#include "platform/drivers/dialect.h"
#include "platform/drivers/odbc/engine.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

// Wider than this a text has no width of its own on the server.
constexpr std::size_t kWidestText = 4000;

// CALL is no T-SQL, and the escape serves both forms of the module's call.
std::string Translate(const Statement& statement) {
  if (CalledProcedure(statement.text)) return CallEscape(statement.text);
  if (statement.wants_row_number) return Concat(statement.text, "; SELECT SCOPE_IDENTITY()");
  if (!GivesRowNumber(statement)) return std::string(statement.text);
  // The setting holds for the session and for one table at a time. An insert that fails may end
  // the batch, so only the handler is sure to turn it off before the error goes on to the caller.
  const std::string allow = Concat("SET IDENTITY_INSERT ", statement.inserts_into->name);
  return Concat(allow, " ON; BEGIN TRY ", statement.text, "; END TRY BEGIN CATCH ", allow,
                " OFF; THROW; END CATCH; ", allow, " OFF");
}

// Statements go as they are, so it is the type of an amount that makes SUM add decimals.
std::string Definition(const Column& column) {
  switch (column.type) {
    case Column::kText:
      return Concat("NVARCHAR(",
                    column.width > kWidestText ? std::string("MAX") : Concat(column.width),
                    ") COLLATE Latin1_General_BIN2 DEFAULT ''");
    case Column::kAmount: return "DECIMAL(22, 6) DEFAULT 0";
    case Column::kDate: return "DATE DEFAULT NULL";
    case Column::kRowNumber: return "INTEGER IDENTITY";
    default: return "INTEGER DEFAULT 0";
  }
}

std::vector<std::string> CopyRowNumber(const Table& table, const Column& copy) {
  const std::string_view number = table.row_number()->name;
  return {Concat("CREATE TRIGGER ", table.name, "_", copy.name, " ON ", table.name,
                 " AFTER INSERT AS SET NOCOUNT ON; UPDATE ", table.name, " SET ", copy.name, " = ",
                 number, " WHERE ", number, " IN (SELECT ", number, " FROM inserted WHERE ISNULL(",
                 copy.name, ", 0) = 0)")};
}

}  // namespace

const Engine kSqlServer = {
    .name = "Microsoft SQL Server",
    .concatenation = "+",
    .settings = "SET LOCK_TIMEOUT 300000; SET XACT_ABORT OFF; SET NOCOUNT OFF",
    .translate = Translate,
    .table_names = "SELECT UPPER(name) FROM sys.tables WHERE is_ms_shipped = 0",
    .find_procedure = "SELECT 1 FROM sys.procedures WHERE UPPER(name) = ?",
    .find_mark = "SELECT 1 WHERE XACT_STATE() = 1",
    .try_lock =
        "DECLARE @taken INT; EXEC @taken = sp_getapplock ?, 'Exclusive', 'Session', 0;"
        " SELECT 1 WHERE @taken >= 0",
    .lock =
        "DECLARE @taken INT, @wait INT = @@LOCK_TIMEOUT;"
        " EXEC @taken = sp_getapplock ?, 'Exclusive', 'Session', @wait; SELECT 1 WHERE @taken >= 0",
    .lock_shared =
        "DECLARE @taken INT, @wait INT = @@LOCK_TIMEOUT;"
        " EXEC @taken = sp_getapplock ?, 'Shared', 'Session', @wait; SELECT 1 WHERE @taken >= 0",
    .lock_in_transaction =
        "DECLARE @taken INT, @wait INT = @@LOCK_TIMEOUT;"
        " EXEC @taken = sp_getapplock ?, 'Exclusive', 'Transaction', @wait;"
        " SELECT 1 WHERE @taken >= 0",
    .unlock = "EXEC sp_releaseapplock ?, 'Session'",
    .unlock_shared = "EXEC sp_releaseapplock ?, 'Session'",
    .definition = Definition,
    .copy_row_number = CopyRowNumber};

}  // namespace kevo
