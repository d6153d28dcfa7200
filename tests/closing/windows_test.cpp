/*
 * Drives the closing window, the run window that it opens and the list of failed processes through
 * a scripted screen. A test stores a callback under a window's name in screen.windows, and the
 * callback plays the user by editing and accepting controls while the window is open. Queued picks
 * and answers serve the lookups and questions, and screen.edit plays the user of a grid. These
 * must be in place before the window or control that uses them is reached. The screen records
 * messages and shown windows for the checks that follow.
 */
#include "closing/closing_window.h"
#include "closing/failed_processes_window.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

constexpr const char* kOk = "?OkButton";

class WindowsTest : public testing::Test {
 protected:
  WindowsTest() {
    company.Add<Pci>({{"PROCESO", "CEMBA"}, {"DESCRIPCION", "Embargos"}, {"PRIORIDAD", 5}});
    // The run window accepts at once unless a test stores its own script under the same name,
    // which replaces this one.
    screen.windows["Kevo:WinCierre"] = [](Window& window) { window.Accept(kOk); };
  }

  // With an empty request LIQ2601 opens its window instead of closing from the web.
  void Open(const std::function<void(Window&)>& user) {
    screen.windows["LIQ2601"] = user;
    LIQ2601(company.session, "");
  }

  // Opens the closing window and chooses the open period first.
  void OpenChosen(const std::function<void(Window&)>& user) {
    Open([&](Window& window) {
      // The lookups take the picks in order, payroll first and then period, so both are queued
      // before the first lookup is accepted.
      screen.picks = {{"Q", "M"}, {"2026", "12", "01"}};
      window.Accept("?CallLookup");
      window.Accept("?CallLookup:2");
      user(window);
    });
  }

  // The row gets the period that session.cpr holds at the time of the call, so the run counts for
  // that period. The process name serves as CNSPCID as well.
  void LeaveRunOf(std::string_view process) {
    Pcid marker;
    marker.period() = company.session.cpr.period();
    company.Add({{"PROCESO", process}, {"CNSPCID", process}}, marker);
  }

  TestCompany company;
  ScriptedScreen& screen = company.screen;
};

TEST_F(WindowsTest, ContinuaAppearsOnlyOnceTheChoiceIsValid) {
  company.OpenPeriod("02", Date(2026, 12, 16), Date(2026, 12, 31), {{"TIPOPERIODO", "d"}});
  Open([&](Window& window) {
    EXPECT_THAT(company.log(), HasSubstr(" ERROR CON LOS DATOS GLO:tipo_nom "));
    window.Edit("?GLO:TIPO_NOM", "Z");
    window.Accept("?GLO:TIPO_NOM");
    EXPECT_EQ(window.TakeFocusRequest(), "?GLO:TIPO_NOM");

    // One pick fills both type and class, but the button stays hidden because no period is chosen
    // yet.
    screen.picks = {{"Q", "M"}};
    window.Accept("?GLO:TIPO_NOM");
    EXPECT_EQ(window.Value("?GLO:CLASE_NOM"), "M");
    EXPECT_EQ(window.State(kOk), ControlState::kHidden);

    window.Edit("?GLO:ANO", "2026");  // The rest of the key is that of the current calendar row.
    window.Accept("?GLO:ANO");
    EXPECT_EQ(window.Value("?GLO:PRD") + window.Value("?glo:mes_m") + window.Value("?GLO:TIPNMN"),
              "0212V");
    EXPECT_EQ(window.State(kOk), ControlState::kEnabled);

    // Making the sole process inactive must take the button away again when a field is next
    // accepted, even though the chosen period is still valid.
    company.Execute(Sql("UPDATE PCI SET ESTADO = 1"));
    window.Accept("?GLO:TIPNMN");
    EXPECT_EQ(window.State(kOk), ControlState::kHidden);
  });
  EXPECT_THAT(screen.messages, ElementsAre(" Revise: No hay Procesos Activos Para el Cierre 0 0"));
}

