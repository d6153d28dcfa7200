#pragma once

#include <string>

namespace kevo {

struct ProgramRun {
  int status = 0;
  std::string output;  // Standard output and error together.
};

// Runs a command of the shell in the working folder.
ProgramRun RunCommand(const std::string& command);

// Runs the kevo program in the working folder. `arguments` are read by the shell, and so is
// `before`, which may set variables or limits.
ProgramRun RunKevo(const std::string& arguments, const std::string& before = "");

// Starts the kevo program in the working folder without waiting for it, its output dropped, and
// returns its process id.
int StartKevo(const std::string& arguments);

}  // namespace kevo
