#pragma once

// What the benchmark does to a sample company's file. Periods count from 0, the sample's open one.

#include <string>

namespace kevo {

struct Closing {
  int period = 0;
  std::string accounting = "CCNOM";
  bool reverse = false;
  bool print_processes = false;  // The time that each one takes.
};

void CreateSample(const std::string& file, int employees);
void Close(const std::string& file, const Closing& closing);
void ReopenPeriods(const std::string& file);

// Gives `period` a calendar row and the movements and payments of the sample's own.
void SettlePeriod(const std::string& file, int period);

}  // namespace kevo