TEST_F(WindowsTest, AClosingRunsInItsWindowAndThenShowsTheLog) {
  screen.windows["Kevo:WinCierre"] = [&](Window& window) {
    EXPECT_EQ(window.caption(), "Cierre Normal de Nómina para");
    EXPECT_THAT(window.Rows(), ElementsAre(ListRow{"CEMBA", "Embargos", "5", "Activo", ""}));
    window.Accept(kOk);
    EXPECT_EQ(window.Value("?LOC:TREG") + " " + window.Value("?LOC:HORAINI"), "100 10.00.00");
  };
  OpenChosen([&](Window& window) {
    window.Accept(kOk);
    EXPECT_TRUE(window.done());
  });
  EXPECT_TRUE(company.period_closed());
  EXPECT_THAT(screen.messages, ElementsAre("OK: Cierre Terminado Satisfactoriamente"));
  EXPECT_THAT(company.log(), testing::StartsWith("Para EL CIERRE"));
  EXPECT_THAT(screen.opened, ElementsAre(company.session.rru.path()));
}

TEST_F(WindowsTest, ACancelledRunIsVerifiedAndTheWindowStays) {
  screen.windows["Kevo:WinCierre"] = [](Window& window) { window.Accept("?Cancel"); };
  OpenChosen([&](Window& window) {
    window.Accept(kOk);
    EXPECT_FALSE(window.done());
  });
  EXPECT_THAT(screen.messages, ElementsAre("Proceso No Continuado: Cierre Cancelado"));
  EXPECT_THAT(company.log(), testing::EndsWith("CEMBA Embargos\n"));
  EXPECT_FALSE(company.period_closed());
}

TEST_F(WindowsTest, AVacationPeriodIsNotClosedAsNormalWithoutConsent) {
  company.Execute(Sql("UPDATE CPR SET TIPOPERIODO = 'V'"));
  EXPECT_FALSE(company.CloseOnScreen({"CEMBA"}, "N"));
  EXPECT_THAT(company.log(), HasSubstr("Vacaciones Como NORMAL QM Periodo 20261201\n"));
  // No consent was queued for the first attempt, so it was refused; this kOk now gives it.
  screen.answers = {Button::kOk};
  EXPECT_TRUE(company.CloseOnScreen({"CEMBA"}, "N"));
}

TEST_F(WindowsTest, APeriodWithoutItsDatesIsNotClosed) {
  company.Execute(Sql("UPDATE CPR SET F_FIN = NULL"));
  EXPECT_FALSE(company.CloseOnScreen({"CEMBA"}));
  const std::string refusal = " PERIODO SIN FECHA FINAL F_FIN NOMINA QM PERIODO 20261201";
  EXPECT_THAT(screen.messages, ElementsAre("Proceso de Cierre NO Continuado: " + refusal));
  EXPECT_THAT(company.log(), HasSubstr(refusal + "\n"));
  EXPECT_THAT(company.Tags(), IsEmpty());
}

TEST_F(WindowsTest, AProcessThatRanIsSkippedUnlessMarkedForReversal) {
  LeaveRunOf("CEMBA");
  OpenChosen([&](Window& window) {
    EXPECT_EQ(window.Rows()[0][2], "");
    window.Accept(kOk);
    EXPECT_TRUE(window.done());
  });
  EXPECT_THAT(screen.messages,
              ElementsAre("Proceso No Continuado: Cierre CEMBA Ya efectuado NO indico Reversion",
                          "Proceso de Cierre NO Continuado: Debe revisar Estado o Reversiones de "
                          "Los Procesos"));
  EXPECT_THAT(company.log(), HasSubstr("\nCierre CEMBA Ya efectuado NO indico Reversion\n"));

  // The assignment is compared with its own value just to return true, the result that the other
  // grid scripts give as well.
  screen.edit = [](Grid& grid) { return (grid.rows[0][4] = "1") == "1"; };
  // The first acceptance meets kNo and leaves the recorded run in place, as the one remaining tag
  // shows. The second meets kOk and reverses it.
  screen.answers = {Button::kNo, Button::kOk};
  OpenChosen([&](Window& window) {
    window.Accept("?Button6");
    EXPECT_EQ(window.Rows()[0][2], kCheckIcon);
    window.Accept(kOk);
    EXPECT_EQ(screen.messages.back(), "Proceso No Continuado: Cierre CEMBA Con Reversion");
    EXPECT_THAT(company.log(), HasSubstr("\nCierre CEMBA Con Reversion Proceso No Continuado\n"));
    EXPECT_THAT(company.Tags(), SizeIs(1));
    window.Accept(kOk);
  });
  EXPECT_EQ(screen.messages.back(),
            "Reversion OK: Reversion del Cierre Terminado Satisfactoriamente");
  EXPECT_THAT(company.Tags(), IsEmpty());
  EXPECT_FALSE(company.period_closed());
}

