// What every driver must do, tried on each engine.

#include "tests/support/server_database.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

// Runs each test once per engine. The parameter is the engine's name, and "Server" is the one
// value that starts a server.
class DriverTest : public testing::TestWithParam<std::string> {
 protected:
  // Returns the first column of each row as text. The check covers failures since the test began,
  // so a test that expects counted failures must call this before them.
  std::vector<std::string> Values(const Sql& sql) {
    std::vector<std::string> values;
    for (const Wdum& row : db.Select<Wdum>(sql)) values.push_back(row.C1.str());
    EXPECT_EQ(db.failures(), 0) << db.last_failure().detail();
    return values;
  }

  // Declared before `company`, which connects to it and so has to be destroyed first.
  std::unique_ptr<ServerDatabase> server =
      GetParam() == "Server" ? std::make_unique<ServerDatabase>() : nullptr;
  // A null driver leaves the company on its own default database, the case run under the name
  // Sqlite.
  TestCompany company{TestCompany::kEmpty, server ? server->Connect() : nullptr};
  Database& db = company.db;
};

TEST_P(DriverTest, RowsComeBackAsWrittenAndGetTheirNumbers) {
  company.Execute(Sql("INSERT INTO MLQ (EMPLEADO) VALUES (?)", "plain"));
  const Mlq written = company.Add<Mlq>(
      {{"EMPLEADO", "Peña O'Byrne"}, {"VALOR", 0.1 + 0.2}, {"FECHA_INICIO_DATE", "2026-02-28"}});
  const Result<Mlq> read = db.Fetch<Mlq>(written.CNSMLQ);
  EXPECT_EQ(read->CNSMLQ, 2);
  EXPECT_EQ(read->NROINTERNO, 2);
  EXPECT_EQ(read->EMPLEADO, "Peña O'Byrne");
  // Compares exactly: the stored value must keep every digit of 0.30000000000000004.
  EXPECT_EQ(read->VALOR, 0.1 + 0.2);
  EXPECT_EQ(read->FECHA_INICIO_DATE, Date(2026, 2, 28));
  EXPECT_EQ(company.Only<Mlq>(Sql("FECHA_INICIO_DATE IS NULL AND ESTADO = ?", " ")).CNSMLQ, 1);
  EXPECT_FALSE(db.Fetch<Mlq>(3));
  EXPECT_EQ(db.failures(), 0);
}

TEST_P(DriverTest, ARowMayBringItsOwnNumber) {
  company.Add<Mlq>({{"CNSMLQ", 7}});
  company.Add<Mlq>({{"CNSMLQ", 3}, {"NROINTERNO", 50}});
  // The next number follows the greatest so far, 7, and not the last one written, 3. The row that
  // brought only CNSMLQ has the same value in NROINTERNO, while 50 was kept as given.
  EXPECT_EQ(company.Add<Mlq>({}).CNSMLQ, 8);
  EXPECT_THAT(Values(Sql("SELECT NROINTERNO FROM MLQ ORDER BY CNSMLQ")),
              ElementsAre("50", "7", "8"));
}

TEST_P(DriverTest, TextKeepsEveryCharacterAndComparesWithoutItsPadding) {
  std::string text;
  // Makes 300 characters in 660 bytes, with characters of one to four bytes, a backslash, and a
  // question mark that must not be taken for a parameter.
  for (int i = 0; i < 60; ++i) text += "ñ€𝄞\\?";
  company.Execute(Sql("INSERT INTO VSV (VARIABLE, VALOR) VALUES (?, ?)", "Año  ", text));
  EXPECT_THAT(Values(Sql("SELECT VALOR FROM VSV WHERE VARIABLE = ?", "Año")), ElementsAre(text));
  // Padding is ignored but case is not: only UPPER on both sides, as below, makes the two
  // spellings equal.
  EXPECT_THAT(Values(Sql("SELECT 1 FROM VSV WHERE VARIABLE = ?", "año")), IsEmpty());
  EXPECT_THAT(Values(Sql("SELECT 1 FROM VSV WHERE UPPER(RTRIM(VARIABLE)) = UPPER(?)", "año")),
              SizeIs(1));
}

