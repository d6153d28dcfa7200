#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kevo {

// What an engine other than SQL Server needs in place of the forms that it lacks.
struct Dialect {
  // Stands for Information_Schema.Columns: a table of TABLE_NAME and COLUMN_NAME in capitals.
  std::string_view columns_view;
};

// Rewrites TOP n, DELETE without FROM, qualified columns in SET, "dbo." and the view of columns.
std::string Rewrite(std::string_view statement, const Dialect& dialect);

// The procedure that an EXEC or CALL names, in capitals and without its schema.
std::optional<std::string> CalledProcedure(std::string_view statement);

}  // namespace kevo
