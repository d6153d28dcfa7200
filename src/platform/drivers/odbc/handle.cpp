/*
 * Owns an ODBC handle and turns the return code of a call made with it into a Status. Check
 * gathers the diagnostic records that the handle holds, so it has to run before the next call on
 * that handle replaces them.
 */
#include "platform/drivers/odbc/handle.h"

#include <algorithm>
#include <optional>

#include "platform/drivers/odbc/utf16.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

// Wide() reinterprets char16_t buffers as SQLWCHAR, which would garble texts if the sizes
// differed.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

struct Diagnostic {
  std::string state;
  SQLINTEGER number = 0;  // The engine's own.
  std::string message;
};

std::optional<Diagnostic> ReadDiagnostic(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record) {
  char16_t state[SQL_SQLSTATE_SIZE + 1] = {};
  char16_t message[2048] = {};
  SQLINTEGER number = 0;
  SQLSMALLINT length = 0;
  const SQLRETURN result = SQLGetDiagRecW(type, handle, record, Wide(state), &number, Wide(message),
                                          std::size(message) - 1, &length);
  if (!SQL_SUCCEEDED(result)) return std::nullopt;
  return Diagnostic{ToUtf8(state), number, ToUtf8(message)};
}

// SQL Server and Informix give all broken constraints one state, and tell them apart by number.
bool IsDuplicateKey(const Diagnostic& diagnostic) {
  // State 23505 is enough by itself, while 23000 with a number outside this list stays a plain
  // error.
  constexpr SQLINTEGER kNumbers[] = {2601, 2627, -239, -268};
  return diagnostic.state == "23505" ||
         (diagnostic.state == "23000" && std::ranges::count(kNumbers, diagnostic.number) > 0);
}

}  // namespace

Handle::Handle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
  if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) handle_ = SQL_NULL_HANDLE;
  if (type != SQL_HANDLE_ENV) return;
  // ODBC wants the version declared before a connection is allocated from the environment.
  SQLSetEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, Attribute(SQL_OV_ODBC3), 0);
}

Handle::~Handle() {
  if (handle_ != SQL_NULL_HANDLE) SQLFreeHandle(type_, handle_);
}

Status Handle::Check(SQLRETURN result) const {
  if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA) return {};
  Status::Code code = Status::kError;
  std::string detail;
  // Records count from 1 until none is left. A duplicate key in any of them decides the code,
  // whatever its position.
  for (SQLSMALLINT record = 1; const auto found = ReadDiagnostic(type_, handle_, record);
       ++record) {
    if (IsDuplicateKey(*found)) code = Status::kDuplicateKey;
    detail += Concat(detail.empty() ? "[" : " [", found->state, "] ", found->message);
  }
  std::ranges::replace(detail, '\n', ' ');  // It has to fit one line of the run log.
  return {code, detail.empty() ? "ODBC falló sin dar la razón" : std::string(Clip(detail))};
}

}  // namespace kevo
