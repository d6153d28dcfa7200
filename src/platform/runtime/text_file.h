#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kevo {

// The path that `name` means on this system: a backslash in it separates folders.
std::filesystem::path LocalPath(std::string_view name);

bool FileExists(const std::filesystem::path& path);

// The lines of a text file from byte `offset` on; none when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path, std::uintmax_t offset = 0);

// A UTF-8 file that grows by lines of at most `width` characters, with a blank for each control
// character. The file and its folder are created when first needed, and each line reaches the file
// at once.
class TextFile {
 public:
  TextFile(std::filesystem::path path, std::size_t width) : path_(std::move(path)), width_(width) {}

  const std::filesystem::path& path() const { return path_; }
  std::uintmax_t size() const;

  // Each of these is false when the file cannot be written.
  bool Open();
  bool Recreate();
  bool Append(std::string_view line);

  // Lets another program have the file. The next line opens it again.
  void Close() { stream_.close(); }

 private:
  bool OpenAs(std::ios::openmode mode);

  std::filesystem::path path_;
  std::size_t width_;
  std::ofstream stream_;
};

}  // namespace kevo
