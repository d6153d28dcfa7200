/*
 * Checks the desktop's screen on its own, without the closing: messages, lists, grids, opening of
 * files and redrawing, with the clerk answering whatever opens. The last test starts the program
 * itself as a separate process, because it needs environments without a usable display. The calls
 * that open a window return after the clerk has dealt with it, so their results can be compared
 * directly.
 */
#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include "host/embedding/connection.h"
#include "tests/support/program.h"
#include "tests/windows/desktop_test.h"

namespace kevo {
namespace {

TEST_F(DesktopTest, AStopMessageEndsTheApplicationOnlyWhenAskedTo) {
  clerk.Answer("Error", "<b>A || B", "Continuar");
  // The first text goes to the clipboard and the second into the box.
  session.CopyAndStop("SELECT 'ñ'", "<b>A || B");
  EXPECT_EQ(QApplication::clipboard()->text(), "SELECT 'ñ'");
  clerk.Expect("Error", [](QDialog& box) {
    // Even 10,000 characters must not make the box taller than a screen can show.
    EXPECT_LT(box.height(), 600);
    Press("Escape");
  });
  session.Stop(std::string(10'000, 'x'));
  // Continuar and Escape both count as going on; only the button that says so calls the desktop's
  // ending callback.
  EXPECT_EQ(endings, 0);

  clerk.Answer("Error", "", "Terminar la aplicación");
  session.Stop("");
  EXPECT_EQ(endings, 1);
}

TEST_F(DesktopTest, ClosingAQuestionDeclinesIt) {
  clerk.Expect("?", [](QDialog& box) { box.close(); });
  // Closing the box presses neither button, and the answer must be the one that declines.
  EXPECT_EQ(screen->Ask({"", "?", Icon::kNone, {Button::kOk, Button::kNo}}), Button::kNo);
}

TEST_F(DesktopTest, AShortMessageLeavesRoomForItsCaption) {
  clerk.Expect("Proceso No Continuado", [](QDialog& box) {
    constexpr int kTitleBarButtons = 100;
    // The width of the caption alone would not do, as the title bar's buttons take part of it; 100
    // pixels are allowed for them.
    EXPECT_GT(box.width() - kTitleBarButtons,
              box.fontMetrics().horizontalAdvance(box.windowTitle()));
  });
  screen->Ask({"Cierre Cancelado", "Proceso No Continuado", Icon::kQuestion});
}

TEST_F(DesktopTest, ARowIsChosenUnlessTheListIsOnlyForViewing) {
  for (const bool view_only : {false, true}) {
    // Down moves from row 0 to row 1, so the index returned is 1. A list for viewing gives no
    // index for the same keys.
    clerk.Expect("Lista", [](QDialog&) { Press("Down, Return"); });
    EXPECT_EQ(screen->Choose({"Lista", {{"Código"}}, {{"A"}, {"B"}}, view_only}),
              view_only ? std::nullopt : std::optional<std::size_t>(1));
  }
  clerk.Expect("Vacía", [](QDialog&) { Press("Return"); });
  // Return in an empty list has no row to choose and must not give index 0.
  EXPECT_EQ(screen->Choose({"Vacía", {{"Código"}}}), std::nullopt);
}

TEST_F(DesktopTest, ARowIsChangedUnlessTheListIsOnlyForViewing) {
  for (const bool view_only : {false, true}) {
    Grid grid = {"Procesos", {{"Inactivo", Grid::Cell::kCheckBox}}, {{"0"}}, view_only};
    clerk.Expect("Procesos", [=](QDialog& dialog) {
      Press("Space");
      // The tick follows Space only in a list that may be changed. The grid gets its "1" through
      // Edit, which also returns whether the change was accepted.
      EXPECT_EQ(ListOf(dialog).item(0, 0)->checkState() == Qt::Checked, !view_only);
      Press("Return");
    });
    EXPECT_EQ(screen->Edit(grid), !view_only);
    EXPECT_EQ(grid.rows[0][0], view_only ? "0" : "1");
  }
}

TEST_F(DesktopTest, TheShellSaysWhatIsMissing) {
  // The codes are those of Windows' ShellExecute: 2 for a missing file, 3 for a missing folder.
  EXPECT_EQ(screen->ShellOpen("none.txt"), 2);
  EXPECT_EQ(screen->ShellOpen("nowhere/none.txt"), 3);
}

TEST_F(DesktopTest, ALongPassDrawsFewFrames) {
  int frames = 0;
  QTimer each_frame;
  QObject::connect(&each_frame, &QTimer::timeout, [&] { ++frames; });
  // A timer of zero interval fires whenever the event loop runs, so it counts how often Redraw
  // lets Qt work. For 100,000 calls that must be at least once, but less than once per 100 calls.
  each_frame.start(0);
  for (int row = 0; row < 100'000; ++row) screen->Redraw({"Embargos", row / 100, ""});
  EXPECT_GE(frames, 1);
  EXPECT_LT(frames, 1000);
}

TEST(WindowCommandTest, SaysWhyNoWindowOpens) {
  const ScratchFolder folder;
  ASSERT_EQ(RunKevo("init --db a.db").status, 0);
  Spu right;
  // With the window granted to JEFE, whoever runs the test has no permission, which the last case
  // needs.
  right.APLICACION = "NOMINA";
  right.PROCESO = "LIQ2601";
  right.USUARIO = "JEFE";
  ASSERT_TRUE((*OpenDatabase(DatabaseName("a.db")))->Insert(right).ok());

  const struct {
    const char* display;
    const char* database;
    int status;
    const char* message;
  } kCases[] = {
      {"", "a.db", 2, "No hay una pantalla"},
      {"DISPLAY=:4711", "a.db", 2, "No hay una pantalla"},
      {"QT_QPA_PLATFORM=offscreen", "none.db", 2, "none.db no existe"},
      {"QT_QPA_PLATFORM=offscreen", "a.db", 1, "no tiene permiso para LIQ2601"},
  };
  for (const auto& c : kCases) {
    // env -i empties the environment, so a display of the machine running the test cannot leak in.
    // The first two cases have a good database and no display that works; the other two draw off
    // screen, so that only the database or the permission can stop them.
    const ProgramRun run =
        RunKevo(Concat("window --db ", c.database), Concat("env -i ", c.display));
    EXPECT_EQ(run.status, c.status) << c.display;
    EXPECT_THAT(run.output, HasSubstr(c.message));
  }
}

}  // namespace
}  // namespace kevo
