/*
 * Sends statements and passes each outcome, good or bad, to a virtual check: CheckSqlResult for
 * the plain ones, CheckStatement for those with a message of their own. Both end by default in
 * StopOnFailure, which picks the session's way of stopping. Procedures nest, and a count in the
 * session tells the outermost one from those started inside it.
 */
#include "processes/common/procedure.h"

namespace kevo {

Procedure::Procedure(Session& session, Clears clears)
    : session_(session),
      db_(session.db),
      glo_(session.glo),
      progress_(session),
      clears_(clears),
      failures_at_start_(session.db.failures()) {
  // Only the outermost procedure finds 0 here and resets what the session remembers of a run. One
  // started inside it finds 1 or more and leaves the kept entries known.
  if (session_.procedures_running++ == 0) {
    session_.loss_told = session_.loss_logged = false;
    session_.entries_kept.clear();
  }
  ClearProgress();
}

Procedure::~Procedure() {
  ClearProgress();
  // Must match the increment in the constructor, or no later procedure would count as the
  // outermost.
  --session_.procedures_running;
}

Decimal Procedure::Scalar(const Sql& sql) {
  const Result<Decimal> value = db_.Scalar(sql);
  CheckSqlResult(value.status(), sql);
  return *value;
}

int Procedure::WholeScalar(const Sql& sql) {
  const Result<int> value = db_.WholeScalar(sql);
  CheckSqlResult(value.status(), sql);
  return *value;
}

void Procedure::Execute(const Sql& sql) { CheckSqlResult(db_.Execute(sql).status(), sql); }

// The status carries its own statement, so the parameter serves only overrides.
void Procedure::CheckSqlResult(const Status& status, const Sql& /*sql*/) {
  StopOnFailure(status, Stops("{error} {detail}"));
}

Decimal Procedure::Scalar(const Sql& sql, const StopMessage& message) {
  const Result<Decimal> value = db_.Scalar(sql);
  CheckStatement(value.status(), sql, message);
  return *value;
}

int Procedure::WholeScalar(const Sql& sql, const StopMessage& message) {
  const Result<int> value = db_.WholeScalar(sql);
  CheckStatement(value.status(), sql, message);
  return *value;
}

void Procedure::Execute(const Sql& sql, const StopMessage& message) {
  CheckStatement(db_.Execute(sql).status(), sql, message);
}

void Procedure::CheckStatement(const Status& status, const Sql& /*sql*/,
                               const StopMessage& message) {
  StopOnFailure(status, message);
}

void Procedure::StopOnFailure(const Status& status, const StopMessage& message) {
  if (!status.failed()) return;
  const std::string text = message.TextFor(status);
  switch (message.manner()) {
    case StopMessage::kStop: return session_.Stop(text);
    case StopMessage::kCopyAndStop: return session_.CopyAndStop(status.statement(), text);
    case StopMessage::kLogAndStop: return session_.LogAndStop(status.statement(), text);
  }
}

void Procedure::ShowAndLogFailure(const Status& status) {
  if (!status.failed()) return;
  if (session_.interactive()) {
    StopOnFailure(status, CopiesAndStops("{error}  {detail} {statement}"));
  }
  Log(status.text(), "   ", status.detail(), " ", status.statement());
}

void Procedure::LogAndShowFailure(const Status& status) {
  if (!status.failed()) return;
  // The first argument is GLO:FILTRADO, where StopOnFailure passes the failed statement; here the
  // statement goes into the message instead.
  session_.LogAndStop(glo_.FILTRADO, Concat(" ERROR ", status.text(), " ", status.detail(), " ",
                                            status.statement()));
}

void Procedure::LogFailedWrite(const Status& status, std::string_view label) {
  if (status.failed()) Log("ERROR", status.text(), label, status.code());
}

// kBoth passes all three tests and clears both fields. kCount zeroes TREG and leaves without a
// redraw; kText keeps TREG, clears the name and redraws.
void Procedure::ClearProgress() {
  if (clears_ == Clears::kNothing) return;
  if (clears_ != Clears::kText) glo_.TREG = 0;
  if (clears_ == Clears::kCount) return;
  glo_.NMBEMP.clear();
  session_.Redraw();
}

}  // namespace kevo
