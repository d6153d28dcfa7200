/*
 * Drives the payroll closing window and the windows it opens with real key and mouse events, and
 * then checks the company's database, the log and the widgets. Open queues the work for the window
 * and calls LIQ2601, which returns only when the window has been closed; so work may capture
 * locals by reference, and the checks after Open see the final state. Inside the work, the
 * expected windows are queued in the order in which they will appear, before the key or click that
 * brings up the first. A window that must not appear needs no check of its own, because the clerk
 * fails the test if one does.
 */
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "closing/closing_window.h"
#include "closing/failed_processes_window.h"
#include "tests/windows/desktop_test.h"

namespace kevo {
namespace {

constexpr const char* kClosing = "Cierre de Nómina v APP";
constexpr const char* kRun = "Cierre Normal de Nómina para";
constexpr const char* kPeriods = "Períodos de Nómina";

std::string Entry(const QDialog& window, const char* name) {
  return Control<QLineEdit>(window, name).text().toStdString();
}

// The tests start with one process, CEMBA of priority 5, so it fills row 0 of the list as long as
// the processes added later have higher priorities.
class ClosingOnDesktopTest : public DesktopTest {
 protected:
  ClosingOnDesktopTest() { AddProcess("CEMBA", 5); }

  void AddProcess(const char* name, int priority) {
    company.Add<Pci>({{"PROCESO", name}, {"DESCRIPCION", "Proceso"}, {"PRIORIDAD", priority}});
  }

  // The expectation comes first, because LIQ2601 blocks while the window is open.
  void Open(Clerk::Work work) {
    clerk.Expect(kClosing, std::move(work));
    LIQ2601(session, "");
  }

  // Works only the first time in an open window: once the payroll is known, Nóminas does not
  // appear again and its step would be left over. Keys go to whatever has the focus, so the
  // payroll entry must have it at the start.
  void ChoosePeriod() {
    clerk.Expect("Nóminas", [](QDialog&) { Press("Return"); });
    clerk.Expect(kPeriods, [](QDialog&) { Press("Return"); });
    Press("Q, Tab, Tab, Tab, Tab, Tab, Tab, Space");
  }

  void ExpectRun(const char* caption) {
    clerk.Expect(caption, [](QDialog& run) { Click(run, "Aceptar"); });
  }

  // Off screen there is no program to show the log in.
  void ExpectLog() { clerk.Answer("", "No program associated with this file\nrun.log"); }

