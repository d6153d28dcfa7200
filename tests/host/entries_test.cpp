// The C entries, as a host calls them.

#include "frame/module.h"
#include "host/embedding/connection.h"
#include "kevo/kevo.h"
#include "kevo/session.h"
#include "tests/support/program.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

// The company's session is the thread's, and CEMBA its only process.
struct HostedCompany : TestCompany {
  // The row in PCI is what makes CEMBA a process of the closing, and the filter below selects it.
  // The last test of this file gives the same two settings by name through kevo_set.
  HostedCompany() {
    Execute(
        Sql("INSERT INTO PCI (PROCESO, DESCRIPCION, PRIORIDAD) VALUES ('CEMBA', 'Embargos', 1)"));
    session.zul.PROCESO_WEB = "Qweb.exe";
    session.zul.FILTRADO = "('CEMBA')";
  }

  // The entries take no session argument, so this scope is how they find the company's. As a
  // member of the derived struct it is built after the session in TestCompany and destroyed before
  // it.
  const SessionScope scope{session};
};

TEST(Entries, AnExceptionStopsAtTheEdgeAsAFailureOfTheRun) {
  HostedCompany company;
  // From here a statement that contains this text ends in std::bad_alloc. Both CEMBA, called
  // alone, and the closing that runs it come upon it.
  company.faults.ThrowAtStatements("FROM EBE");

  CEMBA();
  EXPECT_STREQ(kevo_last_error(), "Error interno en CEMBA: std::bad_alloc");
  EXPECT_EQ(kevo_failures(), 1);
  EXPECT_THAT(company.log(), HasSubstr("Error interno en CEMBA: std::bad_alloc\n"));

  // The parameter is one text of fixed places: Q and M are each filled with blanks to four
  // characters, then come 2026, 12 and 01 of the period, then 2026120. Dropping a blank would
  // shift everything after it.
  LIQ2601("Q   M   202612012026120");
  EXPECT_STREQ(kevo_last_error(), "Error interno en LIQ2601: std::bad_alloc");
  EXPECT_FALSE(kevo_closing_satisfactory());
  EXPECT_FALSE(company.period_closed());

  // The session goes on as before.
  company.faults.ThrowAtStatements("");
  // The same call on the same session now closes the period, so the exception left nothing behind
  // that blocks a second attempt.
  LIQ2601("Q   M   202612012026120");
  EXPECT_TRUE(kevo_closing_satisfactory());
  EXPECT_TRUE(company.period_closed());
}

TEST(Entries, WithoutASessionNothingRunsAndEachSaysWhy) {
  // Entries that return something have their failure value checked inside the lambda: false, a
  // null pointer or -1. The others can tell the host only through kevo_last_error.
  const std::pair<const char*, std::function<void()>> kEntries[] = {
      {"CEMBA", [] { CEMBA(); }},
      {"PAANU", [] { PAANU(); }},
      {"LIQ2601", [] { LIQ2601("Q   M   202612012026120"); }},
      {"DACA", [] { DACA(); }},
      {"kevo_set", [] { EXPECT_FALSE(kevo_set("GLO:ANO", "2026")); }},
      {"kevo_list_line", [] { EXPECT_EQ(kevo_list_line(0), nullptr); }},
      {"kevo_failures", [] { EXPECT_EQ(kevo_failures(), -1); }},
  };
  for (const auto& [name, call] : kEntries) {
    SCOPED_TRACE(name);
    // The failed opening leaves another message in kevo_last_error. Without it, the text checked
    // below could be left over from the entry before.
    ASSERT_FALSE(kevo_open_session("no such file", "log"));
    call();
    EXPECT_STREQ(kevo_last_error(), "No hay una sesión abierta");
  }
}

