#include "closing/period_lock.h"

#include "platform/runtime/format.h"

namespace kevo {

PeriodLock::PeriodLock(Database& db, const PayrollPeriod& period)
    : lock_(db.driver(),
            Upper(Concat("KEVO/", period.TIPO_NOM, "/", period.CLASE_NOM, "/", period.ANO, "/",
                         period.MES, "/", period.PERIODO)),
            HeldLock::kNoWait) {
  const Result<bool>& held = lock_.held();
  if (*held) return;
  status_ = db.Count(held.failed() ? held.status()
                                   : Status::Error("Otro cierre está usando este período"));
}

}  // namespace kevo
