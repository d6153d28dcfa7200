#pragma once

#ifdef _WIN32
#include <windows.h>  // The ODBC headers rely on it there.
#endif
#include <sql.h>
#include <sqlext.h>

#include <string>

#include "platform/data/status.h"

namespace kevo {

// An ODBC environment, connection or statement, which is freed with this object.
class Handle {
 public:
  // If it cannot be allocated, every call made with it fails.
  explicit Handle(SQLSMALLINT type, SQLHANDLE parent = SQL_NULL_HANDLE);
  ~Handle();
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator SQLHANDLE() const { return handle_; }

  // The outcome of the call just made with this handle. Finding no rows is success.
  Status Check(SQLRETURN result) const;

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// How ODBC takes a text, and an attribute that is a number.
inline SQLWCHAR* Wide(char16_t* text) { return reinterpret_cast<SQLWCHAR*>(text); }
inline SQLPOINTER Attribute(SQLULEN number) { return reinterpret_cast<SQLPOINTER>(number); }

}  // namespace kevo