TEST_F(WindowsTest, AProcessThatSomeoneElseRanMeanwhileIsNotRunAgain) {
  screen.windows["Kevo:WinCierre"] = [&](Window& window) {
    // By now the closing window has made its own check and found no run of CEMBA, so the run
    // window has to look again before it starts a process.
    LeaveRunOf("CEMBA");
    window.Accept(kOk);
  };
  OpenChosen([](Window& window) { window.Accept(kOk); });
  EXPECT_THAT(company.log(), Not(HasSubstr("EJECUTAR")));
  EXPECT_FALSE(company.period_closed());
}

TEST_F(WindowsTest, NothingRunsWhenTheRunRegisterCannotBeRead) {
  OpenChosen([&](Window& window) {
    // Set from inside the window, so that the fault comes after the period was chosen. It hits the
    // query for an earlier run, and as shown lists just LIQ2601, the run window never opened.
    company.faults.FailStatements("TOP 1 1 FROM PCID");
    window.Accept(kOk);
  });
  EXPECT_THAT(screen.stops, Contains(HasSubstr(" PCID injected fault SELECT * FROM PCID")));
  EXPECT_THAT(screen.clipboard, HasSubstr("PCID.PROCESO = 'CEMBA'"));
  EXPECT_THAT(screen.shown, ElementsAre("LIQ2601"));
}

TEST_F(WindowsTest, EachClosingIsExplainedByItsOwnFailures) {
  OpenChosen([&](Window& window) {
    company.faults.FailStatements("FROM EBE");
    window.Accept(kOk);
    EXPECT_THAT(company.session.closing_failure.detail(), HasSubstr("injected fault"));

    company.faults.FailStatements("");
    LeaveRunOf("CEMBA");
    window.Accept(kOk);  // Refused, since CEMBA has run.
  });
  EXPECT_FALSE(company.session.closing_satisfactory);
  // closing_failure speaks for the latest closing, so a plain refusal leaves it clear, while
  // last_failure of the database still holds the earlier fault.
  EXPECT_FALSE(company.session.closing_failure.failed());
  EXPECT_THAT(company.db.last_failure().detail(), HasSubstr("injected fault"));
}

TEST_F(WindowsTest, RightsDecideWhoOpensAWindowAndWhatTheyMayChoose) {
  // Once LIQ2601 has a rights row for JEFE, a user without one is kept out, and that includes the
  // user with whom the session starts.
  company.Add<Spu>({{"PROCESO", "LIQ2601"}, {"USUARIO", "JEFE"}, {"PERMITIDO", 1}});
  OpenChosen([](Window&) {});
  EXPECT_THAT(screen.shown, IsEmpty());

  company.session.zul.USUARIO = "JEFE";  // May open it, but has none of the four rights.
  OpenChosen([](Window& window) { EXPECT_EQ(window.Value("?GLO:TIPO_NOM"), ""); });
  EXPECT_THAT(screen.shown, SizeIs(1));
}

// The process table has rights of its own, whatever the clerk may do in the closing window.
TEST_F(WindowsTest, TheProcessTableIsChangedOnlyWithTheRightToIt) {
  company.Add<Spu>({{"PROCESO", "CO3:BRWPCI"}, {"USUARIO", "JEFE"}, {"PERMITIDO", 1}});
  std::vector<bool> opened_view_only;
  screen.edit = [&](Grid& grid) {
    opened_view_only.push_back(grid.view_only);
    grid.rows[0][3] = "1";  // Marks CEMBA inactive.
    return true;
  };
  for (const char* user : {"ANA", "JEFE"}) {  // JEFE has none of the four rights.
    company.session.zul.USUARIO = user;
    OpenChosen([](Window& window) { window.Accept("?Button6"); });
  }
  // There is one entry for two users: the table did not open for ANA at all, and for JEFE it
  // opened view-only. The script's edit returned true and was still dropped, as ESTADO 0 shows.
  EXPECT_THAT(opened_view_only, ElementsAre(true));
  EXPECT_EQ(company.Only<Pci>().ESTADO, 0);

  company.Execute(Sql("UPDATE SPU SET A_MOD = 1"));
  OpenChosen([](Window& window) { window.Accept("?Button6"); });
  EXPECT_EQ(company.Only<Pci>().ESTADO, 1);
}

