#include "host/embedding/settlement_module.h"

#include "platform/data/conditions.h"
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
  if (!MakeRowsCurrent(session, number) || !Claim(session)) {
    db.Rollback().Unreported();
    return false;
  }
  const int failures = db.failures();
  DACA(session);
  return db.failures() == failures && Succeeded(session, db.Commit());
}

}  // namespace kevo
