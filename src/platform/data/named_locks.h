#pragma once

#include <string>
#include <string_view>

#include "platform/data/driver.h"
#include "platform/data/status.h"

namespace kevo {

// What the Driver of a server offers besides: locks that stand for no row. One belongs to its
// connection, outlasts that connection's transactions, and ends with it at the latest.
class NamedLocks {
 public:
  // Never waits: false when another connection holds the lock.
  virtual Result<bool> TryLock(std::string_view name) = 0;
  // Waits for the lock as long as a statement waits for a row: false, or a failure, when that
  // wait ran out.
  virtual Result<bool> Lock(std::string_view name) = 0;
  // Waits in the same way for a share of the lock, which others may hold beside it, but nobody
  // while one connection holds the whole lock.
  virtual Result<bool> LockShared(std::string_view name) = 0;
  // Waits in the same way, for a lock that the transaction holds until it ends.
  virtual Result<bool> LockInTransaction(std::string_view name) = 0;
  virtual Status Unlock(std::string_view name) = 0;
  virtual Status UnlockShared(std::string_view name) = 0;

 protected:
  ~NamedLocks() = default;
};

// Holds the lock of a name for as long as it lives. A driver without such locks keeps nobody out,
// and there the lock is held at once.
class HeldLock {
 public:
  // kWaitShared waits for a share of the lock, as NamedLocks::LockShared does.
  enum Wait { kNoWait, kWait, kWaitShared };

  HeldLock(Driver& driver, std::string name, Wait wait);
  HeldLock(HeldLock&& other) noexcept;
  HeldLock& operator=(HeldLock&&) = delete;
  ~HeldLock();

  // False when another connection has the lock, and a failure when the server could not be asked.
  const Result<bool>& held() const { return held_; }

 private:
  NamedLocks* locks_;
  std::string name_;
  bool shared_;
  Result<bool> held_;
};

// Takes the lock of a name for the open transaction, so that what it writes is seen by whoever
// waits for the lock. Held at once where the driver has no such locks.
Result<bool> LockInTransaction(Driver& driver, std::string_view name);

}  // namespace kevo
