/*
 * Checks how Database writes and reads rows, counts failures and runs transactions. Each
 * DatabaseTest gets a company of its own, created empty, and `db` refers to that company's
 * database, so rows added through either meet in the same tables. Tests that look at db.failures()
 * separate real failures from answers such as "no such row", which must not be counted. The last
 * test leaves the fixture and opens one SQLite file twice, to see from a second connection what a
 * group has made durable.
 */
#include "platform/drivers/sqlite/sqlite_driver.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

class DatabaseTest : public testing::Test {
 protected:
  int Count(const Table& table) { return db.CountRows(table); }

  TestCompany company{TestCompany::kEmpty};
  // Must stay below `company`, since members are initialised in the order of their declaration.
  Database& db = company.db;
};

TEST_F(DatabaseTest, RowsComeBackAsWrittenAndGetTheirNumbers) {
  // Names a single column and takes number 1. The query further down finds this row by what the
  // table put in the others: a null date and a blank ESTADO.
  company.Execute(Sql("INSERT INTO MLQ (EMPLEADO) VALUES (?)", "plain"));
  const Mlq written = company.Add<Mlq>(
      {{"EMPLEADO", "Peña O'Byrne"}, {"VALOR", 0.1 + 0.2}, {"FECHA_INICIO_DATE", "2026-02-28"}});
  const Result<Mlq> read = db.Fetch<Mlq>(written.CNSMLQ);
  EXPECT_EQ(read->CNSMLQ, 2);
  // NROINTERNO was not given, and it comes back equal to the row's number.
  EXPECT_EQ(read->NROINTERNO, 2);
  EXPECT_EQ(read->EMPLEADO, "Peña O'Byrne");
  EXPECT_EQ(read->VALOR, 0.1 + 0.2);
  EXPECT_EQ(read->FECHA_INICIO_DATE, Date(2026, 2, 28));
  EXPECT_EQ(company.Only<Mlq>(Sql("FECHA_INICIO_DATE IS NULL AND ESTADO = ?", " ")).CNSMLQ, 1);
  // A row that is not there gives an empty result, which the count of failures below leaves out.
  EXPECT_FALSE(db.Fetch<Mlq>(3));
  EXPECT_EQ(db.failures(), 0);
}

TEST_F(DatabaseTest, AJoinOnPaddedTextFillsTheFirstTableAndIsASnapshot) {
  company.Execute(Sql("INSERT INTO EMP (EMPLEADO, ESTADO) VALUES ('E1   ', 'R')"));
  company.Add<Ebe>({{"EMPLEADO", "E1"}, {"ESTADO", "C"}});
  int seen = 0;
  // Both tables have an ESTADO, R in EMP and C in EBE. The row must take the one of EBE, the first
  // table named.
  for (Ebe& row : db.Select<Ebe>(Sql("SELECT * FROM EBE,EMP WHERE EBE.EMPLEADO = EMP.EMPLEADO"))) {
    EXPECT_EQ(row.ESTADO, "C");
    // With 0 the insert takes a new number. The new row matches the join as well, so a result that
    // was still being read could return it and raise `seen` above 1.
    row.CNSEBE = 0;
    EXPECT_TRUE(db.Insert(row).ok());
    ++seen;
  }
  EXPECT_EQ(seen, 1);
}

TEST_F(DatabaseTest, AnUpdateWritesOnlyWhatChangedAndFailsWhenTheRowIsGone) {
  const Ebe before = company.Add<Ebe>({{"VLR_ACUM", 1}, {"ESTADO", Null()}});
  // Changes a column behind the back of `before`. An update that wrote the whole row would put the
  // old SLD_MXM back.
  company.Execute(Sql("UPDATE EBE SET SLD_MXM = 9"));
  Ebe after = before;
  after.VLR_ACUM = 2;
  ASSERT_TRUE(db.Update(before, after).ok());
  EXPECT_EQ(company.Only<Ebe>(Sql("SLD_MXM = 9 AND ESTADO IS NULL")).VLR_ACUM, 2);
  // The stored row now differs from `before`, so nothing is written. That is a successful answer
  // of false and not a failure, as the count of 1 at the end confirms.
  EXPECT_FALSE(*db.UpdateIfUnchanged(before, after));

  ASSERT_TRUE(db.Delete(before).ok());
  EXPECT_TRUE(db.Update(before, after).failed());
  EXPECT_EQ(db.failures(), 1);
}

TEST_F(DatabaseTest, AValueThatMakesNoSenseIsAFailureNotAZero) {
  company.Execute(Sql("INSERT INTO EBE (SLD_MXM) VALUES (1e20)"));
  EXPECT_TRUE(db.Fetch<Ebe>(1).failed());
  Ebe huge;
  // 1e15 + 1 is below 2^53 and so still exact in a double: the value refused is precisely
  // 1000000000000001.
  huge.VLR_ACUM = (Decimal(1e15) + 1).ToDouble();
  EXPECT_TRUE(db.Insert(huge).failed());
  EXPECT_EQ(db.failures(), 2);
}

TEST_F(DatabaseTest, SumsAreDecimal) {
  // SQL gives null for a sum over no rows, and Scalar reads it as 0.
  EXPECT_EQ(*db.Scalar(Sql("SELECT SUM(VALOR) FROM EXV")), 0);
  // Added in this order as doubles, which lie 0.015625 apart near 1e14, the values would leave
  // 0.296875.
  for (const double value : {1e14, 0.1, 0.2, -1e14}) company.Add<Exv>({{"VALOR", value}});
  EXPECT_EQ(*db.Scalar(Sql("SELECT SUM(EXV.VALOR) FROM EXV")), 0.3);
}

