#pragma once

#include "processes/common/process.h"

namespace kevo {

// The changes that the policies make to instalments, each with a journal entry that holds the whole
// instalment, and their undoing.
class InstalmentJournal {
 public:
  static constexpr std::string_view kChanged = "PUTLIB";
  static constexpr std::string_view kAdded = "ADDLIB";
  static constexpr std::string_view kDeleted = "BORRALIB";

  explicit InstalmentJournal(Process& process)
      : process_(process), db_(process.db()), register_(process.run_register()) {}

  void Change(const Lib& before, const Lib& after);
  Status Add(Lib instalment);
  void DeleteInstalments(const Msp& loan);

  // Undoes an entry with one of the three tags. False for any other.
  bool Undo(const Pcid& entry);

 private:
  Process& process_;
  Database& db_;
  RunRegister& register_;
};

inline constexpr StopMessage kReadingInstalments = CopiesAndStops("{error} LIB  {detail}");

// The instalments of a loan. More conditions and an order may be added to it.
Sql InstalmentsOf(std::string_view employee, std::string_view loan_number);

}  // namespace kevo