TEST_P(DriverTest, TextSortsByItsCodesAndNullComesFirst) {
  // The rows get the numbers 1 to 7 in the order written here, and the expected list below names
  // them by number.
  company.Execute(
      Sql("INSERT INTO MLQ (EMPLEADO, FECHA_INICIO_DATE) VALUES ('a', NULL), ('B  ', '2026-01-02'),"
          " ('B', '2025-12-31'), ('B1', NULL), ('Ñ', NULL), (NULL, NULL), ('B ', NULL)"));
  // The null name, 6, comes first. The three spellings of B count as equal and are ordered by date
  // alone, newest first with the null last: 2, 3, 7. Then come B1, a and Ñ by their codes.
  EXPECT_THAT(Values(Sql("SELECT CNSMLQ FROM MLQ ORDER BY EMPLEADO, FECHA_INICIO_DATE DESC")),
              ElementsAre("6", "2", "3", "7", "4", "1", "5"));
  // Two rows qualify, the one of 2026-01-02 and that of a, whose date is null. Descending order
  // puts the null last, so the date wins.
  EXPECT_THAT(Values(Sql("SELECT TOP 1 FECHA_INICIO_DATE FROM MLQ WHERE FECHA_INICIO_DATE > ?"
                         " OR EMPLEADO = ? ORDER BY FECHA_INICIO_DATE DESC",
                         Date(2026, 1, 1), "a")),
              ElementsAre("2026-01-02"));
}

TEST_P(DriverTest, AJoinOnPaddedTextFillsTheFirstTableAndIsASnapshot) {
  company.Execute(Sql("INSERT INTO EMP (EMPLEADO, ESTADO) VALUES ('E1   ', 'R')"));
  company.Add<Ebe>({{"EMPLEADO", "E1"}, {"ESTADO", "C"}});
  int seen = 0;
  for (Ebe& row : db.Select<Ebe>(Sql("SELECT * FROM EBE,EMP WHERE EBE.EMPLEADO = EMP.EMPLEADO"))) {
    EXPECT_EQ(row.ESTADO, "C");
    // Asks for a new number. The copy also satisfies the join, yet the loop must end after the one
    // row selected before it.
    row.CNSEBE = 0;
    EXPECT_TRUE(db.Insert(row).ok());
    ++seen;
  }
  EXPECT_EQ(seen, 1);
}

TEST_P(DriverTest, AnUpdateWritesOnlyWhatChangedAndAWriteFailsWhenTheRowIsGone) {
  const Ebe before = company.Add<Ebe>({{"VLR_ACUM", 1}, {"ESTADO", Null()}});
  company.Execute(Sql("UPDATE EBE SET SLD_MXM = 9"));
  Ebe after = before;
  after.VLR_ACUM = 2;
  ASSERT_TRUE(db.Update(before, after).ok());
  // Finding the row by SLD_MXM = 9 and a null ESTADO shows that the update touched neither column.
  EXPECT_EQ(company.Only<Ebe>(Sql("SLD_MXM = 9 AND ESTADO IS NULL")).VLR_ACUM, 2);
  EXPECT_FALSE(*db.UpdateIfUnchanged(before, after));

  ASSERT_TRUE(db.Delete(before).ok());
  EXPECT_EQ(db.Update(before, after).detail(), "La fila ya no existe");
  EXPECT_EQ(db.Delete(before).detail(), "La fila ya no existe");
  // Counts the update and the delete of the missing row. The false from UpdateIfUnchanged is not
  // among them.
  EXPECT_EQ(db.failures(), 2);
}

