#pragma once

#include <string_view>

#include "platform/data/status.h"

namespace kevo {

// What the Driver of a server offers besides: locks that stand for no row. One belongs to its
// connection, outlasts that connection's transactions, and ends with it at the latest.
class NamedLocks {
 public:
  // Never waits: false when another connection holds the lock.
  virtual Result<bool> TryLock(std::string_view name) = 0;
  virtual Status Unlock(std::string_view name) = 0;

 protected:
  ~NamedLocks() = default;
};

}  // namespace kevo
