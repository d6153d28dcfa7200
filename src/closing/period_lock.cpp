/*
 * Takes two named locks in a fixed order, the period's without waiting and then the payroll's as a
 * shared one, and records in status_ why either could not be had.
 */
#include "closing/period_lock.h"

#include "platform/runtime/format.h"

namespace kevo {

PeriodLock::PeriodLock(Database& db, const PayrollPeriod& period)
    : lock_(db.driver(),
            Upper(Concat("KEVO/", period.TIPO_NOM, "/", period.CLASE_NOM, "/", period.ANO, "/",
                         period.MES, "/", period.PERIODO)),
            HeldLock::kNoWait) {
  const Result<bool>& held = lock_.held();
  if (!*held) {
    status_ = db.Count(held.failed() ? held.status()
                                     : Status::Error("Otro cierre está usando este período"));
    // The payroll lock is not tried here, so a refused closing returns without waiting for a
    // settlement.
    return;
  }
  payroll_.emplace(
      LockPayroll(db.driver(), period.TIPO_NOM, period.CLASE_NOM, HeldLock::kWaitShared));
  const Result<bool>& shared = payroll_->held();
  if (*shared) return;
  status_ =
      db.Count(Status::Error(Concat("Una liquidación sigue usando esta nómina",
                                    shared.failed() ? " " + shared.status().Describe() : "")));
}

}  // namespace kevo
