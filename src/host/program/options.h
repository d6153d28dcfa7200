#pragma once

#include <string>
#include <vector>

namespace kevo {

enum ExitStatus { kDone = 0, kRefused = 1, kUnusable = 2 };

// The command line, checked.
struct Options {
  // Every command.
  std::string database;
  std::string company = "01";
  std::string user = "KEVO";
  std::string log_file;

  // sample
  int employees = 100;

  // close
  std::vector<std::string> payroll;     // Type and class.
  std::vector<std::string> period;      // Year, month and period.
  std::vector<std::string> accounting;  // Year and month, or none.
  std::vector<std::string> only;
  bool reverse = false;

  // settle
  int settlement = 0;
};

}  // namespace kevo