TEST_F(DatabaseTest, UnderstandsTheServersForms) {
  for (const char* loan : {"1", "2"}) company.Add<P96>({{"N_PRESTAMO", loan}});
  const auto last = db.Select<P96>(Sql("SELECT TOP 1 * FROM dbo.P96 ORDER BY N_PRESTAMO DESC"));
  EXPECT_EQ(last.size(), 1U);
  EXPECT_EQ(last.First()->N_PRESTAMO, "2");
  // Only loan 2 differs from "1", hence one row. It is also the only one that the DELETE below
  // finds with a VLR_DBT of 5.
  EXPECT_EQ(*db.Execute(Sql("UPDATE P96 SET P96.VLR_DBT = 5, P96.VLR_CRD = P96.VLR_INT"
                            " WHERE P96.N_PRESTAMO <> ?",
                            "1")),
            1);
  EXPECT_EQ(*db.Execute(Sql("DELETE P96 WHERE P96.VLR_DBT >= 5")), 1);
  const Sql column(
      "SELECT TABLE_NAME,COLUMN_NAME FROM Information_Schema.Columns"
      " WHERE TABLE_NAME = ? AND COLUMN_NAME = ?",
      "EMP", "IND_P_LIQ");
  EXPECT_EQ(db.Select<Wdum>(column).First()->C2, "IND_P_LIQ");
  EXPECT_EQ(db.failures(), 0);
}

TEST_F(DatabaseTest, CallsRegisteredProcedures) {
  std::vector<std::string> received;
  db.driver().Register("Saldos", [&](const std::vector<std::string>& arguments) {
    received.insert(received.end(), arguments.begin(), arguments.end());
    return Status();
  });
  // The procedure is found whatever the case of its name and with or without the dbo prefix, and
  // the arguments may follow the name without a blank.
  EXPECT_TRUE(db.Execute(Sql("EXEC dbo.SALDOS?,?", "01", "2026")));
  EXPECT_TRUE(db.Execute(Sql("CALL saldos (?)", "12")));
  EXPECT_THAT(received, ElementsAre("01", "2026", "12"));
  // A failure under ExecuteOptional is reported to the caller but not counted.
  EXPECT_TRUE(db.ExecuteOptional(Sql("EXEC OTRO")).failed());
  EXPECT_EQ(db.failures(), 0);
}

TEST_F(DatabaseTest, ARollbackOverNamedTablesSparesTheOthers) {
  for (const char* key : {"changed", "deleted"}) company.Add<Fct>({{"CNSFCT", key}});
  company.Add<Exv>({{"VALOR", 1}});
  const Snapshot before = company.Tables();
  ASSERT_TRUE(db.Begin({&Fct::table(), &Exv::table()}).ok());
  company.Add<Mcn>({{"VALOR", 7}});
  company.Add<Fct>({{"CNSFCT", "added"}});
  // Changes the same rows twice, so the rollback must return to the values before the first
  // update, not to the 2 between them.
  for (const int value : {2, 3}) EXPECT_TRUE(db.Execute(Sql("UPDATE FCT SET VR_TOTAL = ?", value)));
  EXPECT_TRUE(db.Execute(Sql("DELETE FROM FCT WHERE CNSFCT = ?", "deleted")));
  EXPECT_TRUE(db.Execute(Sql("DELETE FROM EXV")));
  ASSERT_TRUE(db.Rollback().ok());
  // MCN is left out of the comparison because its row was added outside the named tables and has
  // to survive.
  EXPECT_EQ(company.Tables().DifferenceFrom(before, {"MCN"}), "");
  EXPECT_EQ(company.Only<Mcn>().VALOR, 7);
}

TEST_F(DatabaseTest, ATransactionWithAFailureInItIsNotCommitted) {
  ASSERT_TRUE(db.Begin().ok());
  Fct payable = company.Add<Fct>({{"CNSFCT", "1"}});
  EXPECT_EQ(db.Insert(payable).code(), Status::kDuplicateKey);
  // This insert succeeds, but it does not clear the earlier failure: the commit is refused and
  // both rows are gone.
  company.Add<Fct>({{"CNSFCT", "2"}});
  EXPECT_TRUE(db.Commit().failed());
  EXPECT_EQ(Count(Fct::table()), 0);
}

TEST(Sqlite, AGroupBecomesDurableWholeOrNotAtAll) {
  // Declared first so that it is destroyed last, after both connections to the file in it.
  const ScratchFolder folder;
  TestCompany company(TestCompany::kEmpty, *OpenSqlite(folder.path() / "a.db", IfMissing::kCreate));
  // Opens with kFail, so the first connection must already have created the file.
  Database other(*OpenSqlite(folder.path() / "a.db", IfMissing::kFail));
  EXPECT_TRUE(company.db.RunAsGroup([&] {
    company.Add<Exv>({});
    EXPECT_EQ(other.CountRows(Exv::table()), 0);
  }));
  EXPECT_FALSE(company.db.RunAsGroup([&] {
    company.Add<Exv>({});
    company.Execute(Sql("ROLLBACK"));  // As the engine does on a full disk.
    Exv late;
    // With the transaction gone, this insert must fail rather than be stored on its own outside
    // the group.
    EXPECT_TRUE(company.db.Insert(late).failed());
  }));
  EXPECT_EQ(other.CountRows(Exv::table()), 1);
  // The group that failed leaves the connection fit for another one.
  EXPECT_TRUE(company.db.RunAsGroup([&] { company.Add<Exv>({}); }));
}

}  // namespace
}  // namespace kevo
