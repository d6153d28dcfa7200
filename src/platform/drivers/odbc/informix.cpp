#include "platform/drivers/dialect.h"
#include "platform/drivers/odbc/engine.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

// The catalogue keeps names in small letters, and Information_Schema is not always installed.
constexpr Dialect kDialect = {
    .columns_view =
        "(SELECT UPPER(t.tabname) AS TABLE_NAME, UPPER(c.colname) AS COLUMN_NAME"
        " FROM systables t, syscolumns c WHERE c.tabid = t.tabid) c",
    .takes_first = true};

// The server knows neither EXEC nor CALL outside its own routines.
std::string Translate(const Statement& statement) {
  std::string text = Rewrite(statement.text, kDialect);
  return CalledProcedure(text) ? CallEscape(text) : text;
}

// Statements go as they are, so it is the type of an amount that makes SUM add decimals.
std::string Definition(const Column& column) {
  switch (column.type) {
    case Column::kText: return Concat("LVARCHAR(", column.width, ") DEFAULT ''");
    case Column::kAmount: return "DECIMAL(22, 6) DEFAULT 0";
    case Column::kDate: return "DATE DEFAULT NULL";
    case Column::kRowNumber: return "SERIAL";
    default: return "INTEGER DEFAULT 0";
  }
}

// A trigger may not write to the table whose insert fires it, but a routine that it calls with its
// references may set the columns of the row being inserted.
std::vector<std::string> CopyRowNumber(const Table& table, const Column& copy) {
  const std::string name = Concat(table.name, "_", copy.name);
  const std::string routine = Concat(name, "_COPIA()");
  return {
      Concat("CREATE PROCEDURE ", routine, " REFERENCING NEW AS added FOR ", table.name,
             "; LET added.", copy.name, " = added.", table.row_number()->name, "; END PROCEDURE"),
      Concat("CREATE TRIGGER ", name, " INSERT ON ", table.name,
             " REFERENCING NEW AS added FOR EACH ROW WHEN (NVL(added.", copy.name,
             ", 0) = 0) (EXECUTE PROCEDURE ", routine, " WITH TRIGGER REFERENCES)")};
}

}  // namespace

const Engine kInformix = {
    .name = "Informix",
    .concatenation = "||",
    .settings = "SET LOCK MODE TO WAIT 300",
    .translate = Translate,
    .last_row_number = "SELECT DBINFO('sqlca.sqlerrd1') FROM systables WHERE tabid = 1",
    .table_names = "SELECT UPPER(tabname) FROM systables WHERE tabid > 99 AND tabtype = 'T'",
    .find_procedure = "SELECT 1 FROM sysprocedures WHERE UPPER(procname) = ?",
    .definition = Definition,
    .copy_row_number = CopyRowNumber};

}  // namespace kevo
