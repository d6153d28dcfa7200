/*
 * Passes a file to the screen's shell and, when the result is a known refusal, shows the reason
 * and the path in a message box.
 */
#include "platform/runtime/shell.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

struct Refusal {
  int result;
  std::string_view text;
};

// A result that is not listed brings up no message, so success codes such as 33 must stay out of
// this table.
constexpr Refusal kRefusals[] = {
    {0, "Out of memory or file is corrupt when running program"},
    {2, "File not found"},
    {3, "Path not found"},
    {5, "Sharing violation"},
    {6, "Data segment error"},
    {8, "Not enough memory to run program"},
    {10, "Incorrect Windows version"},
    {11, "Invalid program file.  Non Windows or corrupt .exe file"},
    {12, "Not a Windows program"},
    {13, "MS-DOS 4.0 program"},
    {14, "Unknown program type"},
    {15, "Can not run a real mode program"},
    {16, "This program is already running and can only have one instance running"},
    {19, "This is a compressed program file"},
    {20, "One or more run time libraries are missing or corrupt"},
    {21, "This program requires 32bit extension for Windows"},
    {31, "No program associated with this file"},
};

}  // namespace

void OpenWithShell(Screen& screen, const std::filesystem::path& file) {
  const int result = screen.ShellOpen(file);
  for (const Refusal& refusal : kRefusals) {
    // The listed codes are distinct, so at most one box appears. Result 2 shows "File not found"
    // with the path on the next line and the default OK button.
    if (refusal.result == result) screen.Ask({Concat(refusal.text, "\r\n", file.string()), ""});
  }
}

}  // namespace kevo
