#pragma once

// Every call into the operating system that the standard library does not cover.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kevo {

std::tm LocalTime(std::time_t time);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

bool StandardErrorIsTerminal();

// The function that the program or one of its loaded libraries exports as `name`, or null.
void* FindExportedSymbol(const std::string& name);

// The function that `library` exports as `name`, or null. The library stays loaded.
void* LoadSymbol(const std::filesystem::path& library, const std::string& name);

// Loads `library` and calls the first of `names` that it exports, a procedure without arguments.
// Gives its result, or nothing when no call was made.
std::optional<int> CallLibraryProcedure(const std::filesystem::path& library,
                                        const std::vector<std::string>& names);

// An exclusive lock between processes, released at the latest when its process ends.
class FileLock {
 public:
  // Creates the file if need be. Does not wait.
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return held_; }

 private:
  int descriptor_;
  bool held_;
};

}  // namespace kevo
