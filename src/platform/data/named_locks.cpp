/*
 * Finds out by a dynamic_cast whether a driver offers named locks at all, and takes, hands on and
 * releases them for its callers. A HeldLock with a null `locks_` has nothing to give back: the
 * driver has no such locks, the lock was not obtained, or another HeldLock took it over by move.
 */
#include "platform/data/named_locks.h"

#include <utility>

namespace kevo {

namespace {

Result<bool> Take(NamedLocks& locks, std::string_view name, HeldLock::Wait wait) {
  switch (wait) {
    case HeldLock::kNoWait: return locks.TryLock(name);
    case HeldLock::kWait: return locks.Lock(name);
    case HeldLock::kWaitShared: return locks.LockShared(name);
  }
  return false;
}

}  // namespace

HeldLock::HeldLock(Driver& driver, std::string name, Wait wait)
    : locks_(dynamic_cast<NamedLocks*>(&driver)),
      name_(std::move(name)),
      shared_(wait == kWaitShared),
      held_(true) {
  if (locks_ == nullptr) return;
  held_ = Take(*locks_, name_, wait);
  // A failed Result holds a blank value, here false, so a refusal and a failure both leave the
  // destructor nothing to unlock.
  if (!*held_) locks_ = nullptr;
}

HeldLock::HeldLock(HeldLock&& other) noexcept
    : locks_(std::exchange(other.locks_, nullptr)),
      name_(std::move(other.name_)),
      shared_(other.shared_),
      held_(std::move(other.held_)) {}

// A lock that cannot be given back has gone with its connection.
HeldLock::~HeldLock() {
  if (locks_ == nullptr) return;
  (shared_ ? locks_->UnlockShared(name_) : locks_->Unlock(name_)).Unreported();
}

Result<bool> LockInTransaction(Driver& driver, std::string_view name) {
  auto* const locks = dynamic_cast<NamedLocks*>(&driver);
  if (locks == nullptr) return true;
  return locks->LockInTransaction(name);
}

}  // namespace kevo
