/*
 * Keeps settings in a text file that is read afresh for each lookup and rewritten whole for each
 * change.
 */
#include "platform/runtime/preferences.h"

#include <fstream>

#include "platform/runtime/text_file.h"

namespace kevo {

std::string IniFile::Get(const std::string& section, const std::string& name) const {
  // The map is a temporary, so the empty entry that operator[] adds for a missing name never
  // reaches the file.
  return Read()[section][name];
}

void IniFile::Put(const std::string& section, const std::string& name, const std::string& value) {
  Sections sections = Read();
  sections[section][name] = value;
  // Opening empties the file, so the old entries must already be in `sections`.
  std::ofstream file(path_);
  for (const auto& [heading, entries] : sections) {
    file << '[' << heading << "]\n";
    for (const auto& [key, text] : entries) file << key << '=' << text << '\n';
  }
}

IniFile::Sections IniFile::Read() const {
  Sections sections;
  std::string heading;
  for (std::string line : ReadLines(path_)) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('[') && line.ends_with(']')) {
      heading = line.substr(1, line.size() - 2);
    } else if (const std::size_t equals = line.find('='); equals != std::string::npos) {
      // The first equals sign splits the line: a=b=c sets a to b=c. A repeated name keeps its last
      // value.
      sections[heading][line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return sections;
}

}  // namespace kevo
