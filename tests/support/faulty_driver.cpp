/*
 * Passes database operations to a real driver, except those chosen to fail. Strikes decides by
 * countdown and persistence, Run also by statement text, and struck_ remembers a fault until Heal
 * clears it.
 */
#include "tests/support/faulty_driver.h"

#include <utility>

namespace kevo {

void FaultyDriver::FailOperation(int nth, Persistence persistence) {
  countdown_ = nth;
  persistence_ = persistence;
}

bool FaultyDriver::Heal() {
  FailOperation(0, kOnce);
  fragment_.clear();
  return std::exchange(struck_, false);
}

Status FaultyDriver::Fault() const {
  return Status::Error(lost() ? "injected loss of the connection" : "injected fault");
}

bool FaultyDriver::Strikes() {
  if (struck_ && persistence_ != kOnce) return true;
  // A countdown of 0 is off. From 2, the first call leaves 1 and passes; the second reaches 0 and
  // strikes.
  if (countdown_ == 0 || --countdown_ > 0) return false;
  return struck_ = true;
}

Status FaultyDriver::Run(const Statement& statement, Reply& reply) {
  // Counted before any fault, so failed statements are included.
  ++sent_[std::string(statement.text)];
  if (!throw_fragment_.empty() && statement.text.find(throw_fragment_) != std::string::npos) {
    throw std::bad_alloc();
  }
  const bool matches = !fragment_.empty() && statement.text.find(fragment_) != std::string::npos;
  struck_ |= matches;
  // A match by text skips Strikes and leaves the countdown as it was.
  return matches || Strikes() ? Fault() : real_->Run(statement, reply);
}

Status FaultyDriver::BeginGroup() { return Strikes() ? Fault() : real_->BeginGroup(); }

Status FaultyDriver::EndGroup() {
  // When groups are not dropped, their ends do not count as operations.
  if (!drops_groups_ || !Strikes()) return real_->EndGroup();
  Reply reply;
  real_->Run({"ROLLBACK"}, reply).Unreported();
  real_->EndGroup().Unreported();
  return Fault();
}

Status FaultyDriver::Begin(std::span<const Table* const> tables) {
  return Strikes() ? Fault() : real_->Begin(tables);
}

Status FaultyDriver::Commit() {
  if (!Strikes()) return real_->Commit();
  real_->Rollback().Unreported();
  return Fault();
}

Status FaultyDriver::Rollback() {
  // Unlike other failed operations, this one still reaches the database, so no transaction stays
  // open behind the reported fault.
  Status status = real_->Rollback();
  return Strikes() ? Fault() : status;
}

}  // namespace kevo
