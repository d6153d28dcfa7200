#pragma once

#include <memory>

#include "platform/runtime/desktop.h"
#include "tests/support/test_company.h"
#include "tests/windows/clerk.h"

namespace kevo {

// A company whose session is on the real screen, drawn off screen, with a clerk in front of it.
class DesktopTest : public testing::Test {
 protected:
  DesktopTest() {
    session.glo = company.session.glo;
    session.zul = company.session.zul;
  }

  std::unique_ptr<Screen> OpenDesktop() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::unique_ptr<Screen>(
        kevo_open_desktop({preferences, [] {}, [&](std::string_view) { ++endings; }}));
  }

  TestCompany company;
  IniFile preferences{"KEVO.INI"};
  int endings = 0;
  std::unique_ptr<Screen> screen = OpenDesktop();
  Session session{company.db, *screen, company.clock, "run.log"};
  Clerk clerk;
};

}  // namespace kevo
