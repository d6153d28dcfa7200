#include "tests/support/program.h"

#include <fstream>
#include <future>

#include "host/embedding/connection.h"
#include "platform/runtime/preferences.h"
#include "platform/runtime/system.h"
#include "tests/support/test_company.h"
#include "tests/support/virtual_display.h"

namespace kevo {
namespace {

const std::string kClose = "close --db a.db --payroll Q M --period 2026 12 01";

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunKevo("sample --db a.db --employees 30").status, 0);
    db = *OpenDatabase(DatabaseName("a.db"));
  }

  Snapshot Tables() { return Snapshot(db->driver()); }

  ScratchFolder folder;
  std::unique_ptr<Database> db;
};

TEST_F(ProgramTest, ClosesAPeriodAndReversesItOnceReopened) {
  const Snapshot open = Tables();
  const ProgramRun closing = RunKevo(kClose + " --only CEMBA --user LUZ");
  EXPECT_EQ(closing.status, 0);
  EXPECT_EQ(closing.output, "Nómina Q M, período 2026 12 01: cerrado\nRegistro: a.db.log\n");
  const Sql journalled("SELECT COUNT(*) FROM PCID WHERE CIERREDE = 'EBE' AND USUARIO = 'LUZ'");
  EXPECT_EQ(*db->Scalar(journalled), 6);

  ASSERT_TRUE(db->Execute(Sql("UPDATE CPR SET ESTADO = '' WHERE MES = '12'")));
  const std::string reverse = "close --payroll Q M --period 2026 12 01 --only CEMBA --reverse";
  EXPECT_EQ(RunKevo(reverse, "KEVO_DB=a.db").status, 0);
  EXPECT_EQ(Tables().DifferenceFrom(open, {"VSV"}), "");
}

TEST_F(ProgramTest, ClosesTheSamplesSettlementOnce) {
  const std::string settle = "settle --db a.db --settlement 1";
  const ProgramRun first = RunKevo(settle);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.output, "Liquidación 1: cerrada\nRegistro: a.db.log\n");
  const Snapshot closed = Tables();
  const ProgramRun second = RunKevo(settle);
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.output, HasSubstr("ya está cerrada"));
  EXPECT_EQ(Tables().DifferenceFrom(closed), "");
}

TEST_F(ProgramTest, SaysThatASettlementClosedWithoutItsChequeAndWhy) {
  ASSERT_FALSE(db->Execute(Sql("DELETE FROM BCT")).failed());
  const ProgramRun run = RunKevo("settle --db a.db --settlement 1");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("1: cerrada, pero NO se generó el documento de pago\n"));
  EXPECT_THAT(run.output, HasSubstr("No definida en la Tabla BCT"));
  EXPECT_EQ(db->Fetch<Lqe>(1)->ESTADO, "2");
}

