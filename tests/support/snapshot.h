#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/driver.h"

namespace kevo {

// What a comparison leaves out: tables ("MCN"), columns ("INE.VALOR_ACU"), or a column of every
// table
// (".CNSPCID").
using Ignored = std::set<std::string, std::less<>>;
Ignored operator+(Ignored some, const Ignored& more);

// What a reversal leaves behind by design.
inline const Ignored kKeptByReversal = {"HHE",         "HIP", "MCN",  "INE.VALOR_ACU",
                                        "PCD.SLD_INI", "CNS", "CBTN", "VSV"};
// The keys made of the time, which differ from run to run.
inline const Ignored kStamps = {".CNSPCID", ".MCPCNS",  ".NroAsiento", ".CNSFCT",
                                ".CNSMBC",  ".CNSNVNV", ".CNS_DOC"};

// Every row of every table at one moment, exactly as stored.
class Snapshot {
 public:
  explicit Snapshot(Driver& driver);

  // Empty when both hold the same rows, in whatever order; otherwise the rows that differ.
  std::string DifferenceFrom(const Snapshot& expected, const Ignored& ignored = {}) const;

  // Makes the named tables, or all of them, hold these rows again.
  void Restore(Driver& driver, const std::set<std::string_view>& only = {}) const;

  // The rows of one table, each as a line of its columns that are not blank or zero.
  std::multiset<std::string> Lines(const Table& table, const Ignored& ignored = {}) const;

 private:
  std::map<const Table*, Reply> rows_;
};

}  // namespace kevo
