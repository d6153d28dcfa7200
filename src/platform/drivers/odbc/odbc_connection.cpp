/*
 * Keeps one ODBC connection together with what is known of its health and its transaction. Run and
 * RunNative first ask Usable whether a statement may be sent, and pass the outcome through Assess,
 * which records a lost connection in loss_ or a dropped transaction in transaction_. A loss is
 * final, whereas a dropped transaction lasts until End. Open has to succeed before anything else
 * is called, because the engine it finds supplies the texts that the other methods send.
 */
#include "platform/drivers/odbc/odbc_connection.h"

#include <charconv>

#include "platform/drivers/odbc/passwords.h"
#include "platform/drivers/odbc/utf16.h"
#include "platform/runtime/format.h"

namespace kevo {
namespace {

constexpr SQLULEN kLoginSeconds = 15;

// Prepares, runs and frees a statement without consulting the connection's state, so
// TransactionIsAlive can use it from within Assess without recursion.
Status RunOnce(const Handle& connection, std::string_view text, std::span<const Cell> values,
               Reply& reply) {
  OdbcStatement statement(connection);
  Status prepared = statement.Prepare(text);
  return prepared.ok() ? statement.Run(values, reply) : prepared;
}

Status Lost(const Status& cause) {
  return Status::Error("Se perdió la conexión con el servidor: " + cause.detail());
}

}  // namespace

OdbcConnection::~OdbcConnection() {
  // Disconnecting frees the statements of the connection, so their handles have to go before it. A
  // transaction still open would make SQLDisconnect fail, hence the rollback.
  prepared_.clear();
  if (transaction_ != Transaction::kNone) Rollback().Unreported();
  SQLDisconnect(handle_);
}

Status OdbcConnection::Open(std::string_view connection_string) {
  Status status = Connect(connection_string);
  if (status.ok()) status = FindEngine();
  if (status.ok()) status = RunNative(engine_->settings).status();
  return status.ok() ? status : Status::Error(HidePasswords(status.detail(), connection_string));
}

Status OdbcConnection::Connect(std::string_view connection_string) {
  // The login timeout takes effect only if it is set before connecting.
  SQLSetConnectAttrW(handle_, SQL_ATTR_LOGIN_TIMEOUT, Attribute(kLoginSeconds), 0);
  return handle_.Check(SQLDriverConnectW(handle_, nullptr, Wide(ToUtf16(connection_string).data()),
                                         SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
}

Status OdbcConnection::FindEngine() {
  char16_t wide[128] = {};
  // The size is in bytes here, whereas SQLGetDiagRecW counts characters.
  Status asked = handle_.Check(SQLGetInfoW(handle_, SQL_DBMS_NAME, wide, sizeof wide, nullptr));
  if (asked.failed()) return asked;
  const std::string name = ToUtf8(wide);
  for (const Engine* engine : {&kInformix, &kPostgreSql, &kSqlServer}) {
    if (Upper(name).starts_with(Upper(engine->name))) engine_ = engine;
  }
  return engine_ != nullptr ? Status() : Status::Error("Servidor no admitido: " + name);
}

Status OdbcConnection::Run(const Statement& statement, Reply& reply) {
  if (Status usable = Usable(); usable.failed()) return usable;
  const Result<OdbcStatement*> prepared = Prepared(statement);
  Status status = Assess(prepared ? (*prepared)->Run(statement.values, reply) : prepared.status());
  return status.ok() && statement.wants_row_number ? ReadRowNumber(reply) : status;
}

Result<std::vector<std::string>> OdbcConnection::RunNative(std::string_view text,
                                                           std::span<const Cell> values) {
  Reply reply;
  Status status = Usable();
  // An empty text is skipped but Usable still counts, so it succeeds on a sound connection and
  // fails on a lost one.
  if (status.ok() && !text.empty()) status = Assess(RunOnce(handle_, text, values, reply));
  if (status.failed()) return status;
  return reply.Texts();
}

Result<OdbcStatement*> OdbcConnection::Prepared(const Statement& statement) {
  // The key is the text before translation. A statement that fails to prepare is not kept, so the
  // next run tries again.
  const auto found = prepared_.find(statement.text);
  if (found != prepared_.end()) return found->second.get();
  auto native = std::make_unique<OdbcStatement>(handle_);
  if (Status status = native->Prepare(engine_->translate(statement)); status.failed())
    return status;
  return prepared_.emplace(statement.text, std::move(native)).first->second.get();
}

Status OdbcConnection::ReadRowNumber(Reply& reply) {
  // A translated insert may have selected the number itself. Otherwise it is asked for at once,
  // before another statement on this connection can change the answer.
  const auto selected = reply.rows() > 0 ? reply.Texts() : RunNative(engine_->last_row_number);
  if (selected.failed()) return selected.status();
  // As the server gave it, so that a number beyond its column is refused rather than held to it.
  reply.row_number = 0;
  if (!selected->empty()) {
    const std::string& text = selected->front();
    // Text that is no number, or one too large for the field, leaves the 0 in place and so ends in
    // the error below.
    std::from_chars(text.data(), text.data() + text.size(), reply.row_number);
  }
  return reply.row_number > 0 ? Status() : Status::Error("El servidor no numeró la fila");
}

Status OdbcConnection::Begin() {
  if (Status manual = SetAutocommit(SQL_AUTOCOMMIT_OFF); manual.failed()) return manual;
  transaction_ = Transaction::kOpen;
  // The mark has to be the first statement of the transaction, as its survival stands for that of
  // the whole.
  Status marked = RunNative(engine_->mark).status();
  if (marked.failed()) Rollback().Unreported();
  return marked;
}

Status OdbcConnection::Commit() {
  Status status = Usable();
  if (status.ok()) return End(SQL_COMMIT);
  // The rollback clears the dropped state and restores autocommit, but the caller still gets the
  // reason why nothing was committed.
  Rollback().Unreported();
  return status;
}

// Going back to autocommit would commit whatever a failed end has left open, so after one the
// connection is given up.
Status OdbcConnection::End(SQLSMALLINT completion) {
  // Set before Assess, which would otherwise look for the mark of a transaction that is ending.
  transaction_ = Transaction::kNone;
  Status ended = Assess(handle_.Check(SQLEndTran(SQL_HANDLE_DBC, handle_, completion)));
  if (ended.ok()) return SetAutocommit(SQL_AUTOCOMMIT_ON);
  SQLEndTran(SQL_HANDLE_DBC, handle_, SQL_ROLLBACK);
  if (loss_.ok()) loss_ = Lost(ended);
  return ended;
}

Status OdbcConnection::SetAutocommit(SQLULEN mode) {
  if (loss_.failed()) return loss_;
  Status set = handle_.Check(SQLSetConnectAttrW(handle_, SQL_ATTR_AUTOCOMMIT, Attribute(mode), 0));
  // After a failure the mode is uncertain, so the connection counts as lost.
  if (set.failed()) loss_ = Lost(set);
  return loss_;
}

Status OdbcConnection::Usable() const {
  if (loss_.failed() || transaction_ != Transaction::kDropped) return loss_;
  return Status::Error("El servidor descartó la transacción");
}

Status OdbcConnection::Assess(Status status) {
  if (status.ok()) return status;
  // This comes before the look at the transaction, since on a dead connection the mark could not
  // be read either and the loss would pass for a dropped transaction. The first cause of a loss is
  // kept.
  if (loss_.ok() && ConnectionIsDead()) loss_ = Lost(status);
  if (loss_.failed()) return loss_;
  if (transaction_ != Transaction::kOpen || TransactionIsAlive()) return status;
  transaction_ = Transaction::kDropped;
  return Status::Error(status.detail());  // No longer a mere clash that the caller may get past.
}

bool OdbcConnection::ConnectionIsDead() const {
  // A driver that cannot answer leaves this value, and the connection then counts as alive.
  SQLULEN dead = SQL_CD_FALSE;
  SQLGetConnectAttrW(handle_, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
  return dead == SQL_CD_TRUE;
}

bool OdbcConnection::TransactionIsAlive() {
  if (engine_->find_mark.empty()) return true;
  Reply reply;
  // A probe that itself fails counts as a transaction gone.
  return RunOnce(handle_, engine_->find_mark, {}, reply).ok() && reply.rows() > 0;
}

}  // namespace kevo