TEST_P(DriverTest, AValueThatMakesNoSenseIsAFailureNotAZero) {
  // Plain SQL gets the value into the table unchecked, so it is the reading of the row that has to
  // refuse it.
  company.Execute(Sql("INSERT INTO EBE (SLD_MXM) VALUES (1e20)"));
  EXPECT_TRUE(db.Fetch<Ebe>(1).failed());
  Ebe huge;
  huge.VLR_ACUM = (Decimal(1e15) + 1).ToDouble();
  EXPECT_TRUE(db.Insert(huge).failed());
  EXPECT_EQ(db.failures(), 2);
}

// Dates that the server keeps and that no day of the application is.
TEST_P(DriverTest, ADateBeyondTheRangeOfDaysIsAFailureNotAnotherDay) {
  for (const char* date : {"infinity", "-infinity", "10000-01-01"}) {
    SCOPED_TRACE(date);
    // Leaves one row for each round, so the failure can only come from the date being tried.
    company.Execute(Sql("DELETE FROM CPR"));
    company.Execute(Sql("INSERT INTO CPR (F_FIN) VALUES (?)", date));
    EXPECT_TRUE(db.Select<Cpr>(Sql("SELECT * FROM CPR")).failed());
    EXPECT_THAT(db.last_failure().detail(), HasSubstr("Valor no válido en F_FIN: "));
  }
  EXPECT_EQ(db.failures(), 3);
}

TEST_P(DriverTest, ATextWiderThanItsColumnIsAFailureNotCut) {
  // One character more than CONCEPTO holds, stored by plain SQL. Reading it as a Cpt must fail,
  // since a cut to 1001 would name another concept.
  company.Execute(Sql("INSERT INTO CPT (CONCEPTO, DESCRIPCION) VALUES ('1001X', 'Sueldo')"));
  // A list read through the scalar table takes the text as it is.
  EXPECT_THAT(Values(Sql("SELECT CONCEPTO FROM CPT")), ElementsAre("1001X"));
  EXPECT_TRUE(db.Select<Cpt>(Sql("SELECT * FROM CPT")).failed());
  EXPECT_EQ(db.failures(), 1);
  EXPECT_THAT(db.last_failure().detail(), HasSubstr("Valor no válido en CONCEPTO: 1001X"));
}

TEST_P(DriverTest, ARowNumberBeyondItsColumnIsAFailedInsertThatLeavesNoRow) {
  // The greatest number a signed 32-bit column holds, so the next would have to be 2147483648.
  company.Add<Mlq>({{"CNSMLQ", 2147483647}});
  Mlq next;
  EXPECT_TRUE(db.Insert(next).failed());
  // The row object must not keep a number under which nothing was stored.
  EXPECT_EQ(next.CNSMLQ, 0);
  EXPECT_EQ(db.CountRows(Mlq::table()), 1);
  EXPECT_EQ(db.failures(), 1);
}

TEST_P(DriverTest, SumsAreDecimal) {
  EXPECT_EQ(*db.Scalar(Sql("SELECT SUM(VALOR) FROM EXV")), 0);
  for (const double value : {1e14, 0.1, 0.2, -1e14}) company.Add<Exv>({{"VALOR", value}});
  EXPECT_EQ(*db.Scalar(Sql("SELECT SUM(EXV.VALOR) FROM EXV")), 0.3);
  company.Add<Exv>({{"VALOR", 12345678901234.56}});
  // BETWEEN includes 0.1 and leaves out both values of 1e14, so the sum is 12345678901234.56 + 0.1
  // + 0.2, to the cent.
  EXPECT_THAT(Values(Sql("SELECT SUM(ABS(VALOR)) FROM EXV WHERE VALOR BETWEEN ? AND ?", 0.1, 9e13)),
              ElementsAre("12345678901234.86"));
}