TEST_F(ProgramTest, SaysWhatIsWrongAndChangesNothing) {
  std::ofstream("notes.txt") << "These are notes, and no database of any kind.\n";
  const std::string period = " --payroll Q M --period 2026 12 01";
  const struct {
    std::string arguments;
    int status;
    const char* message;
  } kCases[] = {
      {"close --db a.db --payroll Q M --period 2026 11 01", 1, "PERIODO CERRADO"},
      {"close --db a.db --payroll Q M --period 2030 01 01", 1, "ERROR ABRIENDO PERIODO"},
      {kClose + " --accounting 2030 01", 1, "PERIODO CONTABLE NO EXISTE"},
      {"settle --db a.db --settlement 99", 1, "La liquidación 99 no existe"},
      {"settle --db a.db --settlement 2", 1, "No hay liquidacion para el empleado"},
      {"settle --db a.db --settlement uno", 2, "--settlement"},
      {"init --db a.db", 1, "ya tiene tablas"},
      {"sample --db a.db", 1, "ya tiene tablas"},
      {"close --db none.db" + period, 2, "none.db no existe"},
      {"close --db notes.txt" + period, 2, "notes.txt no se puede abrir"},
      {"init --db notes.txt", 2, "notes.txt no se puede abrir"},
      {"close --db a.db --payroll Q M --period 20261 12 01", 2, "de 1 a 4 caracteres"},
      {"close --db a.db --payroll Q M", 2, "--period"},
      {kClose + " --only CEMBA,CEMBO", 2, "CEMBO no es un proceso"},
      {kClose + " --log .", 2, "No se puede escribir el registro"},
      {kClose + " --log a.db", 2, "No se puede escribir el registro"},
      {kClose + " --log a.db-wal", 2, "No se puede escribir el registro"},
      {kClose + " --log ./a.db-shm", 2, "No se puede escribir el registro"},
      {kClose + " --log a.db-journal", 2, "No se puede escribir el registro"},
      {kClose + " --log ./A.DB.lock", 2, "A.DB.lock: es un archivo de la base de datos"},
      {"sample --db none.db --employees 0", 2, "--employees"},
  };
  const Snapshot before = Tables();
  for (const auto& c : kCases) {
    const ProgramRun run = RunKevo(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_THAT(run.output, HasSubstr(c.message)) << c.arguments;
  }
  EXPECT_EQ(Tables().DifferenceFrom(before), "");
  EXPECT_FALSE(FileExists("none.db"));
  EXPECT_THAT(ReadLines("notes.txt"), SizeIs(1));
}

// The table is the clerk's to mend, so this is a refusal and not a mistaken command.
TEST_F(ProgramTest, RefusesAProcessTableThatCannotBeReadAndSaysWhyInItsLog) {
  const struct {
    const char *column, *value;
  } kCases[] = {
      {"PRIORIDAD", "abc"}, {"ESTADO", "x"}, {"REVERSAR", "10"}, {"PROCESO", "CEMBA'EMBARGOS"}};
  const Snapshot before = Tables();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.column);
    ASSERT_TRUE(
        db->Execute(Sql("INSERT INTO PCI (PROCESO, DESCRIPCION) VALUES ('CX', 'Ilegible')")));
    ASSERT_TRUE(db->Execute(
        Sql("UPDATE PCI SET ? = ? WHERE PROCESO = 'CX'", *Identifier::From(c.column), c.value)));
    const ProgramRun run = RunKevo(kClose);
    const std::string unread = Concat("Valor no válido en ", c.column, ": ", c.value);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("2026 12 01: NO cerrado\n"));
    EXPECT_THAT(ReadLines("a.db.log"),
                Contains(testing::AllOf(HasSubstr("ERROR ABRIENDO PCI"), HasSubstr(unread))));
    ASSERT_TRUE(db->Execute(Sql("DELETE FROM PCI WHERE DESCRIPCION = 'Ilegible'")));
  }
  EXPECT_EQ(Tables().DifferenceFrom(before), "");
}

TEST_F(ProgramTest, PrintsNoControlCharacterOfAStoredText) {
  const Sql process("INSERT INTO PCI (PROCESO, DESCRIPCION, PRIORIDAD) VALUES (?, ?, 99)",
                    "CX\x1b[2J", "Falso\r\nkevo: cerrado\x1b]0;x\x07\xc2\x9b");
  ASSERT_TRUE(db->Execute(process));
  const ProgramRun run = RunKevo(kClose);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("\n  CX [2J Falso  kevo: cerrado ]0;x\n"));
  const auto control = [](unsigned char byte) {
    return byte != '\n' && (byte < ' ' || byte == 0x7F);
  };
  EXPECT_TRUE(std::ranges::none_of(run.output, control)) << run.output;
}

TEST_F(ProgramTest, RunsOneClosingOnAFileAtATime) {
  const FileLock other_closing("a.db.lock");
  const ProgramRun run = RunKevo(kClose);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("Otro cierre"));
}

// The program's closing window on a display of its own, with a clerk at its keyboard.
class WindowProgramTest : public ProgramTest {
 protected:
  static constexpr const char* kClosing = "Cierre de Nómina v APP";
  static constexpr const char* kRun = "Cierre Normal de Nómina para";

  // Waits for `first` to come, which is the closing window unless something is said before it.
  void Open(const char* first = kClosing) {
    ASSERT_FALSE(display.name().empty());
    window = std::async(std::launch::async, [this] {
      return RunKevo("window --db a.db", "QT_QPA_PLATFORM=xcb DISPLAY=" + display.name());
    });
    ASSERT_TRUE(display.Type(first, ""));
  }

  void ChoosePeriod() {
    ASSERT_TRUE(display.Type(kClosing, "q Tab"));
    ASSERT_TRUE(display.Type("Nóminas", "Return"));
    ASSERT_TRUE(display.Type(kClosing, "Tab Tab Tab Tab Tab space"));
    ASSERT_TRUE(display.Type("Períodos de Nómina", "Return"));
  }

