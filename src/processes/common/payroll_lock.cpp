/*
 * Builds one upper-cased name from a payroll's type and kind and takes locks under it, so that
 * closings and settlements meet on the same lock whatever the letter case of the codes.
 */
#include "processes/common/payroll_lock.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

std::string NameOfPayroll(const Text<4>& type, const Text<4>& kind) {
  return Upper(Concat("KEVO/", type, "/", kind));
}

}  // namespace

HeldLock LockPayroll(Driver& driver, const Text<4>& type, const Text<4>& kind,
                     HeldLock::Wait wait) {
  return {driver, NameOfPayroll(type, kind), wait};
}

bool LockPayrollOfSettlement(Session& session) {
  const Emp& employee = session.emp;
  const Result<bool> held =
      LockInTransaction(session.db.driver(), NameOfPayroll(employee.TIPO_NOM, employee.CLASE_NOM));
  if (*held) return true;
  // A wait that merely ran out adds nothing at the end; a failed request adds its description.
  session.Fail("Daca - Otro cierre sigue usando la nómina ", employee.TIPO_NOM, employee.CLASE_NOM,
               ", Proceso No continuado", held.failed() ? " " + held.status().Describe() : "");
  return false;
}

}  // namespace kevo
