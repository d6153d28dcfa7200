/*
 * Checks the small files that the program keeps beside its data, and what it tells the user when a
 * file cannot be opened. Each file test works in a scratch folder and reads back from disk what
 * was written there.
 */
#include "platform/runtime/preferences.h"
#include "platform/runtime/shell.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

TEST(TextFile, CreatesItsFolderAndKeepsEachEntryOnOneLine) {
  const ScratchFolder folder;
  TextFile report(LocalPath(".\\DATOS\\COMPROBANTE.TXT"), 5);
  ASSERT_TRUE(report.Append("añadido"));
  ASSERT_TRUE(report.Append("a\nb"));
  ASSERT_TRUE(report.Append("\x1b[2J\r"));
  ASSERT_TRUE(report.Append("\tñ\xc2\x85\x7f"));
  // The limit of 5 counts characters, not bytes: "añadi" takes six. Each control character becomes
  // one blank, including the one that UTF-8 writes in two bytes.
  EXPECT_THAT(ReadLines("DATOS/COMPROBANTE.TXT"), ElementsAre("añadi", "a b", " [2J ", " ñ  "));
  ASSERT_TRUE(report.Recreate());
  EXPECT_EQ(report.size(), 0U);
  EXPECT_FALSE(TextFile("DATOS", 5).Append("a folder is in the way"));
}

TEST(IniFile, KeepsOtherEntriesWhenOneIsPut) {
  const ScratchFolder folder;
  IniFile("KEVO.INI").Put("LIQ2601", "XPos", "10");
  // Each call uses a new IniFile, so the values must pass through the disk. The colon in the
  // section and the equals sign in the value must not be taken for syntax.
  IniFile("KEVO.INI").Put("Kevo:WinCierre", "XPos", "a=b");
  EXPECT_EQ(IniFile("KEVO.INI").Get("LIQ2601", "XPos"), "10");
  EXPECT_EQ(IniFile("KEVO.INI").Get("Kevo:WinCierre", "XPos"), "a=b");
  EXPECT_EQ(IniFile("KEVO.INI").Get("LIQ2601", "YPos"), "");
}

TEST(Shell, ExplainsOnlyTheRefusalsItHasWordsFor) {
  ScriptedScreen screen;
  // A result above 32 means success, so 33 says nothing. 31 means that no program is associated; 4
  // is a failure that is passed over in silence.
  for (const int result : {33, 4, 31}) {
    screen.shell_result = result;
    OpenWithShell(screen, "run.log");
  }
  EXPECT_THAT(screen.messages, ElementsAre(": No program associated with this file\r\nrun.log"));
}

}  // namespace
}  // namespace kevo