TEST(Entries, AKeyOrAValueFromTheHostIsCheckedAndNeverCut) {
  HostedCompany company;
  // The key tried first below is these 20 letters and six more. Cut to 20, it would find this
  // employee instead of being refused.
  company.AddEmployee("ABCDEFGHIJKLMNOPQRST");
  const struct {
    const char* table;
    const char* key;
    const char* reason;
  } kKeys[] = {
      {"EMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
       "EMP: Valor no válido en EMPLEADO: ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"LQE", "99999999999", "LQE: Valor no válido en CNS: 99999999999"},
      {"LQE", "nan", "LQE: Valor no válido en CNS: nan"},
      {"LQE", "7x", "LQE: Valor no válido en CNS: 7x"},
      {"LQE", "1.5", "LQE: Valor no válido en CNS: 1.5"},
  };
  for (const auto& c : kKeys) {
    // A key is passed as an array of texts with its length, so the address of a single text serves
    // as an array of one.
    EXPECT_FALSE(kevo_make_current(c.table, &c.key, 1)) << c.key;
    EXPECT_THAT(kevo_last_error(), HasSubstr(c.reason));
  }
  EXPECT_EQ(company.session.emp.EMPLEADO, "");

  // Each case passes only the first few of these. CPR with 4 lacks the "01", and PCI with 2 gets
  // "Q" and "M" where one part is wanted.
  const char* const kParts[] = {"Q", "M", "2026", "12", "01"};
  const struct {
    const char* table;
    std::size_t parts;
    const char* reason;
  } kCounts[] = {
      {"CPR", 4, "Llave de CPR: 4 partes en lugar de 5"},
      {"PCI", 2, "Llave de PCI: 2 partes en lugar de 1"},
      {"LQE", 0, "Llave de LQE: 0 partes en lugar de 1"},
  };
  for (const auto& c : kCounts) {
    EXPECT_FALSE(kevo_make_current(c.table, kParts, c.parts)) << c.table;
    EXPECT_THAT(kevo_last_error(), HasSubstr(c.reason));
  }
  // A refused key sets the last error but is not counted, unlike the exception in the first test.
  EXPECT_EQ(kevo_failures(), 0);

  const struct {
    const char* name;
    const char* value;
  } kValues[] = {
      {"GLO:CIAUSR", "01                  OTHERCO"},
      {"GLO:MES", "123"},
      {"ZUL:ID_WEB", "7x"},
      {"ZUL:ID_WEB", "1.5"},
  };
  for (const auto& c : kValues) {
    EXPECT_FALSE(kevo_set(c.name, c.value)) << c.name;
    EXPECT_EQ(kevo_last_error(), Concat("Valor no válido en ", c.name, ": ", c.value));
  }
  EXPECT_EQ(company.session.glo.CIAUSR, "01");
  // Cut to two characters, "123" would give the 12 that is already there, so it is the false
  // result and the message above that tell a refusal from a cut.
  EXPECT_EQ(company.session.glo.MES, "12");
  // A lenient reading would have left 7 or 1 here.
  EXPECT_EQ(company.session.zul.ID_WEB, 0);

  // Trailing blanks do not count.
  EXPECT_TRUE(kevo_set("GLO:CIAUSR", "02   ")) << kevo_last_error();
  EXPECT_EQ(company.session.glo.CIAUSR, "02");
}

TEST(Entries, AProcessDoesNotRunWithoutTheAccountingPeriodThatTheHostGave) {
  HostedCompany company;
  // The value itself is valid and is accepted. That no such period exists comes out only when a
  // process runs.
  ASSERT_TRUE(kevo_set("GLO:MES_M", "11"));

  CEMBA();
  EXPECT_THAT(company.log(),
              HasSubstr(" PERIODO CONTABLE NO EXISTE ANO 2026 MES 11 COMPAÑIA 01\n"));
  EXPECT_STREQ(kevo_last_error(), " PERIODO CONTABLE NO EXISTE ANO 2026 MES 11 COMPAÑIA 01");
  EXPECT_EQ(kevo_failures(), 1);
  // The process stopped before it journalled anything.
  EXPECT_EQ(company.db.CountRows(Pcid::table()), 0);
}

TEST(Entries, TheLogIsNeitherTheDatabaseNorOneOfItsFiles) {
  const ScratchFolder folder;
  ASSERT_TRUE(CreateDatabase(DatabaseName("a.db")));
  std::filesystem::create_symlink("a.db-journal", "to-journal.log");
  // This link reaches the journal only through the other one, so the check has to follow more than
  // one step.
  std::filesystem::create_symlink("to-journal.log", "to-link.log");
  for (const char* log : {"a.db", "./a.db", "a.db-wal", "a.db-shm", "a.db-journal",
                          "to-journal.log", "to-link.log"}) {
    EXPECT_FALSE(kevo_open_session("a.db", log)) << log;
    EXPECT_THAT(kevo_last_error(), HasSubstr("es un archivo de la base de datos")) << log;
  }
  // A name that merely begins with the database's is allowed, so comparing beginnings would refuse
  // too much.
  EXPECT_TRUE(kevo_open_session("a.db", "a.db.log")) << kevo_last_error();
  kevo_close_session();
}

// The host's error handler, which tries to end the session under the entry that calls it.
struct Reentry {
  int calls = 0;
  std::string closing;  // What kevo_last_error() said after each.
  // Stays -1 if the handler is never called, which sets that apart from the 0 of a refused
  // opening.
  int opened = -1;
  std::string opening;
};

void EndTheSession(void* context, const char* /*procedure*/, const char* /*message*/) {
  Reentry& heard = *static_cast<Reentry*>(context);
  // Only the first error makes the attempt. Later ones are counted, and leave the recorded answers
  // as they are.
  if (heard.calls++ > 0) return;
  kevo_close_session();
  // Copied at once, since the opening that follows sets a message of its own.
  heard.closing = kevo_last_error();
  heard.opened = kevo_open_session("a.db", "b.log");
  heard.opening = kevo_last_error();
}

TEST(Entries, AnErrorHandlerCannotTakeTheSessionFromTheEntryThatCallsIt) {
  const ScratchFolder folder;
  ASSERT_EQ(RunKevo("sample --db a.db --employees 2").status, 0);
  // One altered row gives the closing an error to report, and so a call to the handler. This
  // connection is a temporary and is gone before the session opens.
  ASSERT_TRUE((*OpenDatabase(DatabaseName("a.db")))
                  ->Execute(Sql("UPDATE MLQ SET CONCEPTO = '1001X' "
                                "WHERE CNSMLQ = (SELECT MIN(CNSMLQ) FROM MLQ)")));
  Reentry heard;
  const KevoErrorHandler handler = {EndTheSession, &heard};
  KEVO_INIT(&handler, nullptr);  // No other test of this program starts the library.
  ASSERT_TRUE(kevo_open_session("a.db", "a.db.log")) << kevo_last_error();
  for (const auto& [name, value] : {std::pair{"GLO:CIAUSR", "01"},
                                    {"GLO:USUARIO", "ana"},
                                    {"ZUL:PROCESO_WEB", "Qweb.exe"},
                                    {"ZUL:FILTRADO", "('CACUM')"}}) {
    ASSERT_TRUE(kevo_set(name, value)) << name;
  }

  LIQ2601("Q   M   202612012026120");
  EXPECT_GT(heard.calls, 0);
  EXPECT_EQ(heard.closing, "No se puede abrir ni cerrar la sesión mientras corre LIQ2601");
  EXPECT_EQ(heard.opened, 0);
  EXPECT_EQ(heard.opening, heard.closing);
  // The session is the one that ran the closing.
  EXPECT_FALSE(kevo_closing_satisfactory());
  EXPECT_GT(kevo_failures(), 0);
  // The opening was refused before its log was created.
  EXPECT_FALSE(FileExists("b.log"));

  // With LIQ2601 finished, the same call does end the session, and the count goes back to the -1
  // of having none.
  kevo_close_session();
  EXPECT_EQ(kevo_failures(), -1);
}

}  // namespace
}  // namespace kevo
