#include "tests/support/virtual_display.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "tests/support/program.h"

namespace kevo {

// The server says its display's number once it takes connections. Without -noreset it ends when
// its last client leaves, as one window closes before the next opens.
VirtualDisplay::VirtualDisplay() {
  FILE* pipe = popen(
      "Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x900x24 2>/dev/null & echo $!", "r");
  int display = -1;
  if (std::fscanf(pipe, "%d %d", &pid_, &display) == 2) name_ = ":" + std::to_string(display);
  pclose(pipe);
  if (name_.empty()) return;
  pipe =
      popen(("DISPLAY=" + name_ + " openbox --sm-disable >/dev/null 2>&1 & echo $!").c_str(), "r");
  if (std::fscanf(pipe, "%d", &manager_) != 1) manager_ = 0;
  pclose(pipe);
}

VirtualDisplay::~VirtualDisplay() {
  if (manager_ > 0) kill(manager_, SIGTERM);
  if (pid_ > 0) kill(pid_, SIGTERM);
}

bool VirtualDisplay::Type(const std::string& title, const std::string& keys, int seconds) const {
  const std::string xdotool = "DISPLAY=" + name_ + " xdotool ";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (RunCommand(xdotool + "getwindowfocus getwindowname 2>/dev/null").output != title + "\n") {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return keys.empty() || RunCommand(xdotool + "key --delay 40 " + keys).status == 0;
}

void VirtualDisplay::CloseByTitleBar(const std::string& title) const {
  RunCommand("DISPLAY=" + name_ + " wmctrl -F -c '" + title + "'");
}

}  // namespace kevo
