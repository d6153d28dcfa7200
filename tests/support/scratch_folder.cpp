/*
 * Makes a randomly named folder the working folder, and steps back out before deleting it.
 */
#include "tests/support/scratch_folder.h"

#include <random>
#include <string>

namespace kevo {

ScratchFolder::ScratchFolder() {
  std::random_device random;
  // False means that the name is already taken, so another is drawn.
  do {
    path_ = std::filesystem::temp_directory_path() / ("kevo-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kevo
