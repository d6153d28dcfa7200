/*
 * Turns a failed statement into a stop of the session, quoting or copying the statement if asked;
 * success changes nothing.
 */
#include "loans/halt.h"

namespace kevo {

void HaltOnFailure(Session& session, const Status& status, const Sql& sql, const Halt& halt) {
  if (!status.failed()) return;
  std::string message = Concat(status.text(), halt.label, status.detail());
  if (halt.quotes) message += Concat(" ", sql);
  halt.copies ? session.CopyAndStop(sql.ToString(), message) : session.Stop(message);
}

}  // namespace kevo
