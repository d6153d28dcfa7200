// What only a server can show: its own procedures, other connections, and losing it.

#include <future>
#include <set>

#include "platform/support/series.h"
#include "tests/support/server_database.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

class ServerTest : public testing::Test {
 protected:
  // Declared first and so destroyed last: the connections below are closed before the server goes
  // away.
  ServerDatabase server;
  TestCompany company{TestCompany::kEmpty, server.Connect()};
  Database& db = company.db;
  // A second connection to the same server, which sees only what the first has committed.
  Database other{server.Connect()};
};

TEST_F(ServerTest, ItsOwnProcedureComesBeforeARegisteredOne) {
  // The registered procedure can only fail, so a call that reached it would show at once.
  db.driver().Register("Saldos", [](const auto&) { return Status::Error("registered"); });
  company.Execute(
      Sql("CREATE PROCEDURE Saldos(code text = 'C', amount numeric = 10) LANGUAGE sql AS"
          " 'INSERT INTO FCT (CNSFCT, VR_TOTAL) VALUES (code, amount)'"));
  EXPECT_TRUE(db.Execute(Sql("EXEC dbo.SALDOS?,?", "A", 0.5)));
  EXPECT_TRUE(db.Execute(Sql("CALL saldos (?,?)", "B", 2)));
  // Without arguments the server fills in its own defaults, 'C' and 10, which gives the sum below:
  // 0.5 + 2 + 10 = 12.5.
  EXPECT_TRUE(db.Execute(Sql("CALL saldos")));
  EXPECT_EQ(*db.Scalar(Sql("SELECT SUM(VR_TOTAL) FROM FCT")), 12.5);
  // The key A is already taken. The server's own error must come through, and not lead to a second
  // try with the registered procedure.
  EXPECT_THAT(db.Execute(Sql("EXEC SALDOS ?,?", "A", 1)).status().detail(), HasSubstr("fct_pkey"));
}

TEST_F(ServerTest, OnlyATransactionsOwnTablesWaitForItsCommit) {
  EXPECT_TRUE(db.RunAsGroup([&] {
    company.Add<Exv>({});
    // Only FCT is named, so the EXV row added before the commit does not belong to what the
    // transaction holds back.
    ASSERT_TRUE(db.Begin({&Fct::table()}).ok());
    company.Add<Fct>({});
    company.Add<Exv>({});
    EXPECT_EQ(other.CountRows(Fct::table()), 0);
    ASSERT_TRUE(db.Commit().ok());
    // The first FCT row was stored under the default key, so this one needs a key of its own.
    company.Add<Fct>({{"CNSFCT", "after"}});
    EXPECT_EQ(other.CountRows(Fct::table()), 2);
    EXPECT_EQ(other.CountRows(Exv::table()), 2);
  }));
}

TEST_F(ServerTest, AGroupIsOnDiskWhenItEnds) {
  Wdum written;
  EXPECT_TRUE(db.RunAsGroup([&] {
    company.Add<Exv>({});
    // Read inside the group, this is the log position just after the group's row was written. The
    // log must have been flushed at least that far once the group has ended.
    written = *db.Select<Wdum>(Sql("SELECT pg_current_wal_insert_lsn()")).First();
  }));
  EXPECT_TRUE(*db.Exists<Wdum>(Sql("SELECT * WHERE pg_current_wal_flush_lsn() >= ?", written.C1)));
  // The session must be back at the durable setting, or later commits could return before they are
  // on disk.
  EXPECT_EQ(db.Select<Wdum>(Sql("SHOW synchronous_commit")).First()->C1, "on");
}

TEST_F(ServerTest, ATransactionThatTheServerDropsIsNotCommittedInPart) {
  Database fragile(server.Connect("Protocol=7.4-1"));  // Any failure rolls everything back.
  ASSERT_TRUE(fragile.Begin().ok());
  Fct payable;
  ASSERT_TRUE(fragile.Insert(payable).ok());
  // The table does not exist, and under this protocol setting the failure also takes back the
  // insert made before it.
  EXPECT_TRUE(fragile.ExecuteOptional(Sql("DELETE FROM NADA")).failed());
  // With the server's transaction gone, this insert would be committed by itself if it were let
  // through, so it has to fail although its text is sound.
  EXPECT_TRUE(fragile.ExecuteOptional(Sql("INSERT INTO FCT (CNSFCT) VALUES ('2')")).failed());
  EXPECT_TRUE(fragile.Commit().failed());
  // The same key goes in again, which proves that the first insert was rolled back. The count of 1
  // below proves that row '2' was not stored.
  EXPECT_TRUE(fragile.Insert(payable).ok());
  EXPECT_EQ(db.CountRows(Fct::table()), 1);
}

TEST_F(ServerTest, ALostConnectionFailsTheCommitAndAllThatFollows) {
  ASSERT_TRUE(db.Begin().ok());
  company.Add<Fct>({});
  server.CutConnections();
  EXPECT_THAT(db.Commit().detail(), HasSubstr("Se perdió la conexión"));
  // Later calls report the loss as well, and do not go on quietly over a new connection without
  // the transaction's work.
  EXPECT_THAT(db.Fetch<Fct>("").status().detail(), HasSubstr("Se perdió la conexión"));
  EXPECT_EQ(Database(server.Connect()).Fetch<Fct>("").status().code(), Status::kNotFound);
}

TEST_F(ServerTest, TwoConnectionsNeverDrawTheSameNumber) {
  constexpr int kDraws = 200;
  const auto draw = [](Database& from) {
    std::set<int> numbers;
    for (int i = 0; i < kDraws; ++i) {
      Exv row;
      EXPECT_TRUE(from.Insert(row).ok());
      // The identity is negated so that the two kinds of number cannot meet in one set.
      numbers.insert({OGENCNS(from, "FCT")->CONSECUTIVO, -O_TRAE_IDENT(from, "EXV")});
    }
    return numbers;
  };
  // Each thread keeps to its own connection; only the server is shared.
  auto theirs = std::async(std::launch::async, draw, std::ref(other));
  std::set<int> numbers = draw(db);
  // merge leaves behind a number that is already present, so a single clash would bring the size
  // below 2 connections x 2 kinds x 200 = 800.
  numbers.merge(theirs.get());
  EXPECT_THAT(numbers, SizeIs(4 * kDraws));
  EXPECT_EQ(db.failures() + other.failures(), 0);
}

// A text that reached the server as another type than the column's would be compared by a scan.
TEST_F(ServerTest, ATextValueIsLookedUpInTheIndex) {
  const Sql explain("EXPLAIN SELECT 1 FROM EMP WHERE EMP.EMPLEADO = ?", "E1");
  // The first row of the plan is its top step. As the query asks for no column, the index alone
  // can answer it.
  EXPECT_THAT(db.Select<Wdum>(explain).First()->C1.str(), HasSubstr("Index Only Scan"));
}

}  // namespace
}  // namespace kevo
