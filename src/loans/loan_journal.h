#pragma once

#include <optional>
#include <set>
#include <string>

#include "processes/common/journal_map.h"
#include "processes/common/process.h"

namespace kevo {

// The changes that the policies make to loans, each with its journal entry, and their undoing.
class LoanJournal {
 public:
  static constexpr std::string_view kChanged = "MSP";
  static constexpr std::string_view kMarked = "OTROPAG";
  static constexpr std::string_view kDeleted = "BORRAMSP";

  explicit LoanJournal(Process& process)
      : process_(process), db_(process.db()), register_(process.run_register()) {}

  // For what a period's payments change: the balances, their dates and the payment mark.
  void Change(const Msp& before, const Msp& after);
  // For the payment mark alone.
  void Mark(const Msp& before, const Msp& after);
  // The loan comes back from its history row, so it stays unless that could be written first.
  bool Delete(const Msp& loan);

  // Undoes an entry with one of the three tags. False for any other.
  bool Undo(const Pcid& entry);

 private:
  void Journal(const JournalMap<Msp>& change, const Msp& before, const Msp& after);
  void RestoreLoan(const JournalMap<Msp>& change, const Pcid& entry);
  void RecreateLoan(const Pcid& entry);
  Result<bool> OpenedByThisClosing(std::string_view number);

  Process& process_;
  Database& db_;
  RunRegister& register_;
  std::optional<std::set<std::string, std::less<>>> automatic_loans_;
};

}  // namespace kevo