TEST_P(DriverTest, ASumOverAValueThatIsNoNumberFails) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double value : {-kInfinity, kInfinity, std::nan("")}) {
    SCOPED_TRACE(value);
    company.Execute(Sql("DELETE FROM EXV"));
    company.Add<Exv>({{"VALOR", 1}});
    company.Execute(Sql("INSERT INTO EXV (VALOR) VALUES (?)", value));
    // SQLite keeps a NaN as NULL.
    const bool kept = !std::isnan(value) || GetParam() == "Server";
    // Where the NaN has become null, SUM skips it and returns 1 from the other row. This is why
    // the count at the end is 2 on SQLite and 3 on the server.
    EXPECT_EQ(db.Scalar(Sql("SELECT SUM(EXV.VALOR) FROM EXV")).failed(), kept);
  }
  EXPECT_EQ(db.failures(), GetParam() == "Server" ? 3 : 2);
}

// Read as 0, or held within the range of what it becomes, the value would be a wrong result.
TEST_P(DriverTest, AScalarResultThatDoesNotFitWhatItBecomesIsAFailure) {
  EXPECT_TRUE(db.Scalar(Sql("SELECT 'abc'")).failed());
  EXPECT_TRUE(db.Scalar(Sql("SELECT 1e20")).failed());
  // 3000000000 is above 2147483647, the most that 32 bits hold. In the next case 2.5 must not be
  // rounded to a whole number.
  EXPECT_TRUE(db.WholeScalar(Sql("SELECT 3000000000")).failed());
  EXPECT_TRUE(db.WholeScalar(Sql("SELECT 2.5")).failed());
  EXPECT_EQ(db.failures(), 4);
  EXPECT_THAT(db.last_failure().detail(), HasSubstr("Valor no válido en C1: 2.5"));
  EXPECT_EQ(*db.WholeScalar(Sql("SELECT -2147483647")), -2147483647);
  // A null result still reads as 0 and is not counted, unlike the text abc above.
  EXPECT_EQ(*db.Scalar(Sql("SELECT SUM(VALOR) FROM EXV")), 0);
  EXPECT_EQ(db.failures(), 4);
}

TEST_P(DriverTest, UnderstandsTheServersForms) {
  for (const char* loan : {"1", "2"}) company.Add<P96>({{"N_PRESTAMO", loan}});
  const auto last = db.Select<P96>(Sql("SELECT TOP 1 * FROM dbo.P96 ORDER BY N_PRESTAMO DESC"));
  EXPECT_EQ(last.size(), 1U);
  EXPECT_EQ(last.First()->N_PRESTAMO, "2");
  EXPECT_TRUE(*db.Exists<P96>(Sql("SELECT * FROM P96 WHERE P96.N_PRESTAMO = ?", "2")));
  // A valid query that finds nothing answers false, and the count at the end stays 0.
  EXPECT_FALSE(*db.Exists<P96>(Sql("SELECT * FROM P96 WHERE P96.VLR_DBT > ?", 0.5)));
  EXPECT_EQ(*db.Execute(Sql("UPDATE P96 SET P96.VLR_DBT = 5, P96.VLR_CRD = P96.VLR_INT"
                            " WHERE P96.N_PRESTAMO <> ?",
                            "1")),
            1);
  EXPECT_EQ(*db.Execute(Sql("DELETE P96 WHERE P96.VLR_DBT >= 5")), 1);
  const Sql column(
      "SELECT TABLE_NAME,COLUMN_NAME FROM Information_Schema.Columns"
      " WHERE TABLE_NAME = ? AND COLUMN_NAME = ?",
      "EMP", "IND_P_LIQ");
  // Wdum takes its fields by position: the second column selected lands in C2, whatever its name.
  EXPECT_EQ(db.Select<Wdum>(column).First()->C2, "IND_P_LIQ");
  EXPECT_EQ(db.failures(), 0);
}

