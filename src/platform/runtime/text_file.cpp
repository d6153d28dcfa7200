/*
 * Reads files by lines and appends lines through a stream that stays open between writes. Append
 * relies on Open, which reuses a healthy stream or has OpenAs make a new one.
 */
#include "platform/runtime/text_file.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace kevo {

std::filesystem::path LocalPath(std::string_view name) {
  name = Clip(name);
  std::u8string local(name.begin(), name.end());
  // On Linux a backslash is an ordinary character in a file name, so it is replaced here: A\B
  // becomes A/B.
  std::replace(local.begin(), local.end(), u8'\\', u8'/');
  return std::filesystem::path(local).make_preferred();
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::vector<std::string> ReadLines(const std::filesystem::path& path, std::uintmax_t offset) {
  std::vector<std::string> lines;
  if (!FileExists(path)) return lines;
  std::ifstream stream(path);
  // An offset inside a line yields the rest of that line first; one past the end yields no lines.
  stream.seekg(static_cast<std::streamoff>(offset));
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::uintmax_t TextFile::size() const {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path_, error);
  return error ? 0 : bytes;
}

// Append mode keeps what the file already holds, so reopening after Close or a failed write loses
// nothing written before.
bool TextFile::Open() { return (stream_.is_open() && stream_.good()) || OpenAs(std::ios::app); }

bool TextFile::Recreate() { return OpenAs(std::ios::trunc); }

bool TextFile::Append(std::string_view line) {
  if (!Open()) return false;
  // A line break inside a value must not pass for a line of its own.
  return (stream_ << Printable(Left(line, width_)) << '\n').flush().good();
}

bool TextFile::OpenAs(std::ios::openmode mode) {
  // Opening a stream that is still open would fail. A folder that cannot be created shows up as a
  // failure of the open below.
  stream_.close();
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  stream_.open(path_, std::ios::out | mode);
  return stream_.good();
}

}  // namespace kevo
