#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace kevo {

// The outcome of a data operation. "No such row" is an answer, not a failure.
class [[nodiscard]] Status {
 public:
  enum Code { kOk, kNotFound, kDuplicateKey, kError };

  Status() = default;
  Status(Code code, std::string detail) : code_(code), detail_(std::move(detail)) {}
  static Status NotFound() { return {kNotFound, ""}; }
  static Status Error(std::string detail) { return {kError, std::move(detail)}; }

  bool ok() const { return code_ == kOk; }
  bool failed() const { return code_ == kDuplicateKey || code_ == kError; }

  // The pieces that messages are made of; all empty, and the code 0, on success.
  int code() const { return code_; }
  std::string_view text() const;
  const std::string& detail() const { return detail_; }  // The driver's own message.
  const std::string& table() const { return table_; }
  const std::string& statement() const { return statement_; }
  // Text, table and detail in one line.
  std::string Describe() const {
    return std::string(text()) + (table_.empty() ? "" : " " + table_) + " " + detail_;
  }

  void Locate(std::string_view table, std::string statement) {
    table_ = table;
    statement_ = std::move(statement);
  }

  // Says that nothing is reported at this call. The database has counted a failure all the same.
  void Unreported() const {}

 private:
  Code code_ = kOk;
  std::string detail_;
  std::string table_;
  std::string statement_;
};

inline std::string_view Status::text() const {
  constexpr std::string_view kTexts[] = {"", "Registro no encontrado", "Llave duplicada",
                                         "Error de la base de datos"};
  return kTexts[code_];
}

// A value, or the reason why there is none. Without one it holds a blank value, so a caller for
// whom a missing row counts as cleared may simply read it.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result() = default;
  Result(T value) : value_(std::move(value)) {}
  Result(Status status) : status_(std::move(status)) {}

  explicit operator bool() const { return status_.ok(); }
  bool failed() const { return status_.failed(); }
  const Status& status() const { return status_; }

  T& operator*() & { return value_; }
  const T& operator*() const& { return value_; }
  T operator*() && { return std::move(value_); }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  Status status_;
  T value_{};
};

}  // namespace kevo
