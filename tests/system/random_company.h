#pragma once

#include "tests/support/test_company.h"
#include "tests/system/dice.h"
#include "tests/system/variations.h"

namespace kevo {

// The sample company with a random size, settings, codes and states, all decided by the seed. Its
// first employees have something for nearly every process.
class RandomCompany : public TestCompany {
 public:
  explicit RandomCompany(int seed);

  // Opens the next period, of a random length and kind, and settles its movements and payments.
  void SettleNextPeriod();
  // Spoils a few rows, so that the closing may be refused.
  void Damage();

  Dice dice;

 private:
  void ChooseSettings();
  void Rename(std::string_view column, std::string_view code, std::string_view odd_code);
  void GiveOddCodes();
  void OpenNextPeriod();
  void AddMovements();
  void Retire(const Emp& employee);
  void PaySeverance(const Lqe& settlement);
  void Vary(std::string_view table, const std::vector<std::string_view>& assignments, int one_in,
            std::string_view where = "1");
  void TurnBlanksToNulls();
  std::vector<std::string> Run(const std::string& statement, std::vector<Cell> values = {});

  std::vector<Mlq> usual_movements_;
  Date next_day_{2026, 12, 1};
  int periods_ = 0;
};

}  // namespace kevo
