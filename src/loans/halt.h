#pragma once

#include <string_view>

#include "processes/common/procedure.h"

namespace kevo {

// How a loan policy stops on a failed statement: with the error text, `label` and the driver's
// message.
struct Halt {
  std::string_view label = " ";
  bool copies = true;   // The statement goes to the clipboard.
  bool quotes = false;  // The statement ends the message.
};

void HaltOnFailure(Session& session, const Status& status, const Sql& sql, const Halt& halt);

template <typename Row>
Selection<Row> SelectOrHalt(Procedure& procedure, const Sql& sql, const Halt& halt) {
  Selection<Row> rows = procedure.db().Select<Row>(sql);
  HaltOnFailure(procedure.session(), rows.status(), sql, halt);
  return rows;
}

}  // namespace kevo
