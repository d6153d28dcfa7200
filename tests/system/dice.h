#pragma once

#include <random>
#include <vector>

namespace kevo {

// Random choices that are the same for the same seed on every system, which the standard
// distributions are not.
class Dice {
 public:
  explicit Dice(int seed) : engine_(static_cast<unsigned>(seed)) {}

  int Between(int least, int most) {
    return least + static_cast<int>(engine_() % static_cast<unsigned>(most - least + 1));
  }
  bool OneIn(int many) { return Between(1, many) == 1; }

  template <typename Value>
  Value Pick(const std::vector<Value>& values) {
    return values[engine_() % values.size()];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace kevo
