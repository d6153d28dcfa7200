// The host learns the entries from kevo.h; the C host checks that the library has each of them.

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/runtime/system.h"

namespace {

using ::testing::ContainerEq;
using ::testing::IsSupersetOf;

// A file that cannot be read gives an empty text. No declaration is then found in it, and the test
// fails instead of passing unnoticed.
std::string Source(const std::string& file) {
  std::ifstream in(KEVO_SOURCE_FOLDER "/" + file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collects the first group of each match. As a set, the result ignores order and repetition.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    found.insert((*match)[1]);
  }
  return found;
}

std::set<std::string> Listed() {
  // Both macros turn an entry of the list into its name in quotes and a comma, so PROCESS(CEMBA)
  // would become "CEMBA",.
  return {
#define PROCESS(name) #name,
#define LOAN_POLICY(name) #name,
#include "frame/processes.def"
  };
}

TEST(EntryList, KevoHDeclaresEveryProcessAndTheCHostLooksForEveryDeclaration) {
  // Only names in capitals match, which leaves out functions such as kevo_set.
  const std::set<std::string> declared =
      Matches(Source("include/kevo/kevo.h"), std::regex(R"(\bvoid ([A-Z][A-Z0-9_]*)\()"));
  const std::string host = Source("tests/libraries/c_host.c");
  const std::size_t list = host.find("kEntries[]");
  // Limits the search to the table's own text, up to its closing brace, so that other quoted
  // capitals in the C host are not taken for entries.
  const std::string entries = host.substr(list, host.find("};", list) - list);
  const std::set<std::string> sought = Matches(entries, std::regex(R"re("([A-Z][A-Z0-9_]*)")re"));

  EXPECT_THAT(declared, IsSupersetOf(Listed()));
  EXPECT_THAT(sought, ContainerEq(declared));
}

TEST(EntryList, TheLibraryExportsEveryProcessUnderItsOwnName) {
  for (const std::string& name : Listed()) {
    // The lookup is by the plain name, so an entry exported with a C++ mangled name would not be
    // found.
    EXPECT_NE(kevo::FindExportedSymbol(name), nullptr) << name;
  }
}

}  // namespace
