#include "platform/drivers/odbc/odbc_statement.h"

#include <algorithm>
#include <vector>

#include "platform/drivers/odbc/utf16.h"
#include "platform/runtime/text.h"

namespace kevo {
namespace {

// A value where ODBC can read it until the statement has run.
//
// Everything but a date is sent as text, which the server converts to the type of the column that
// it meets. So one prepared statement serves whole numbers, amounts and NULL alike.
class Parameter {
 public:
  SQLRETURN Bind(SQLHSTMT statement, SQLUSMALLINT number, const Cell& value) {
    if (const auto* date = std::get_if<Date>(&value)) return BindDate(statement, number, *date);
    constexpr std::size_t kUsualSize = 4000;  // A size that changed would mean preparing again.
    text_ = ToUtf16(CellText(value));
    const auto bytes = static_cast<SQLLEN>(text_.size() * sizeof(char16_t));
    length_ = std::holds_alternative<Null>(value) ? SQL_NULL_DATA : bytes;
    return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                            std::max(text_.size(), kUsualSize), 0, text_.data(), bytes, &length_);
  }

 private:
  SQLRETURN BindDate(SQLHSTMT statement, SQLUSMALLINT number, Date date) {
    date_ = {static_cast<SQLSMALLINT>(date.year()), static_cast<SQLUSMALLINT>(date.month()),
             static_cast<SQLUSMALLINT>(date.day())};
    return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE,
                            SQL_DATE_LEN, 0, &date_, sizeof date_, nullptr);
  }

  std::u16string text_;
  SQL_DATE_STRUCT date_ = {};
  SQLLEN length_ = 0;
};

using CellReader = SQLRETURN (*)(SQLHSTMT statement, SQLUSMALLINT column, CellBuffer& cells);

template <typename Number, SQLSMALLINT kType>
SQLRETURN ReadNumber(SQLHSTMT statement, SQLUSMALLINT column, CellBuffer& cells) {
  Number number = 0;
  SQLLEN length = 0;
  const SQLRETURN result = SQLGetData(statement, column, kType, &number, sizeof number, &length);
  cells.Add(length == SQL_NULL_DATA ? Cell() : Cell(number));
  return result;
}

// As the driver spells it: a date that its struct cannot carry ('infinity', a year past 9999)
// would come out as another day. One that is no day stays a text, which no date column fits.
SQLRETURN ReadDate(SQLHSTMT statement, SQLUSMALLINT column, CellBuffer& cells) {
  char spelled[64] = {};
  SQLLEN length = 0;
  const SQLRETURN result =
      SQLGetData(statement, column, SQL_C_CHAR, spelled, sizeof spelled, &length);
  if (length == SQL_NULL_DATA) {
    cells.Add(Cell());
    return result;
  }
  const std::string_view text = Clip(spelled);
  const std::optional<Date> date = Date::FromIso(text);
  cells.Add(date ? ToCell(*date) : Cell(text));
  return result;
}

// A long text comes in pieces, each but the last with a warning.
SQLRETURN ReadText(SQLHSTMT statement, SQLUSMALLINT column, CellBuffer& cells) {
  std::u16string text;
  SQLLEN length = 0;
  SQLRETURN result = SQL_SUCCESS_WITH_INFO;
  while (result == SQL_SUCCESS_WITH_INFO) {
    char16_t piece[256] = {};
    result = SQLGetData(statement, column, SQL_C_WCHAR, piece, sizeof piece, &length);
    text += piece;
  }
  cells.Add(length == SQL_NULL_DATA ? Cell() : Cell(Clip(ToUtf8(text))));
  return result;
}

CellReader ReaderOf(SQLHSTMT statement, SQLUSMALLINT column) {
  SQLLEN type = SQL_UNKNOWN_TYPE;
  SQLColAttributeW(statement, column, SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &type);
  switch (type) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: return ReadNumber<std::int64_t, SQL_C_SBIGINT>;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return ReadNumber<double, SQL_C_DOUBLE>;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP: return ReadDate;
    default: return ReadText;
  }
}

SQLRETURN ReadRows(SQLHSTMT statement, Reply& reply) {
  std::vector<CellReader> readers;
  for (std::size_t column = 1; column <= reply.width; ++column) {
    readers.push_back(ReaderOf(statement, static_cast<SQLUSMALLINT>(column)));
  }
  SQLRETURN result = SQLFetch(statement);
  for (; SQL_SUCCEEDED(result); result = SQLFetch(statement)) {
    SQLUSMALLINT column = 0;
    for (const CellReader read : readers) {
      if (read(statement, ++column, reply.cells) == SQL_ERROR) return SQL_ERROR;
    }
  }
  return result;
}

}  // namespace

Status OdbcStatement::Prepare(std::string_view text) {
  return handle_.Check(SQLPrepareW(handle_, Wide(ToUtf16(text).data()), SQL_NTS));
}

Status OdbcStatement::Run(std::span<const Cell> values, Reply& reply) {
  Status status = Execute(values);
  if (status.ok()) status = ReadResults(reply);
  SQLFreeStmt(handle_, SQL_CLOSE);
  SQLFreeStmt(handle_, SQL_RESET_PARAMS);
  return status;
}

Status OdbcStatement::Execute(std::span<const Cell> values) {
  std::vector<Parameter> parameters(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const SQLRETURN bound =
        parameters[i].Bind(handle_, static_cast<SQLUSMALLINT>(i + 1), values[i]);
    if (!SQL_SUCCEEDED(bound)) return handle_.Check(bound);
  }
  return handle_.Check(SQLExecute(handle_));
}

// A procedure or a trigger may give several results, and its failure may be the last of them.
Status OdbcStatement::ReadResults(Reply& reply) {
  SQLRETURN more = SQL_SUCCESS;
  for (; SQL_SUCCEEDED(more); more = SQLMoreResults(handle_)) {
    if (Status read = ReadResult(reply); read.failed()) return read;
  }
  return handle_.Check(more);
}

Status OdbcStatement::ReadResult(Reply& reply) {
  SQLLEN changed = 0;
  if (SQL_SUCCEEDED(SQLRowCount(handle_, &changed)) && changed >= 0) reply.changed = changed;
  SQLSMALLINT width = 0;
  Status described = handle_.Check(SQLNumResultCols(handle_, &width));
  if (described.failed() || width == 0) return described;
  reply.cells = {};
  reply.width = static_cast<std::size_t>(width);
  return handle_.Check(ReadRows(handle_, reply));
}

}  // namespace kevo
