// The C entries, as a host calls them.

#include "frame/module.h"
#include "host/embedding/connection.h"
#include "kevo/kevo.h"
#include "kevo/session.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

// The company's session is the thread's, and CEMBA its only process.
struct HostedCompany : TestCompany {
  HostedCompany() {
    Execute(
        Sql("INSERT INTO PCI (PROCESO, DESCRIPCION, PRIORIDAD) VALUES ('CEMBA', 'Embargos', 1)"));
    session.zul.PROCESO_WEB = "Qweb.exe";
    session.zul.FILTRADO = "('CEMBA')";
  }

  const SessionScope scope{session};
};

TEST(Entries, AnExceptionStopsAtTheEdgeAsAFailureOfTheRun) {
  HostedCompany company;
  company.faults.ThrowAtStatements("FROM EBE");

  CEMBA();
  EXPECT_STREQ(kevo_last_error(), "Error interno en CEMBA: std::bad_alloc");
  EXPECT_EQ(kevo_failures(), 1);
  EXPECT_THAT(company.log(), HasSubstr("Error interno en CEMBA: std::bad_alloc\n"));

  LIQ2601("Q   M   202612012026120");
  EXPECT_STREQ(kevo_last_error(), "Error interno en LIQ2601: std::bad_alloc");
  EXPECT_FALSE(kevo_closing_satisfactory());
  EXPECT_FALSE(company.period_closed());

  // The session goes on as before.
  company.faults.ThrowAtStatements("");
  LIQ2601("Q   M   202612012026120");
  EXPECT_TRUE(kevo_closing_satisfactory());
  EXPECT_TRUE(company.period_closed());
}

TEST(Entries, WithoutASessionNothingRunsAndEachSaysWhy) {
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
    ASSERT_FALSE(kevo_open_session("no such file", "log"));
    call();
    EXPECT_STREQ(kevo_last_error(), "No hay una sesión abierta");
  }
}

TEST(Entries, TheLogIsNeitherTheDatabaseNorOneOfItsFiles) {
  const ScratchFolder folder;
  ASSERT_TRUE(CreateDatabase(DatabaseName("a.db")));
  for (const char* log : {"a.db", "./a.db", "a.db-wal", "a.db-shm", "a.db-journal"}) {
    EXPECT_FALSE(kevo_open_session("a.db", log)) << log;
    EXPECT_THAT(kevo_last_error(), HasSubstr("es un archivo de la base de datos")) << log;
  }
  EXPECT_TRUE(kevo_open_session("a.db", "a.db.log")) << kevo_last_error();
  kevo_close_session();
}

}  // namespace
}  // namespace kevo
