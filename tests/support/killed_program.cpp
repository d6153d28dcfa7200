#include "tests/support/killed_program.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace kevo {
namespace {

// The leak checker of a sanitized build cannot work in a traced process.
pid_t StartTraced(const std::string& arguments) {
  const std::string command = "LSAN_OPTIONS=detect_leaks=0 exec '" KEVO_BUILD_FOLDER "/kevo' " +
                              arguments + " >/dev/null 2>&1";
  const pid_t child = fork();
  if (child != 0) return child;
  if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
  }
  _exit(127);
}

bool Stops(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSTOPPED(status);
}

}  // namespace

int KillKevoAtCall(const std::string& arguments, int nth) {
  const pid_t child = StartTraced(arguments);
  if (child < 0) return 0;
  int stops = 0;  // One on entering each call, and one on leaving it.
  while (Stops(child)) {
    if (++stops / 2 == nth) {
      kill(child, SIGKILL);
    } else {
      ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    }
  }
  return stops / 2;
}

}  // namespace kevo
