/*
 * Posts amounts straight to the two loan ledgers, without a closing around them, and reads the
 * rows back as text. The period comes from the session, so the tests change it between postings to
 * arrive out of order.
 */
#include "loans/ledgers/p96_ledger.h"
#include "loans/ledgers/pcd_ledger.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

// The ledgers as a procedure without a journal uses them.
class LoanLedgers : public testing::Test {
 protected:
  void SetUp() override {
    loan = company.Add<Msp>(
        {{"EMPLEADO", employee.EMPLEADO}, {"N_PRESTAMO", "L1"}, {"MONTO", 1000}, {"ACUM_SEG", 30}});
  }

  // Must stay ahead of the members below, whose initializers use it.
  TestCompany company;
  Procedure procedure{company.session};
  Emp employee = company.AddEmployee("A-VERY-LONG-CODE");
  Msp loan;
};

// Period 01 is posted twice and still debits the 1000 once, with credits 0.1 + 0.2 = 0.3. Period
// 02 comes after 03, yet 03 ends up opening at 999.7 + 50 = 1049.7, because the balances are
// recomputed after each posting.
TEST_F(LoanLedgers, PcdDebitsThePrincipalOnceAndChainsRowsPostedInAnyOrder) {
  PcdLedger ledger(procedure);
  const std::pair<const char*, LoanAmounts> kPostings[] = {
      {"01", {.credit = 0.1}},
      {"03", {.credit = 100, .interest = 12}},
      {"02", {.debit = 50}},
      {"01", {.credit = 0.2}},
  };
  for (const auto& [period, amounts] : kPostings) {
    company.session.glo.PRD = period;
    ledger.PostLedgerMovement(loan, employee, amounts);
    ledger.RecomputeLedgerBalances(loan);
  }
  std::vector<std::string> rows;
  for (const Pcd& row : company.All<Pcd>()) {
    rows.push_back(Concat(row.SLD_INI, " +", row.VLR_DBT, " -", row.VLR_CRD, " ", row.VLR_INT));
  }
  EXPECT_THAT(rows, ElementsAre("0 +1000 -0.3 0", "999.7 +50 -0 0", "1049.7 +0 -100 12"));
  EXPECT_THAT(company.Tags(), IsEmpty());
}

// Period 03 opens at 1000 - 100.01 = 899.99, so a credit of 950 leaves 50.01 for interest. Posting
// 02 afterwards does not move the opening of 03.
TEST_F(LoanLedgers, P96OpensFromTheLatestEarlierRowAndMayTakeAnExcessAsInterest) {
  company.session.glo.PRD = "01";
  P96Ledger(procedure).PostPeriodBalance(loan, employee, {.credit = 100.005, .interest = 20});
  P96Ledger splitting(procedure, {.excess_is_interest = true});
  // The first pair fixes the element type, so 950.0 has to be a double for 0.1 and 0.2 to survive.
  for (const auto& [period, credit] : {std::pair{"03", 950.0}, {"02", 0.1}, {"02", 0.2}}) {
    company.session.glo.PRD = period;
    splitting.PostPeriodBalance(loan, employee, {.credit = credit});
  }
  std::vector<std::string> rows;
  for (const P96& row : company.All<P96>()) {
    rows.push_back(Concat(row.SLDINIPRE, " +", row.VLR_DBT, " -", row.VLR_CRD, " | ", row.SLDINIINT,
                          " -", row.VLR_INT));
  }
  EXPECT_THAT(rows, ElementsAre("0 +1000 -100.01 | 30 -20", "899.99 +0 -0.3 | 10 -0",
                                "899.99 +0 -899.99 | 10 -50.01"));
}

TEST_F(LoanLedgers, AFailedSearchGoesToTheProceduresCheckAndPostsNothing) {
  company.faults.FailStatements("AND PCD.N_PRESTAMO");
  PcdLedger(procedure).PostLedgerMovement(loan, employee, {});
  company.faults.FailStatements("ORDER BY P96");
  P96Ledger(procedure).PostPeriodBalance(loan, employee, {});
  EXPECT_THAT(company.screen.stops, SizeIs(2));
  EXPECT_THAT(company.All<Pcd>(), IsEmpty());
  EXPECT_THAT(company.All<P96>(), IsEmpty());
}

}  // namespace
}  // namespace kevo
