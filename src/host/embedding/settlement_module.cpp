#include "host/embedding/settlement_module.h"

#include <optional>
#include <utility>

#include "platform/data/conditions.h"
#include "processes/common/payroll_lock.h"
#include "settlement/settlement_closing.h"

namespace kevo {
namespace {

constexpr std::string_view kClosed = "2";

template <typename... Pieces>
bool Refuse(Session& session, const Pieces&... pieces) {
  session.Log(pieces...);
  return false;
}

bool Succeeded(Session& session, const Status& status) {
  return !status.failed() || Refuse(session, status.Describe());
}

template <typename Row, typename... Pieces>
bool MakeCurrent(Session& session, Row& current, const Result<Row>& row, const Pieces&... name) {
  current = *row;
  return Succeeded(session, row.status()) && (row || Refuse(session, name..., " no existe"));
}

// An employee need not have a form of payment, nor the company system parameters.
bool MakeRowsCurrent(Session& session, int number) {
  Database& db = session.db;
  const Result<Vsy> parameters = db.Select<Vsy>(ParameterRows(Vsy::table())).First();
  session.vsy = *parameters;
  session.fpf = {};
  const Text<20>& employee = session.lqe.EMPLEADO;
  const Text<16>& form = session.emp.FORMA_PAGO;
  return Succeeded(session, parameters.status()) &&
         MakeCurrent(session, session.lqe, db.Fetch<Lqe>(number), "La liquidación ", number) &&
         MakeCurrent(session, session.emp, db.Fetch<Emp>(employee), "El empleado ", employee) &&
         (form.empty() ||
          MakeCurrent(session, session.fpf, db.Fetch<Fpf>(form), "La forma de pago ", form));
}

// Waits for the turn of the employee's payroll before it changes or locks any row, so that it never
// holds a row that a closing of that payroll needs while it waits for that closing to end. What the
// closing wrote meanwhile is read again once the turn has come, down to the employee's payroll:
// should that be another by then, its turn is taken too.
bool TakeTurnOfPayroll(Session& session, int number) {
  std::optional<std::pair<Text<4>, Text<4>>> held;
  while (MakeRowsCurrent(session, number)) {
    const std::pair payroll(session.emp.TIPO_NOM, session.emp.CLASE_NOM);
    if (held == payroll) return true;
    if (!LockPayrollOfSettlement(session)) return false;
    held = payroll;
  }
  return false;
}

// The state is stored ahead of DACA, which may commit by itself. Of two connections that settle
// the same row at once, only one gets past this.
bool Claim(Session& session) {
  Lqe closed = session.lqe;
  closed.ESTADO = kClosed;
  const Result<bool> claimed =
      session.lqe.ESTADO == kClosed ? false : session.db.UpdateIfUnchanged(session.lqe, closed);
  return Succeeded(session, claimed.status()) &&
         (*claimed || Refuse(session, "La liquidación ", closed.CNS, " ya está cerrada"));
}

}  // namespace

bool CloseSettlement(Session& session, int number) {
  Database& db = session.db;
  if (!Succeeded(session, db.Begin())) return false;
  if (!TakeTurnOfPayroll(session, number) || !Claim(session)) {
    db.Rollback().Unreported();
    return false;
  }
  const int failures = db.failures();
  DACA(session);
  return db.failures() == failures && Succeeded(session, db.Commit());
}

}  // namespace kevo
