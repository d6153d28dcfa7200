#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/data/table.h"

namespace kevo {

// What an engine other than SQL Server needs in place of the forms that it lacks.
struct Dialect {
  // What goes around the argument of a function that would otherwise give another result.
  struct Wrapping {
    std::string_view function;
    std::string_view before;
    std::string_view after;
  };

  // Stands for Information_Schema.Columns: a table of TABLE_NAME and COLUMN_NAME in capitals.
  std::string_view columns_view;
  std::span<const Wrapping> wrappings = {};
  // The engine sorts NULL after every value unless it is told otherwise.
  bool sorts_null_last = false;
  // The engine takes the first rows by FIRST n where TOP n stands, not by LIMIT n at the end.
  bool takes_first = false;
};

// Rewrites TOP n, DELETE without FROM, qualified columns in SET, EXEC, "dbo." and the view of
// columns, and whatever else `dialect` asks for.
std::string Rewrite(std::string_view statement, const Dialect& dialect);

// The procedure that an EXEC or CALL names, in capitals and without its schema.
std::optional<std::string> CalledProcedure(std::string_view statement);

// An EXEC or CALL as the ODBC escape "{call name(arguments)}", which each ODBC driver turns into
// its server's own call.
std::string CallEscape(std::string_view statement);

// Whether `statement` is an INSERT, UPDATE or DELETE that names none of `tables`.
bool WritesApartFrom(std::string_view statement, std::span<const Table* const> tables);

}  // namespace kevo
