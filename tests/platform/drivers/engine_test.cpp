// What the ODBC driver sends to each kind of server, for the servers that these tests cannot run.

#include "platform/drivers/odbc/engine.h"

#include <regex>

#include "tests/support/test_company.h"

namespace kevo {
namespace {

// Only the text is handed over, so no table is named as the one inserted into and these tests see
// the rewriting of the text alone.
std::string Sent(const Engine& engine, std::string_view text) { return engine.translate({text}); }

TEST(SqlServerEngine, NoTextIsWiderThanTheServerAllows) {
  // The pattern takes digits only, so NVARCHAR(MAX) is passed over and std::stoi below never meets
  // a word.
  const std::regex width(R"(NVARCHAR\((\d+)\))");
  for (const Table* table : AllTables()) {
    for (const std::string& create : CreateStatements(*table, kSqlServer.definition)) {
      for (std::sregex_iterator found(create.begin(), create.end(), width), end; found != end;
           ++found) {
        // SQL Server accepts a length of at most 4000 for NVARCHAR; anything longer has to be
        // declared as MAX.
        EXPECT_LE(std::stoi((*found)[1]), 4000) << table->name;
      }
    }
  }
  // The loop above skips MAX, so a column that needs it is checked here by name. The binary
  // collation compares by code, which keeps upper and lower case apart.
  EXPECT_THAT(CreateStatements(Fct::table(), kSqlServer.definition).front(),
              HasSubstr("DESCRIPCION NVARCHAR(MAX) COLLATE Latin1_General_BIN2 DEFAULT ''"));
}

// Left on after a failed insert, the setting would refuse rows put back into any other table.
TEST(SqlServerEngine, TurnsOffTheInsertOfRowNumbersWhateverTheInsertDoes) {
  // CNSMLQ is numbered by the server, which refuses an explicit value for it unless
  // IDENTITY_INSERT is on. Naming the table in inserts_into is what asks for the wrapping.
  const Statement put_back = {.text = "INSERT INTO MLQ (CNSMLQ) VALUES (?)",
                              .inserts_into = &Mlq::table()};
  // OFF stands twice because each path needs its own: the CATCH block turns the setting off and
  // then throws the error on to the caller, and the last statement serves the insert that
  // succeeds.
  EXPECT_EQ(kSqlServer.translate(put_back),
            "SET IDENTITY_INSERT MLQ ON; BEGIN TRY INSERT INTO MLQ (CNSMLQ) VALUES (?); END TRY"
            " BEGIN CATCH SET IDENTITY_INSERT MLQ OFF; THROW; END CATCH;"
            " SET IDENTITY_INSERT MLQ OFF");
}

TEST(InformixEngine, NumbersTheNewRowItselfInsteadOfUpdatingItsTable) {
  const Table& table = Mlq::table();
  // The procedure comes first because the trigger names it. NVL lets a null count as 0, so a new
  // row with CNSMLQ 7 and no NROINTERNO gets 7, while one that brings its own 5 keeps it.
  EXPECT_THAT(kInformix.copy_row_number(table, *table.Find("NROINTERNO")),
              ElementsAre("CREATE PROCEDURE MLQ_NROINTERNO_COPIA() REFERENCING NEW AS added FOR"
                          " MLQ; LET added.NROINTERNO = added.CNSMLQ; END PROCEDURE",
                          "CREATE TRIGGER MLQ_NROINTERNO INSERT ON MLQ REFERENCING NEW AS added"
                          " FOR EACH ROW WHEN (NVL(added.NROINTERNO, 0) = 0) (EXECUTE PROCEDURE"
                          " MLQ_NROINTERNO_COPIA() WITH TRIGGER REFERENCES)"));
}

TEST(InformixEngine, TakesTheFirstRowsInsteadOfTheTopOnes) {
  const struct {
    const char* module;
    const char* informix;
  } kCases[] = {
      {"SELECT TOP 1 1 FROM PCID WHERE PCID.PROCESO = ?",
       "SELECT FIRST 1 1 FROM PCID WHERE PCID.PROCESO = ?"},
      {"SELECT TOP 1 EMP.DIVISION FROM EMP WHERE EMP.TIPO_NOM = ? ORDER BY ESTADO,EMPLEADO",
       "SELECT FIRST 1 EMP.DIVISION FROM EMP WHERE EMP.TIPO_NOM = ? ORDER BY ESTADO , EMPLEADO"},
      {"DELETE dbo.P96 WHERE P96.VLR_DBT >= 5", "DELETE FROM P96 WHERE P96.VLR_DBT >= 5"},
  };
  // The text is put together again from its tokens, hence the blanks around the comma in "ESTADO ,
  // EMPLEADO". A DELETE without FROM gains one, and the dbo. prefix is dropped.
  for (const auto& c : kCases) EXPECT_EQ(Sent(kInformix, c.module), c.informix);
}

TEST(InformixEngine, FindsColumnsInItsOwnCatalogue) {
  // The view is replaced by a derived table with the same column names, so the caller's own WHERE
  // and parameters still fit. UPPER is needed because Informix keeps names in lower case by
  // default.
  EXPECT_EQ(Sent(kInformix,
                 "SELECT TABLE_NAME,COLUMN_NAME FROM Information_Schema.Columns"
                 " WHERE TABLE_NAME = ? AND COLUMN_NAME = ?"),
            "SELECT TABLE_NAME , COLUMN_NAME FROM (SELECT UPPER(t.tabname) AS TABLE_NAME,"
            " UPPER(c.colname) AS COLUMN_NAME FROM systables t, syscolumns c"
            " WHERE c.tabid = t.tabid) c WHERE TABLE_NAME = ? AND COLUMN_NAME = ?");
}

TEST(ServerEngines, CallTheServersProcedureThroughTheOdbcEscape) {
  const struct {
    const char* module;
    const char* sql_server;
    const char* informix;
  } kCases[] = {
      {"EXEC dbo.SALDOS?,?", "{call dbo.SALDOS(?, ?)}", "{call SALDOS(?, ?)}"},
      {"CALL saldos (?,?)", "{call saldos(?, ?)}", "{call saldos(?, ?)}"},
      {"EXEC Saldos 'A,B', -1", "{call Saldos('A,B', - 1)}", "{call Saldos('A,B', - 1)}"},
      {"CALL LIMPIA", "{call LIMPIA}", "{call LIMPIA}"},
  };
  // The comma inside 'A,B' separates no arguments, a call without arguments gets no parentheses,
  // and a missing blank as in SALDOS?,? does no harm. Only SQL Server keeps dbo.
  for (const auto& c : kCases) {
    EXPECT_EQ(Sent(kSqlServer, c.module), c.sql_server);
    EXPECT_EQ(Sent(kInformix, c.module), c.informix);
  }
  // PostgreSQL gets a plain CALL statement in place of the escape, also without the schema.
  EXPECT_EQ(Sent(kPostgreSql, "EXEC dbo.SALDOS?,?"), "CALL SALDOS ( ? , ? )");
}

}  // namespace
}  // namespace kevo
