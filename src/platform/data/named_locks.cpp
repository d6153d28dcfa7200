#include "platform/data/named_locks.h"

#include <utility>

namespace kevo {

HeldLock::HeldLock(Driver& driver, std::string name, Wait wait)
    : locks_(dynamic_cast<NamedLocks*>(&driver)), name_(std::move(name)), held_(true) {
  if (locks_ == nullptr) return;
  held_ = wait == kWait ? locks_->Lock(name_) : locks_->TryLock(name_);
  if (!*held_) locks_ = nullptr;
}

HeldLock::HeldLock(HeldLock&& other) noexcept
    : locks_(std::exchange(other.locks_, nullptr)),
      name_(std::move(other.name_)),
      held_(std::move(other.held_)) {}

// A lock that cannot be given back has gone with its connection.
HeldLock::~HeldLock() {
  if (locks_ != nullptr) locks_->Unlock(name_).Unreported();
}

Result<bool> LockInTransaction(Driver& driver, std::string_view name) {
  auto* const locks = dynamic_cast<NamedLocks*>(&driver);
  if (locks == nullptr) return true;
  return locks->LockInTransaction(name);
}

}  // namespace kevo
