#pragma once

#include <string_view>
#include <utility>

#include "platform/data/sql.h"
#include "platform/runtime/text.h"

namespace kevo {

// A call of a stored procedure: by EXEC where the engine setting says "MSSQL", otherwise by CALL.
class StoredCall {
 public:
  StoredCall(std::string_view engine, Identifier name)
      : by_exec_(SameWord(engine, "MSSQL")), name_(std::move(name)) {}

  bool by_exec() const { return by_exec_; }

  Sql WithoutArguments() const { return by_exec_ ? Sql("EXEC ?", name_) : Sql("CALL ?", name_); }
  // Under CALL, `gap` stands before the parenthesis.
  Sql With(const Sql& arguments, SqlText<0> gap = "") const {
    return WithoutArguments() +
           (by_exec_ ? Sql(" ?", arguments) : Sql("?(?)", Sql(gap), arguments));
  }

 private:
  bool by_exec_;
  Identifier name_;
};

}  // namespace kevo
