#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/data/driver.h"

namespace kevo {

// A real driver with faults to order. An operation that it fails does not reach the database, and
// one that would have ended a group or transaction drops it, as the engine would.
class FaultyDriver final : public Driver {
 public:
  // The last fails every operation from then on, as a lost connection does.
  enum Persistence { kOnce, kFromThenOn, kConnectionLost };

  explicit FaultyDriver(std::unique_ptr<Driver> real) : real_(std::move(real)) {}

  // Fails the `nth` operation from now, counting from 1.
  void FailOperation(int nth, Persistence persistence);
  // Fails every statement whose text holds `fragment`, such as "UPDATE EBE" or "FROM MLQ".
  void FailStatements(std::string fragment) { fragment_ = std::move(fragment); }
  // Throws std::bad_alloc, as a driver that ran out of memory would, at each statement holding
  // `fragment`.
  void ThrowAtStatements(std::string fragment) { throw_fragment_ = std::move(fragment); }
  // As on a server, what was written before a fault stays: the end of a group never fails.
  void CommitEachStatement() { drops_groups_ = false; }
  // Ends all faults but the thrown ones. True if any struck.
  bool Heal();

  Driver& real() { return *real_; }
  // How often each statement text has been sent.
  std::map<std::string, int, std::less<>>& sent() { return sent_; }

  Status Run(const Statement& statement, Reply& reply) override;
  bool lost() const override { return struck_ && persistence_ == kConnectionLost; }
  std::vector<std::filesystem::path> Files() const override { return real_->Files(); }
  Result<std::vector<std::string>> TableNames() override { return real_->TableNames(); }
  Status CreateTable(const Table& table) override { return real_->CreateTable(table); }
  void Register(std::string_view name, StoredProcedure procedure) override {
    real_->Register(name, std::move(procedure));
  }
  Status BeginGroup() override;
  Status EndGroup() override;
  Status Begin(std::span<const Table* const> tables) override;
  Status Commit() override;
  Status Rollback() override;

 private:
  bool Strikes();
  Status Fault() const;

  std::unique_ptr<Driver> real_;
  int countdown_ = 0;
  Persistence persistence_ = kOnce;
  std::string fragment_;
  std::string throw_fragment_;
  bool struck_ = false;
  bool drops_groups_ = true;
  std::map<std::string, int, std::less<>> sent_;
};

}  // namespace kevo
