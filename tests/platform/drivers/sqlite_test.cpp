/*
 * Runs groups of writes on a SQLite file while a second connection to the same file tells what has
 * really been committed. One test ends a group normally and one by a rollback from within; the
 * other leaves it through an exception.
 */
#include "platform/drivers/sqlite/sqlite_driver.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

TEST(Sqlite, AGroupBecomesDurableWholeOrNotAtAll) {
  const ScratchFolder folder;
  TestCompany company(TestCompany::kEmpty, *OpenSqlite(folder.path() / "a.db", IfMissing::kCreate));
  Database other(*OpenSqlite(folder.path() / "a.db", IfMissing::kFail));
  EXPECT_TRUE(company.db.RunAsGroup([&] {
    company.Add<Exv>({});
    EXPECT_EQ(other.CountRows(Exv::table()), 0);
  }));
  EXPECT_FALSE(company.db.RunAsGroup([&] {
    company.Add<Exv>({});
    // The transaction is gone from here on, so the late insert must fail; otherwise it would be
    // committed alone.
    company.Execute(Sql("ROLLBACK"));  // As the engine does on a full disk.
    Exv late;
    EXPECT_TRUE(company.db.Insert(late).failed());
  }));
  EXPECT_EQ(other.CountRows(Exv::table()), 1);
  // A failed group must not leave the connection unable to run the next.
  EXPECT_TRUE(company.db.RunAsGroup([&] { company.Add<Exv>({}); }));
}

TEST(Sqlite, AGroupEndsEvenWhenItsWorkThrows) {
  const ScratchFolder folder;
  TestCompany company(TestCompany::kEmpty, *OpenSqlite(folder.path() / "a.db", IfMissing::kCreate));
  Database other(*OpenSqlite(folder.path() / "a.db", IfMissing::kFail));
  EXPECT_THROW(company.db.RunAsGroup([&] {
    company.Add<Exv>({});
    throw std::bad_alloc();
  }),
               std::bad_alloc);
  // The exception goes on to the caller, but what was written before it is committed.
  EXPECT_EQ(other.CountRows(Exv::table()), 1);
}

}  // namespace
}  // namespace kevo
