#pragma once

#include "frame/session.h"
#include "platform/data/conditions.h"
#include "processes/common/progress.h"
#include "processes/common/stop_message.h"

namespace kevo {

// One call of an exported procedure: its trace switch, its progress and its way of reporting a
// failed statement. A mechanism that several procedures share takes the calling Procedure, and so
// traces and reports as its caller does.
class Procedure {
 public:
  // Which progress fields the procedure clears when it starts and when it leaves.
  enum class Clears { kBoth, kCount, kText, kNothing };

  explicit Procedure(Session& session, Clears clears = Clears::kBoth);
  virtual ~Procedure();
  Procedure(const Procedure&) = delete;
  Procedure& operator=(const Procedure&) = delete;

  Session& session() { return session_; }
  Database& db() { return db_; }
  Progress& progress() { return progress_; }

  // Whether nothing has failed since the procedure started.
  bool clean() const { return db_.failures() == failures_at_start_; }

  // ---- Sending statements

  // These send a statement and hand its outcome to CheckSqlResult.
  template <typename Row>
  Selection<Row> Select(const Sql& sql) {
    Selection<Row> rows = db_.Select<Row>(sql);
    CheckSqlResult(rows.status(), sql);
    return rows;
  }
  Decimal Scalar(const Sql& sql);
  int WholeScalar(const Sql& sql);
  void Execute(const Sql& sql);

  // Hears of every statement sent above, failed or not. Unless overridden, a failure stops with the
  // error text and the driver's message.
  virtual void CheckSqlResult(const Status& status, const Sql& sql);

  // These send a statement that has a stop message of its own, and hand both to CheckStatement.
  template <typename Row>
  Selection<Row> Select(const Sql& sql, const StopMessage& message) {
    Selection<Row> rows = db_.Select<Row>(sql);
    CheckStatement(rows.status(), sql, message);
    return rows;
  }
  Decimal Scalar(const Sql& sql, const StopMessage& message);
  int WholeScalar(const Sql& sql, const StopMessage& message);
  void Execute(const Sql& sql, const StopMessage& message);

  // The row in force of a table of parameters, selected in one of those two ways.
  template <typename Row>
  Result<Row> Parameters() {
    return Select<Row>(ParameterRows(Row::table())).First();
  }
  template <typename Row>
  Result<Row> Parameters(const StopMessage& message) {
    return Select<Row>(ParameterRows(Row::table()), message).First();
  }

  // StopOnFailure, unless overridden by a procedure that reports every statement in one way.
  virtual void CheckStatement(const Status& status, const Sql& sql, const StopMessage& message);

  // ---- Reporting a status. None of these does anything unless it is a failure.

  void StopOnFailure(const Status& status, const StopMessage& message);
  // Interactively stops with the statement, and then logs the failure in any mode.
  void ShowAndLogFailure(const Status& status);
  // Logs " ERROR " and the failure, and interactively stops with it after copying GLO:FILTRADO.
  void LogAndShowFailure(const Status& status);
  // Logs "ERROR", the error text, `label` and the error code.
  void LogFailedWrite(const Status& status, std::string_view label);

  // ---- The run log

  template <typename... Pieces>
  void Log(const Pieces&... pieces) {
    session_.Log(pieces...);
  }

  // Nothing is formatted while tracing is off, so pass values, dates and statements as they are.
  template <typename... Pieces>
  void Trace(const Pieces&... pieces) {
    if (tracing_) session_.Log(pieces...);
  }
  bool tracing() const { return tracing_; }

 protected:
  Session& session_;
  Database& db_;
  Globals& glo_;
  Progress progress_;
  bool tracing_ = false;

 private:
  void ClearProgress();

  Clears clears_;
  int failures_at_start_;
};

}  // namespace kevo