TEST_P(DriverTest, CallsRegisteredProcedures) {
  std::vector<std::string> received;
  db.driver().Register("Saldos", [&](const std::vector<std::string>& arguments) {
    received.insert(received.end(), arguments.begin(), arguments.end());
    return Status();
  });
  EXPECT_TRUE(db.Execute(Sql("EXEC dbo.SALDOS?,?", "01", "2026")));
  EXPECT_TRUE(db.Execute(Sql("CALL saldos (?)", "12")));
  // `received` gathers the arguments of both calls as text, in the order given.
  EXPECT_THAT(received, ElementsAre("01", "2026", "12"));
  EXPECT_TRUE(db.ExecuteOptional(Sql("EXEC OTRO")).failed());
  EXPECT_EQ(db.failures(), 0);
}

TEST_P(DriverTest, ARollbackOverNamedTablesSparesTheOthers) {
  for (const char* key : {"changed", "deleted"}) company.Add<Fct>({{"CNSFCT", key}});
  company.Add<Exv>({{"VALOR", 1}});
  const Snapshot before = company.Tables();
  ASSERT_TRUE(db.Begin({&Fct::table(), &Exv::table()}).ok());
  company.Add<Mcn>({{"VALOR", 7}});
  company.Add<Fct>({{"CNSFCT", "added"}});
  for (const int value : {2, 3}) EXPECT_TRUE(db.Execute(Sql("UPDATE FCT SET VR_TOTAL = ?", value)));
  EXPECT_TRUE(db.Execute(Sql("DELETE FROM FCT WHERE CNSFCT = ?", "deleted")));
  EXPECT_TRUE(db.Execute(Sql("DELETE FROM EXV")));
  // Reads a named and an unnamed table together inside the transaction. Two FCT rows are left,
  // changed and added, both with a VR_TOTAL of 3 after the second update, and each is paired with
  // the 7 of MCN.
  EXPECT_THAT(Values(Sql("SELECT MCN.VALOR + FCT.VR_TOTAL FROM MCN, FCT")),
              ElementsAre("10", "10"));
  ASSERT_TRUE(db.Rollback().ok());
  EXPECT_EQ(company.Tables().DifferenceFrom(before, {"MCN"}), "");
  EXPECT_EQ(company.Only<Mcn>().VALOR, 7);
}

TEST_P(DriverTest, ATransactionGoesOnAfterAClashOrAFailureThatIsAllowed) {
  ASSERT_TRUE(db.Begin({&Fct::table()}).ok());
  Fct payable = company.Add<Fct>({{"CNSFCT", "1"}});
  // Answers false for the key already present. Unlike a failed Insert, this leaves the transaction
  // fit to be committed.
  EXPECT_FALSE(*db.InsertIfAbsent(payable));
  company.Add<Fct>({{"CNSFCT", "2"}});
  EXPECT_TRUE(db.ExecuteOptional(Sql("DELETE FROM FCT WHERE NADA = 1")).failed());
  company.Add<Fct>({{"CNSFCT", "3"}});
  EXPECT_TRUE(db.Commit().ok());
  // All three rows are there, so neither the clash nor the statement on an unknown column undid or
  // blocked the work around it.
  EXPECT_THAT(Values(Sql("SELECT CNSFCT FROM FCT ORDER BY CNSFCT")), ElementsAre("1", "2", "3"));
}

TEST_P(DriverTest, ATransactionWithAFailureInItIsNotCommitted) {
  ASSERT_TRUE(db.Begin().ok());
  Fct payable = company.Add<Fct>({{"CNSFCT", "1"}});
  // A plain Insert counts the same clash as a failure, and that dooms the transaction even though
  // the next insert succeeds.
  EXPECT_EQ(db.Insert(payable).code(), Status::kDuplicateKey);
  company.Add<Fct>({{"CNSFCT", "2"}});
  EXPECT_TRUE(db.Commit().failed());
  EXPECT_EQ(db.CountRows(Fct::table()), 0);
}

// The prefix is empty, so the engine's name alone, after the slash, tells the runs of a test
// apart.
INSTANTIATE_TEST_SUITE_P(, DriverTest, testing::Values("Sqlite", "Server"),
                         [](const auto& engine) { return engine.param; });

}  // namespace
}  // namespace kevo
