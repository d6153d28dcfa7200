#include "processes/common/procedure.h"

namespace kevo {

Procedure::Procedure(Session& session, Clears clears)
    : session_(session),
      db_(session.db),
      glo_(session.glo),
      progress_(session),
      clears_(clears),
      failures_at_start_(session.db.failures()) {
  ClearProgress();
}

Procedure::~Procedure() { ClearProgress(); }

Decimal Procedure::Scalar(const Sql& sql) {
  const Result<Decimal> value = db_.Scalar(sql);
  CheckSqlResult(value.status(), sql);
  return *value;
}

void Procedure::Execute(const Sql& sql) { CheckSqlResult(db_.Execute(sql).status(), sql); }

void Procedure::CheckSqlResult(const Status& status, const Sql& /*sql*/) {
  if (status.failed()) session_.Stop(Concat(status.text(), " ", status.detail()));
}

void Procedure::ShowFailedStatement(const Status& status, std::string_view label) {
  if (!status.failed()) return;
  session_.CopyAndStop(status.statement(),
                       Concat(status.text(), label, status.detail(), " ", status.statement()));
}

void Procedure::ShowAndLogFailure(const Status& status) {
  if (!status.failed()) return;
  if (session_.interactive()) ShowFailedStatement(status, "  ");
  Log(status.text(), "   ", status.detail(), " ", status.statement());
}

void Procedure::LogAndShowFailure(const Status& status) {
  if (!status.failed()) return;
  session_.LogAndStop(glo_.FILTRADO, Concat(" ERROR ", status.text(), " ", status.detail(), " ",
                                            status.statement()));
}

void Procedure::LogFailedWrite(const Status& status, std::string_view label) {
  if (status.failed()) Log("ERROR", status.text(), label, status.code());
}

void Procedure::ClearProgress() {
  if (clears_ == Clears::kNothing) return;
  if (clears_ != Clears::kText) glo_.TREG = 0;
  if (clears_ == Clears::kCount) return;
  glo_.NMBEMP.clear();
  session_.Redraw();
}

}  // namespace kevo