// Without rights of its own, the table is as open as the closing window, even after a run window
// that anyone may open.
TEST_F(WindowsTest, WithoutRightsOfItsOwnTheProcessTableFollowsTheClosingWindow) {
  company.Add<Spu>({{"PROCESO", "LIQ2601"}, {"USUARIO", "JEFE"}, {"PERMITIDO", 1}});
  company.Add<Spu>({{"PROCESO", "LIQ2601"}, {"USUARIO", "ANA"}, {"PERMITIDO", 1}, {"A_MOD", 1}});
  screen.windows["Kevo:WinCierre"] = [](Window& window) { window.Accept("?Cancel"); };
  std::vector<bool> opened_view_only;
  screen.edit = [&](Grid& grid) {
    opened_view_only.push_back(grid.view_only);
    grid.rows[0][3] = "1";  // Marks CEMBA inactive.
    return true;
  };
  for (const char* user : {"JEFE", "ANA"}) {
    company.session.zul.USUARIO = user;
    company.session.nom = company.Only<Nom>();  // Known by now, so typing its type finds it.
    Open([](Window& window) {                   // Typed, since the pickers choose nothing for JEFE.
      for (const auto& [entry, value] : {std::pair("?GLO:TIPO_NOM", "Q"), {"?GLO:ANO", "2026"}}) {
        window.Edit(entry, value);
        window.Accept(entry);
      }
      // The run window opens here and is cancelled, and the process table opens after it. The
      // rights that decide must still be those of LIQ2601: view-only for JEFE, who lacks A_MOD,
      // and editable for ANA.
      window.Accept(kOk);
      window.Accept("?Button6");
    });
  }
  EXPECT_THAT(screen.shown, Contains("Kevo:WinCierre").Times(2));
  EXPECT_THAT(opened_view_only, ElementsAre(true, false));
  EXPECT_EQ(company.Only<Pci>().ESTADO, 1);
}

TEST_F(WindowsTest, TheRightsEditorHidesAndDisablesControls) {
  screen.answers = {Button::kYes};
  screen.edit = [](Grid& grid) {
    // Column 0 holds the control's name, a 1 in column 1 hides it and a 1 in column 2 disables it.
    // The edit is made in one opening and checked in the next, so it must outlast the window.
    for (ListRow& row : grid.rows) {
      if (row[0] == "?Button6") row[1] = "1";
      if (row[0] == kOk) row[2] = "1";
    }
    return true;
  };
  Open([](Window& window) { window.Press(HotKey::kAltF12); });
  OpenChosen([](Window& window) {
    EXPECT_EQ(window.State("?Button6"), ControlState::kHidden);
    EXPECT_EQ(window.State(kOk), ControlState::kDisabled);
    // Accepting a disabled control must do nothing, which is why the period is still open
    // afterwards.
    window.Accept(kOk);
  });
  EXPECT_FALSE(company.period_closed());
}

TEST_F(WindowsTest, TheListOfFailedProcessesShowsItsLinesAndItsHelp) {
  company.session.glo.QTX = {"CEMBA Embargos"};
  // The help is stored under the window's name with an underscore for the colon, so the window
  // Rivo:ProcQtx finds the code Rivo_ProcQtx.
  company.Add<Tge>(
      {{"TABLA", "Tge:Ayuda"}, {"CODIGO", "Rivo_ProcQtx"}, {"CAMPO", "KEVO"}, {"VALOR", "Lea"}});
  screen.windows["Rivo:ProcQtx"] = [](Window& window) {
    EXPECT_THAT(window.Rows(), ElementsAre(ListRow{"CEMBA Embargos"}));
    window.Press(HotKey::kAltF11);
  };
  PROCQTX(company.session);
  EXPECT_THAT(screen.messages, ElementsAre(testing::EndsWith(": Lea")));
}

}  // namespace
}  // namespace kevo