  // Opens the closing window's rights editor by Alt+F12 and does `work` in it.
  void EditRights(Clerk::Work work) {
    // The version message and the editor appear one after the other while Alt+F12 is being
    // handled, so Press returns only when the editor has been left.
    Open([&](QDialog&) {
      clerk.Answer("KEVO VERSION ", "LIQ2601", "Sí");
      clerk.Expect("Seguridad de LIQ2601", std::move(work));
      Press("Alt+F12");
    });
  }
};

TEST_F(ClosingOnDesktopTest, APeriodIsChosenAndClosedByKeyboardAlone) {
  // A second period is there, so that taking the wrong one would show.
  company.Add<Cpr>({{"MES", "11"}, {"ESTADO", "1"}}, company.session.cpr);  // Not the one offered.
  Open([&](QDialog& window) {
    EXPECT_FALSE(Control(window, "?OkButton").isVisible());
    ChoosePeriod();
    // Joining two fields checks both at once: class M and year 2026 give M2026.
    EXPECT_EQ(Entry(window, "?GLO:CLASE_NOM") + Entry(window, "?glo:ano_m"), "M2026");
    EXPECT_FALSE(ListOf(window).item(0, 2)->icon().isNull());

    clerk.Expect(kRun, [](QDialog& run) {
      EXPECT_EQ(Entry(run, "?NOM:DESCRIPCION") + Entry(run, "?GLO:PRD"), "Quincenal01");
      Press("Return");
      // The bar can be checked right after Return because the closing runs while that key is
      // handled.
      EXPECT_EQ(Control<QProgressBar>(run, "?LOC:TREG").value(), 100);
      EXPECT_EQ(Control<QLabel>(run, "?LOC:HORAINI").text().toStdString(), "10.00.00");
    });
    clerk.Answer("OK", "Cierre Terminado Satisfactoriamente");
    ExpectLog();
    // Seven Tabs lead from the period's lookup button to ?OkButton, which can have the focus only
    // now that a period is chosen and the button is visible.
    for (const char* next : {"?glo:ano_m", "?glo:mes_m", "?CallLookup:3", "?GLO:TIPNMN", "?LIST",
                             "?Button6", "?OkButton"}) {
      Press("Tab");
      EXPECT_EQ(Focused(window), next);
    }
    Press("Return");
    // A successful closing also closes this window; after a failed one it stays open, as the next
    // test needs.
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(company.period_closed());
}

TEST_F(ClosingOnDesktopTest, AFailedClosingIsMarkedForReversalAndReversed) {
  // NADA has no module, which is reported before the run window comes. CEMBA still runs, and
  // leaves the one tag that the reversal must undo.
  AddProcess("NADA", 9);
  Open([&](QDialog& window) {
    ChoosePeriod();
    clerk.Answer(" No ubicada ", "NADA.Dll");
    ExpectRun(kRun);
    ExpectLog();
    Click(window, "Continua");
    EXPECT_THAT(company.Tags(), SizeIs(1));
    // The icon in this column was there before the run and is gone for a process that has run.
    EXPECT_TRUE(ListOf(window).item(0, 2)->icon().isNull());

    // Right, Space ticks a box in CEMBA's row; Left, Down, Space ticks the one a column to the
    // left in NADA's row. Back in the list these are cells (0, 4) and (1, 3), each "1", hence
    // "11".
    clerk.Expect("Procesos de Cierre",
                 [](QDialog&) { Press("Right, Space, Left, Down, Space, Return"); });
    Click(window, "Procesos");
    EXPECT_EQ(ListOf(window).item(0, 4)->text() + ListOf(window).item(1, 3)->text(), "11");

    clerk.Answer("Cierre de Nomina con Reversion", "Cierre CEMBA Ya Efectuado - Continua?");
    ExpectRun("Cierre Con Reversion de Nómina para");
    clerk.Answer("Reversion OK", "Reversion del Cierre Terminado Satisfactoriamente");
    ExpectLog();
    Click(window, "Continua");
  });
  // The reversal removes the tag but closes nothing, so the period is still open.
  EXPECT_THAT(company.Tags(), IsEmpty());
  EXPECT_FALSE(company.period_closed());
}

TEST_F(ClosingOnDesktopTest, ARunCannotBeClosedCancelledOrStartedAgain) {
  Open([&](QDialog& window) {
    ChoosePeriod();
    ExpectRun(kRun);
    // The failing statement stops the run halfway with an error box, which is the moment at which
    // the run window can be examined while it is busy.
    company.faults.FailStatements("FROM EBE");
    clerk.Expect("Error", [](QDialog& stop) {
      // The run window is reached as the parent of the error box. Disabled buttons are not enough:
      // reject() and close() are what Escape and the title bar lead to, and they must be refused
      // too.
      auto& run = dynamic_cast<QDialog&>(*stop.parentWidget());
      EXPECT_FALSE(Control(run, "?OkButton").isEnabled() || Control(run, "?Cancel").isEnabled());
      run.reject();
      EXPECT_FALSE(run.close());
      EXPECT_TRUE(run.isVisible());
    });
    ExpectLog();
    Click(window, "Continua");
    // The buttons are disabled only for the length of the run.
    EXPECT_TRUE(Control(window, "?Cancel").isEnabled());
  });
  EXPECT_FALSE(company.period_closed());
}

// A closing refused before anything ran says why in its message boxes and in the log.
TEST_F(ClosingOnDesktopTest, AClosingRefusedBeforeItRunsSaysWhyInTheLog) {
  // A record of CEMBA for the same period makes it count as already run. As no reversal was asked
  // for, both refusals come and no run window does.
  Pcid ran;
  ran.period() = company.session.cpr.period();
  company.Add({{"PROCESO", "CEMBA"}, {"CNSPCID", "CEMBA"}}, ran);
  const char* const refusals[] = {"Cierre CEMBA Ya efectuado NO indico Reversion",
                                  "Debe revisar Estado o Reversiones de Los Procesos"};
  Open([&](QDialog& window) {
    ChoosePeriod();
    clerk.Answer("Proceso No Continuado", refusals[0]);
    clerk.Answer("Proceso de Cierre NO Continuado", refusals[1]);
    ExpectLog();
    Click(window, "Continua");
    EXPECT_FALSE(window.isVisible());
  });
  for (const char* refusal : refusals) {
    EXPECT_THAT(ReadLines("run.log"), Contains(HasSubstr(refusal)));
  }
}

// A process table that cannot be read is said to be so each time the list is filled, and not taken
// for one without active processes.
TEST_F(ClosingOnDesktopTest, AProcessTableThatCannotBeReadIsSaidToBeSo) {
  // SQLite does not enforce a column's declared length, so the 311 characters are stored and fail
  // only when the row is read.
  company.Execute(Sql("UPDATE PCI SET DESCRIPCION = ?", std::string(311, 'x')));
  const auto expect_unreadable = [&] {
    clerk.Answer("Error", "PCI Valor no válido en DESCRIPCION", "Continuar");
  };
  // Queued before Open because the list is filled, and the error shown, before the window appears.
  // The other two errors follow the choice of the payroll and of the period.
  expect_unreadable();
  Open([&](QDialog& window) {
    EXPECT_EQ(ListOf(window).rowCount(), 0);
    clerk.Expect("Nóminas", [](QDialog&) { Press("Return"); });
    expect_unreadable();
    clerk.Expect(kPeriods, [](QDialog&) { Press("Return"); });
    expect_unreadable();
    Press("Q, Tab, Tab, Tab, Tab, Tab, Tab, Space");
    // Even with a period chosen, a list that could not be read offers no closing.
    EXPECT_FALSE(Control(window, "?OkButton").isVisible());
  });
}

// Help that is there but cannot be read is not said to be missing.
TEST_F(ClosingOnDesktopTest, HelpThatCannotBeReadIsNotSaidToBeMissing) {
  const Sql help(
      "INSERT INTO TGE (TABLA, CODIGO, CAMPO, VALOR) VALUES ('Tge:Ayuda', 'LIQ2601', "
      "'KEVO', ?)",
      std::string(256, 'x'));
  // Asked twice in the same session, first without a help row and then with one too long to read,
  // so that the two messages can be told apart.
  const auto ask_for_help = [&](const char* said) {
    Open([&](QDialog&) {
      clerk.Answer("Ayuda  - KEVO", said);
      Press("Alt+F11");
    });
  };
  ask_for_help("No hay ayuda registrada para LIQ2601");
  company.Execute(help);
  ask_for_help(
      "No se puede leer la ayuda de LIQ2601: Error de la base de datos TGE Valor no válido");
}

TEST_F(ClosingOnDesktopTest, AnEntryKeepsTheFocusUntilItNamesSomething) {
  Open([&](QDialog& window) {
    // Escape leaves Z unresolved, and the focus must not move on from an entry that names nothing.
    clerk.Expect("Nóminas", [](QDialog&) { Press("Escape"); });
    Press("Z, Return");
    EXPECT_EQ(Focused(window), "?GLO:TIPO_NOM");
    clerk.Expect("Nóminas", [](QDialog&) { Press("Return"); });
    Press("X");
    // The click takes the focus from the unresolved X and also asks for the list. Only one Nóminas
    // is expected, so a second would fail the test.
    Click(window, "...");  // Asks once, not for the entry and then for the button.
    EXPECT_EQ(Entry(window, "?GLO:TIPO_NOM"), "Q");
    Control(window, "?GLO:ANO").setFocus();
    Press("9");
    Click(window, "Cancelar");  // Leaves without looking anything up.
    EXPECT_FALSE(window.isVisible());
  });
}

TEST_F(ClosingOnDesktopTest, TheKindOfClosingFollowsThePeriodAndThenTheUser) {
  company.Execute(Sql("UPDATE CPR SET TIPOPERIODO = 'V'"));
  Open([&](QDialog& window) {
    // With TIPOPERIODO V the second radio button is chosen by the period itself.
    ChoosePeriod();
    EXPECT_TRUE(window.findChildren<QRadioButton*>()[1]->isChecked());
    // The fourth Tab reaches the radio buttons, where Up selects the one before, whose value is N.
    Press("Tab, Tab, Tab, Tab, Up");
    EXPECT_EQ(session.glo.TIPNMN, "N");
    // Declining the question means that no run window is expected, though the log is still shown.
    clerk.Expect("Atencion", [](QDialog&) { Press("Return"); });  // "No" is the default.
    ExpectLog();
    Click(window, "Continua");
  });
  EXPECT_FALSE(company.period_closed());
}

TEST_F(ClosingOnDesktopTest, TypingInTheListLocatesAPriority) {
  AddProcess("CACUM", 40);
  AddProcess("CAJUS", 45);
  AddProcess("CAUSE", 70);
  Open([](QDialog& window) {
    ListOf(window).setFocus();
    // The digits are taken together: the priorities in order are 5, 40, 45 and 70, so 4 alone
    // would stop at row 1 and 45 is row 2.
    Press("4, 5");
    EXPECT_EQ(ListOf(window).currentRow(), 2);
  });
}

TEST_F(ClosingOnDesktopTest, RightsHideAndDisableControlsAndWithholdTheWindow) {
  Open([&](QDialog&) {
    clerk.Answer("KEVO VERSION ", "KEVO\n para el Procedimiento :\n ? LIQ2601", "Sí");
    clerk.Expect("Seguridad de LIQ2601", [](QDialog& editor) {
      // Space ticks "Ocultar" for ?Button6 in row 10; two rows down and one column to the right it
      // ticks "Deshabilitar" for ?Cancel. The first control must then vanish, while the second
      // stays visible but disabled.
      ListOf(editor).setCurrentCell(10, 1);
      Press("Space, Down, Down, Right, Space, Return");
    });
    Press("Alt+F12");
  });
  Open([](QDialog& window) {
    EXPECT_FALSE(Control(window, "?Button6").isVisible());
    EXPECT_TRUE(Control(window, "?Cancel").isVisible());
    EXPECT_FALSE(Control(window, "?Cancel").isEnabled());
  });

  // Once the procedure is granted to JEFE by name, this session's user no longer gets the window.
  company.Add<Spu>({{"PROCESO", "LIQ2601"}, {"USUARIO", "JEFE"}, {"PERMITIDO", 1}});
  LIQ2601(session, "");  // The clerk expects no window.
}

// The editor changes no right that the clerk left as it was, and none for one who may only look.
TEST_F(ClosingOnDesktopTest, TheRightsEditorChangesOnlyWhatTheClerkChanged) {
  // Rights in an unusual form, 2D and 1X, would show in the comparison if the editor rewrote rows
  // that nobody touched.
  for (const auto& [control, right] : {std::pair("?Button6", "2D"), {"?CallLookup", "1X"}}) {
    company.Add<Scc>({{"PROCESO", "LIQ2601"}, {"CONTROL", control}, {"DERECHO", right}});
  }
  const auto edit = [&](const char* keys) { EditRights([=](QDialog&) { Press(keys); }); };
  const Snapshot before = company.Tables();
  edit("Return");
  EXPECT_EQ(company.Tables().DifferenceFrom(before, {"VSV"}), "");
  // "Deshabilitar" ticked beside "Ocultar" leaves "?CallLookup" hidden, as it was.
  edit("Down, Down, Right, Space, Return");
  EXPECT_EQ(company.Tables().DifferenceFrom(before, {"VSV"}), "");

  // Granting the editor to ANA alone leaves this clerk with a view, so Space must tick nothing.
  // The snapshot is taken anew because the added row is itself a difference.
  company.Add<Spu>({{"PROCESO", "ZUL045"}, {"USUARIO", "ANA"}, {"PERMITIDO", 1}});
  const Snapshot viewed = company.Tables();
  edit("Space, Return");
  EXPECT_EQ(company.Tables().DifferenceFrom(viewed, {"VSV"}), "");
}

// The windows find a right whatever the letter case of its procedure and control, and so does the
// editor: it changes the very row that it showed, and adds none beside it.
TEST_F(ClosingOnDesktopTest, TheRightsEditorChangesTheRowItShowsWhateverItsLetterCase) {
  company.Add<Spr>({{"PROCESO", "liq2601"}, {"MODO", "1"}});
  const auto toggle_hidden = [&] {
    EditRights([](QDialog& editor) {
      ListOf(editor).setCurrentCell(10, 1);  // "Ocultar" of ?Button6.
      Press("Space, Return");
    });
  };
  const auto procesos_shown = [&] {
    bool shown = false;
    Open([&](QDialog& window) { shown = Control(window, "?Button6").isVisible(); });
    return shown;
  };
  // A lower-case row hides the button. Taking the tick away must delete that row, and leave the
  // procedure's own row with its spelling.
  company.Add<Scc>({{"PROCESO", "liq2601"}, {"CONTROL", "?button6"}, {"DERECHO", "1"}});
  ASSERT_FALSE(procesos_shown());
  toggle_hidden();
  EXPECT_THAT(company.All<Scc>(), IsEmpty());
  EXPECT_EQ(company.Only<Spr>().PROCESO, "liq2601");
  EXPECT_TRUE(procesos_shown());

  // The right goes from 1D to 1H in the same row, with the control's spelling kept, and then to no
  // row at all: the earlier D does not come back.
  company.Add<Scc>({{"PROCESO", "LIQ2601"}, {"CONTROL", "?BUTTON6"}, {"DERECHO", "1D"}});
  toggle_hidden();
  const Scc hidden = company.Only<Scc>();
  EXPECT_EQ(hidden.CONTROL.str() + " " + hidden.DERECHO.str(), "?BUTTON6 1H");
  EXPECT_FALSE(procesos_shown());
  toggle_hidden();
  EXPECT_THAT(company.All<Scc>(), IsEmpty());
  EXPECT_THAT(company.All<Spr>(), SizeIs(1));
}

// The title bar's close button does what Escape does.
TEST_F(ClosingOnDesktopTest, EscapeAndTheTitleBarCancelOnlyWhileCancelarCanBePressed) {
  // Both ways of leaving go through the same checks, so they cannot come to differ unnoticed.
  const std::function<void(QDialog&)> leavings[] = {[](QDialog&) { Press("Escape"); },
                                                    CloseByTitleBar};
  Open([&](QDialog& window) {
    ChoosePeriod();
    for (const auto& leave : leavings) {
      // Cancelling the run leaves the closing window open, which is why the loop can press
      // Continua a second time.
      clerk.Expect(kRun, leave);
      clerk.Answer("Proceso No Continuado", "Cierre Cancelado");
      ExpectLog();
      Click(window, "Continua");
    }
  });
  for (const auto& leave : leavings) {
    Open([&](QDialog& window) {
      leave(window);
      EXPECT_FALSE(window.isVisible());
    });
  }

  const auto restrict_cancel = [&](const char* window, const char* right) {
    company.Add<Spr>({{"PROCESO", window}, {"MODO", "1"}});
    company.Add<Scc>({{"PROCESO", window}, {"CONTROL", "?Cancel"}, {"DERECHO", right}});
  };
  // Cancelar is disabled in the closing window by 1D and hidden in the run window by 1. Either way
  // it cannot be pressed, so Escape and the title bar must do nothing.
  restrict_cancel("LIQ2601", "1D");
  restrict_cancel("Kevo:WinCierre", "1");
  Open([&](QDialog& window) {
    for (const auto& leave : leavings) {
      leave(window);
      EXPECT_TRUE(window.isVisible());
    }
    clerk.Expect(kPeriods, [](QDialog&) { Press("Return"); });  // The payroll is known by now.
    Press("Q, Tab, Tab, Tab, Tab, Tab, Tab, Space");
    clerk.Expect(kRun, [&](QDialog& run) {
      for (const auto& leave : leavings) {
        leave(run);
        EXPECT_TRUE(run.isVisible());
      }
      // With cancelling withheld, the run can still be started, and it ends normally.
      Click(run, "Aceptar");
    });
    clerk.Answer("OK", "Cierre Terminado Satisfactoriamente");
    ExpectLog();
    Click(window, "Continua");
  });
  EXPECT_TRUE(company.period_closed());
}

TEST_F(ClosingOnDesktopTest, AWindowComesBackWhereItWasUnlessThatIsOutOfSight) {
  const QRect place(30, 40, 700, 500);
  // The work only moves the window; the clerk then closes it, and the next opening must find the
  // place again.
  Open([&](QDialog& window) { window.setGeometry(place); });
  Open([&](QDialog& window) { EXPECT_EQ(window.geometry(), place); });
  // A stored position far to the right, as a screen that is gone would leave, must be corrected on
  // opening.
  preferences.Put("LIQ2601", "X", "5000");
  Open([](QDialog& window) { EXPECT_LT(window.x(), 5000); });
}

TEST_F(ClosingOnDesktopTest, TheFailedProcessesAreListedWithHelp) {
  // The window takes its rows from this list in the session, so it must be filled before PROCQTX
  // is called.
  session.glo.QTX = {"CEMBA Embargos"};
  clerk.Expect("Proceso de Cierre no Satisfactorios", [&](QDialog& window) {
    EXPECT_EQ(ListOf(window).item(0, 0)->text(), "CEMBA Embargos");
    clerk.Answer("Ayuda  - KEVO", "Rivo:ProcQtx");
    Press("Alt+F11");
    Click(window, "Salir");
    EXPECT_FALSE(window.isVisible());
  });
  PROCQTX(session);
}

}  // namespace
}  // namespace kevo
