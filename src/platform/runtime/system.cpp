/*
 * Wraps the system's calls for time, program location, dynamic libraries and file locks, and
 * reports failures as empty, null or false values.
 */
#include "platform/runtime/system.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kevo {

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::filesystem::path ProgramFolder() {
  std::error_code ignored;
  // The link names the running executable. If it cannot be read, the result is an empty path.
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void* FindExportedSymbol(const std::string& name) { return dlsym(RTLD_DEFAULT, name.c_str()); }

void* LoadSymbol(const std::filesystem::path& library, const std::string& name) {
  // The handle is not closed, because unloading the library would leave the returned pointer
  // dangling.
  void* loaded = dlopen(library.c_str(), RTLD_NOW);
  return loaded == nullptr ? nullptr : dlsym(loaded, name.c_str());
}

std::optional<int> CallLibraryProcedure(const std::filesystem::path& library,
                                        const std::vector<std::string>& names) {
  // A bare name would be looked for in the system's folders.
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(library, error);
  void* const handle = error ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  std::optional<int> result;
  for (const std::string& name : names) {
    // Once one procedure has given a result, the remaining names are skipped, so the order of
    // `names` is the order of preference.
    void* const symbol = result ? nullptr : dlsym(handle, name.c_str());
    if (symbol != nullptr) result = reinterpret_cast<int (*)()>(symbol)();
  }
  dlclose(handle);
  return result;
}

// LOCK_NB makes flock fail at once when the lock is taken elsewhere. `held_` is computed from
// `descriptor_`, which must therefore stay declared first.
FileLock::FileLock(const std::filesystem::path& file)
    : descriptor_(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)),
      held_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {}

FileLock::~FileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace kevo
