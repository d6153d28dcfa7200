#include "closing/period_lock.h"

#include "platform/runtime/format.h"

namespace kevo {

PeriodLock::PeriodLock(Database& db, const PayrollPeriod& period)
    : locks_(dynamic_cast<NamedLocks*>(&db.driver())),
      name_(Upper(Concat("KEVO/", period.TIPO_NOM, "/", period.CLASE_NOM, "/", period.ANO, "/",
                         period.MES, "/", period.PERIODO))) {
  if (locks_ == nullptr) return;
  const Result<bool> locked = locks_->TryLock(name_);
  if (*locked) return;
  status_ = db.Count(locked.failed() ? locked.status()
                                     : Status::Error("Otro cierre está usando este período"));
}

// A lock that cannot be given back has gone with its connection.
PeriodLock::~PeriodLock() {
  if (locks_ != nullptr && status_.ok()) locks_->Unlock(name_).Unreported();
}

}  // namespace kevo