  // What the program said once its window closed by itself.
  ProgramRun Ended() {
    (void)display.Type("kevo", "Return", 5);  // Where no program shows the log, a message says so.
    return Left();
  }

  // What the program said once the clerk left it.
  ProgramRun Left() {
    if (window.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return {-1, ""};
    return window.get();
  }

  // Ticks or unticks "Ocultar" of "Procesos" in the closing window's rights editor, and leaves.
  void ToggleProcesosHidden() {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(display.Type(kClosing, "alt+F12"));
    ASSERT_TRUE(display.Type("KEVO VERSION " KEVO_VERSION, "alt+s"));
    // The editor starts on the first control's "Ocultar"; ?Button6 is the eleventh.
    ASSERT_TRUE(display.Type("Seguridad de LIQ2601",
                             "Down Down Down Down Down Down Down Down Down Down space Return"));
    ASSERT_TRUE(display.Type(kClosing, "Escape"));  // Nothing was said on "Aceptar".
    ASSERT_EQ(Left().status, 0);
  }

  // Whether "Procesos" opens the process table on a new opening of the window. Where it is hidden
  // its letter does nothing, and nothing comes in the few seconds waited for.
  bool ProcesosShown() {
    Open();
    const bool shown =
        display.Type(kClosing, "alt+p") && display.Type("Procesos de Cierre", "Escape", 3);
    EXPECT_TRUE(display.Type(kClosing, "Escape"));
    EXPECT_EQ(Left().status, 0);
    return shown;
  }

  // The rights to controls, each as its procedure, control and right.
  Lines Rights() {
    Lines rights;
    for (const Scc& right : db->Select<Scc>(Sql("SELECT * FROM SCC"))) {
      rights.push_back(Concat(right.PROCESO, " ", right.CONTROL, " ", right.DERECHO));
    }
    return rights;
  }

  std::future<ProgramRun> window;
  const VirtualDisplay display;  // Goes first, and takes the window with it.
};

// A clerk whose closing is refused before anything runs, and others who close or settle beside
// that clerk with the same log.
TEST_F(WindowProgramTest, HasItsLogToItselfAndSaysOnLeavingWhyItsClosingWasRefused) {
  ASSERT_TRUE(db->Execute(
      Sql("INSERT INTO PCID (PROCESO, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, CNSPCID) VALUES"
          " ('CEMBA', 'Q', 'M', '2026', '12', '01', 'CEMBA')")));
  ASSERT_TRUE(db->Execute(Sql("UPDATE PCI SET ESTADO = 1 WHERE PROCESO <> 'CEMBA'")));
  ASSERT_EQ(RunKevo("sample --db b.db --employees 3").status, 0);
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const char* command :
       {"close --db b.db --payroll Q M --period 2026 12 01", "settle --db b.db --settlement 1"}) {
    const ProgramRun beside = RunKevo(std::string(command) + " --log a.db.log");
    EXPECT_EQ(beside.status, 1) << command;
    EXPECT_THAT(beside.output, testing::AllOf(HasSubstr("a.db.log"), HasSubstr("--log")))
        << command;
  }

  ASSERT_NO_FATAL_FAILURE(ChoosePeriod());
  ASSERT_TRUE(display.Type(kClosing, "alt+c"));
  ASSERT_TRUE(display.Type("Proceso No Continuado", "Return"));
  ASSERT_TRUE(display.Type("Proceso de Cierre NO Continuado", "Return"));
  const ProgramRun run = Ended();
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("  Cierre CEMBA Ya efectuado NO indico Reversion\n"));
  EXPECT_THAT(run.output, HasSubstr("  Debe revisar Estado o Reversiones de Los Procesos"));
}

// A period that another clerk closed once it was chosen is refused as any closing that never ran.
TEST_F(WindowProgramTest, RefusesAPeriodClosedElsewhereSinceItWasChosen) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(ChoosePeriod());
  ASSERT_TRUE(db->Execute(Sql("UPDATE CPR SET ESTADO = '1' WHERE MES = '12'")));
  ASSERT_TRUE(display.Type(kClosing, "alt+c"));
  ASSERT_TRUE(display.Type("kevo", "Return"));  // The log is shown.
  ASSERT_TRUE(display.Type(kClosing, "Escape"));
  const ProgramRun run = Left();
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("\n   PERIODO CERRADO NOMINA QM PERIODO 20261201\n"));
  EXPECT_THAT(ReadLines("a.db.log"), Contains(testing::StartsWith("Para EL CIERRE")));
}

