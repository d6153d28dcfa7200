/*
 * Runs command lines through popen: RunKevo puts the quoted path of the program in front for
 * RunCommand, and StartKevo lets the shell put the program in the background.
 */
#include "tests/support/program.h"

#include <sys/wait.h>

#include <cstdio>

namespace kevo {

ProgramRun RunCommand(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) run.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A shell that a signal ended has no exit status, which gives -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ProgramRun RunKevo(const std::string& arguments, const std::string& before) {
  return RunCommand(before + " '" KEVO_BUILD_FOLDER "/kevo' " + arguments + " 2>&1");
}

int StartKevo(const std::string& arguments) {
  const std::string command =
      "'" KEVO_BUILD_FOLDER "/kevo' " + arguments + " >/dev/null 2>&1 & echo $!";
  FILE* pipe = popen(command.c_str(), "r");
  int pid = 0;
  if (std::fscanf(pipe, "%d", &pid) != 1) pid = 0;
  pclose(pipe);
  return pid;
}

}  // namespace kevo
