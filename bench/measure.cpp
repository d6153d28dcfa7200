/*
 * Times a piece of work in a forked child and reads its peak memory from the usage that wait4
 * reports. A child that fails ends the parent too, through Require.
 */
#include "bench/measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace kevo {

Cost Measure(const std::function<void()>& work) {
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(stdout);
  sync();  // So that the files written for it are not flushed at its expense.
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    work();
    std::fflush(stdout);
    std::_Exit(0);
  }
  int status = 1;
  rusage usage{};
  Require(wait4(child, &status, 0, &usage) == child && status == 0, "a measured step failed");
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // Linux gives ru_maxrss in kilobytes.
  return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

void Require(bool condition, std::string_view what) {
  if (condition) return;
  std::cerr << "bench: " << what << '\n';
  std::_Exit(1);
}

}  // namespace kevo