// A clerk who ends the application before any closing started is given this run's lines alone.
TEST_F(WindowProgramTest, GivesOnlyItsOwnLinesAsReasonsWhenEndedBeforeAnyClosing) {
  std::ofstream("a.db.log") << " PERIODO CERRADO NOMINA QM PERIODO 20261101\n";  // From before.
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(db->Execute(Sql("DROP TABLE PCID")));
  ASSERT_TRUE(display.Type(kClosing, "q Tab"));
  ASSERT_TRUE(display.Type("Nóminas", "Return"));
  ASSERT_TRUE(display.Type("Error", "alt+t"));  // "Terminar la aplicación".
  const ProgramRun run = Left();
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("PCID"));
  EXPECT_THAT(run.output, Not(HasSubstr("20261101")));
}

// A text too long for its column is said to be unreadable as soon as the list is filled.
TEST_F(WindowProgramTest, SaysOnOpeningThatItsProcessTableCannotBeRead) {
  ASSERT_TRUE(db->Execute(Sql("UPDATE PCI SET DESCRIPCION = ?", std::string(311, 'x'))));
  ASSERT_NO_FATAL_FAILURE(Open("Error"));
  ASSERT_TRUE(display.Type("Error", "alt+t"));  // "Terminar la aplicación".
  const ProgramRun run = Left();
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("PCI Valor no válido en DESCRIPCION"));
}

// The windows find a right whatever the letter case of its procedure and control, and so does the
// rights editor: it changes the very row that it showed, and adds none beside it.
TEST_F(WindowProgramTest, ItsRightsEditorChangesTheRowItShowsWhateverItsLetterCase) {
  ASSERT_TRUE(db->Execute(
      Sql("INSERT INTO SPR (APLICACION, PROCESO, MODO) VALUES ('NOMINA', 'liq2601', '1')")));
  const auto add_right = [&](const char* procedure, const char* control, const char* right) {
    return db->Execute(
        Sql("INSERT INTO SCC (APLICACION, PROCESO, CONTROL, GRUPO, DERECHO)"
            " VALUES ('NOMINA', ?, ?, '', ?)",
            procedure, control, right));
  };
  ASSERT_TRUE(add_right("liq2601", "?button6", "1"));
  ASSERT_FALSE(ProcesosShown());
  ASSERT_NO_FATAL_FAILURE(ToggleProcesosHidden());
  EXPECT_THAT(Rights(), IsEmpty());
  EXPECT_EQ(*db->WholeScalar(Sql("SELECT COUNT(*) FROM SPR")), 1);
  EXPECT_TRUE(ProcesosShown());

  ASSERT_TRUE(add_right("LIQ2601", "?BUTTON6", "1D"));
  ASSERT_NO_FATAL_FAILURE(ToggleProcesosHidden());
  EXPECT_THAT(Rights(), ElementsAre("LIQ2601 ?BUTTON6 1H"));
  EXPECT_EQ(*db->WholeScalar(Sql("SELECT COUNT(*) FROM SPR")), 1);
}

// A window left maximized comes back where it was before, and goes on doing so.
TEST_F(WindowProgramTest, ComesBackWhereItWasBeforeItWasLeftMaximized) {
  const auto place_on_leaving = [&](bool maximized) {
    Open();
    EXPECT_TRUE(!maximized || display.Maximize(kClosing));
    EXPECT_TRUE(display.Type(kClosing, "Escape"));
    EXPECT_EQ(Left().status, 0);
    const IniFile preferences("KEVO.INI");
    std::string place;
    for (const char* name : {"X", "Y", "Ancho", "Alto"})
      place += preferences.Get("LIQ2601", name) + " ";
    return place;
  };
  const std::string place = place_on_leaving(false);
  EXPECT_EQ(place_on_leaving(true), place);
  EXPECT_EQ(place_on_leaving(false), place);
}

// With "Cancelar" withheld by rights, the title bar's close button closes neither window.
TEST_F(WindowProgramTest, IsNotClosedByItsTitleBarWhileCancelarIsWithheld) {
  for (const auto& [procedure, right] : {std::pair("LIQ2601", "1D"), {"Kevo:WinCierre", "1"}}) {
    ASSERT_TRUE(db->Execute(
        Sql("INSERT INTO SPR (APLICACION, PROCESO, MODO) VALUES ('NOMINA', ?, '1')", procedure)));
    ASSERT_TRUE(
        db->Execute(Sql("INSERT INTO SCC (APLICACION, PROCESO, CONTROL, DERECHO) VALUES"
                        " ('NOMINA', ?, ?, ?)",
                        procedure, "?Cancel", right)));
  }
  ASSERT_TRUE(db->Execute(Sql("UPDATE PCI SET ESTADO = 1 WHERE PROCESO <> 'CEMBA'")));
  ASSERT_NO_FATAL_FAILURE(Open());
  display.CloseByTitleBar(kClosing);
  ASSERT_NO_FATAL_FAILURE(ChoosePeriod());
  ASSERT_TRUE(display.Type(kClosing, "alt+c"));
  ASSERT_TRUE(display.Type(kRun, ""));
  display.CloseByTitleBar(kRun);
  ASSERT_TRUE(display.Type(kRun, "Escape"));
  ASSERT_TRUE(display.Type(kRun, "alt+a"));
  ASSERT_TRUE(display.Type("OK", "Return"));
  const ProgramRun run = Ended();
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Proceso satisfactorio"));
}

TEST(ProgramReport, NeverNamesTheDatabaseOneOfItsFilesOrTheLog) {
  const std::string settle = "settle --db a.db --settlement 1";
  const struct {
    std::string arguments;
    const char* setting;
    const char* refused;  // Or "" where the report is written.
    const char* log = "a.db.log";
  } kCases[] = {
      {kClose, "./a.db", ""},
      {kClose + " --log DATOS/run.log", "run.log", "es el registro", "DATOS/run.log"},
      {settle, "./a.db", "es un archivo de la base de datos"},
      {settle, ".\\a.db-shm", "es un archivo de la base de datos"},
      {settle, "A.DB-WAL", "es un archivo de la base de datos"},
      {settle, "./a.db.log", "es el registro"},
  };
  for (const auto& c : kCases) {
    const ScratchFolder folder;
    ASSERT_EQ(RunKevo("sample --db a.db --employees 2").status, 0);
    ASSERT_TRUE((*OpenDatabase(DatabaseName("a.db")))
                    ->Execute(Sql("INSERT INTO VSV (VARIABLE, VALOR) VALUES ('CCNOM:RUTA', ?)",
                                  c.setting)));
    const ProgramRun run = RunKevo(c.arguments);
    EXPECT_EQ(run.status, 0) << c.setting << "\n" << run.output;
    const Result<std::unique_ptr<Database>> db = OpenDatabase(DatabaseName("a.db"));
    EXPECT_TRUE(db && (*db)->CountRows(Emp::table()) > 0) << c.setting;
    const Lines log = ReadLines(c.log);
    EXPECT_THAT(log, Not(IsEmpty())) << c.setting;
    const auto refusal =
        AllOf(HasSubstr(" La ruta del informe de comprobantes "), HasSubstr(c.refused));
    EXPECT_THAT(log, Contains(refusal).Times(*c.refused != 0 ? 1 : 0)) << c.setting;
  }
}

// Where the default is refused too, there is nothing left to write the report to.
TEST(ProgramReport, IsMissedWhereItsDefaultIsAFileOfTheDatabase) {
  for (const std::string& arguments : {kClose, std::string("settle --db a.db --settlement 1")}) {
    const ScratchFolder folder;
    ASSERT_EQ(RunKevo("sample --db a.db --employees 2").status, 0);
    std::filesystem::create_directory("DATOS");
    std::filesystem::create_symlink("../a.db", "DATOS/COMPROBANTE.TXT");
    const ProgramRun run = RunKevo(arguments);
    EXPECT_EQ(run.status, 0) << arguments << "\n" << run.output;
    const Result<std::unique_ptr<Database>> db = OpenDatabase(DatabaseName("a.db"));
    EXPECT_TRUE(db && (*db)->CountRows(Emp::table()) > 0) << arguments;
    EXPECT_THAT(
        ReadLines("a.db.log"),
        AllOf(Contains(" La ruta del informe de comprobantes .\\DATOS\\COMPROBANTE.TXT es un "
                       "archivo de la base de datos"),
              Not(Contains(HasSubstr("se usa"))),
              Not(Contains(HasSubstr("No se puede escribir el informe")))))
        << arguments;
  }
}

}  // namespace
}  // namespace kevo
