/*
 * Follows what the loan policies do to a loan, its instalments and its ledger, mostly for PAANU
 * and PAP96 side by side. The tests build a LoanCompany, add loans and movements, run the closing
 * and compare the rows left in the database. Between them they cover the amounts, the deletion of
 * loans, the mark in IND_PAG and the date of the last interest.
 */
#include "tests/loans/loan_company.h"

namespace kevo {
namespace {

// The amounts are chosen because binary doubles miss them: 0.7 + 0.1 falls just short of 0.8,
// which would leave a paid-off loan with a remainder and keep it from being deleted. The three
// months pay 0, 0.7 and 0.1, and the ledger must show the same balance as the loan after each.
TEST(LoanPolicies, FollowALoanToItsDeletionWithItsLedgerAgreeing) {
  for (const std::string_view policy : {"PAANU", "PAP96"}) {
    SCOPED_TRACE(policy);
    LoanCompany company(policy);
    company.AddLoan(0.8);
    company.AddInstalment("001", 0.7);
    company.AddInstalment("002", 0.1);
    for (const auto& [capital, balance] : {std::pair{0.0, 0.8}, {0.7, 0.1}, {0.1, 0.0}}) {
      company.Pay("K", capital);
      ASSERT_TRUE(company.CloseLoans()) << company.log();
      const Msp loan = company.Only<Msp>();
      EXPECT_EQ(Decimal(loan.MONTO_T) - loan.ACUM_PAG, balance);
      if (policy == "PAP96") {
        const P96 row = company.All<P96>().back();
        EXPECT_EQ(Decimal(row.SLDINIPRE) + row.VLR_DBT - row.VLR_CRD, balance);
      } else {
        const Pcd row = company.All<Pcd>().back();
        EXPECT_EQ(Decimal(row.SLD_INI) + row.VLR_DBT - row.VLR_CRD, balance);
      }
      company.NextMonth();
    }
    EXPECT_THAT(company.Plan(), ElementsAre("001 0.7/0.7", "002 0.1/0.1"));

    // A fourth closing, without any payment, is the one that deletes the loan and its instalments.
    // It adds no ledger row, so the three of the earlier months remain.
    ASSERT_TRUE(company.CloseLoans());
    EXPECT_THAT(company.All<Msp>(), IsEmpty());
    EXPECT_THAT(company.Plan(), IsEmpty());
    EXPECT_EQ(company.Only<Hip>().ACUM_PAG, 0.8);
    EXPECT_EQ(company.All<Pcd>().size() + company.All<P96>().size(), 3U);
  }
}

// The loan starts with 400 paid of 1000, 50 in ACUM_SEG and the mark "-". Under PAANU, 100 less a
// refund of 30 gives 470, but 80 less 100 is negative and changes nothing. Interest of 12 raises
// both paid and owed, 412/1012, so the balance holds. PAP96 takes interest off ACUM_SEG instead:
// 70 against 50 stops at 0, while the ledger still shows 70.
TEST(LoanPolicies, CarryEachComponentIntoTheLoanAndItsLedger) {
  struct Movement {
    const char* concept_code;
    double value;
    const char* state = "";
  };
  // The values are powers of two, so the total tells which states counted: 401 is the blank one
  // alone, 403 adds state 2, and state 1 is left out in both. A lower-case s in CPRES:Especie does
  // not admit state 2.
  const std::vector<Movement> kInStates = {{"K", 1}, {"K", 2, "2"}, {"K", 4, "1"}};
  const struct {
    const char *name, *policy;
    // Left empty, it holds a null name and no variable is set.
    std::pair<const char*, const char*> setting;
    std::vector<Movement> movements;
    // paid/owed, ACUM_IC, ACUM_SEG, mark, days of the last capital and interest | ledger
    const char* result;
  } kCases[] = {
      // clang-format off
      {"capital less a refund", "PAANU", {}, {{"K", 100}, {"K", -30}}, "470/1000 0 50 - 15 0 | 1000 70 0"},
      {"a net refund",          "PAANU", {}, {{"K", 80}, {"K", -100}}, "400/1000 0 50 - 0 0 | 1000 0 0"},
      {"capitalisation",        "PAANU", {}, {{"KC", 50}},             "400/1050 0 50 - 0 0 | 1050 0 0"},
      {"interest is booked",    "PAANU", {}, {{"I", 12}},              "412/1012 12 50 - 0 15 | 1000 0 12"},
      {"or kept apart",         "PAANU", {"CPRES:SumInt", "n"}, {{"I", 12}}, "400/1000 12 50 - 0 15 | 1000 0 12"},
      {"insurance and mark",    "PAANU", {}, {{"S", 5}, {"P", 1}},     "400/1000 0 55 2 0 0 | 1000 0 0"},
      {"late interest, others", "PAANU", {}, {{"IM", 5}, {"X", 7}},    "400/1000 0 50 - 0 0 | 1000 0 0"},
      {"only settled ones",     "PAANU", {"CPRES:Especie", "s"}, kInStates, "401/1000 0 50 - 15 0 | 1000 1 0"},
      {"and those in kind",     "PAANU", {"CPRES:Especie", "S"}, kInStates, "403/1000 0 50 - 15 0 | 1000 3 0"},
      {"capital and interest",  "PAP96", {}, {{"K", 100}, {"I", 20}},  "500/1000 0 30 - 15 15 | 1000 100 20"},
      {"interest stops at 0",   "PAP96", {}, {{"I", 70}, {"P", 1}},    "400/1000 0 0 2 0 15 | 1000 0 70"},
      {"a refund, others",      "PAP96", {}, {{"K", -9}, {"KC", 5}},   "400/1000 0 50 - 0 0 | 1000 0 0"},
      {"only settled ones",     "PAP96", {}, kInStates,                "401/1000 0 50 - 15 0 | 1000 1 0"},
      {"and those in kind",     "PAP96", {"CPRES:Especie", "S"}, kInStates, "403/1000 0 50 - 15 0 | 1000 3 0"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Concat(c.policy, " ", c.name));
    LoanCompany company(c.policy);
    if (c.setting.first != nullptr) company.SetVariable(c.setting.first, c.setting.second);
    company.AddLoan(1000, {{"ACUM_PAG", 400}, {"ACUM_SEG", 50}, {"IND_PAG", "-"}});
    for (const Movement& m : c.movements) {
      company.Pay(m.concept_code, m.value, {{"ESTADO", m.state}});
    }
    // Two movements that must not count, one of another period and one of another loan; either
    // would show up as 64 too much.
    company.Pay("K", 64, {{"PERIODO", "02"}});
    company.Pay("K", 64, {{"N_PRESTAMO", "L2"}});
    ASSERT_TRUE(company.CloseLoans()) << company.log();

    const Msp loan = company.Only<Msp>();
    // A date that was never set gives day 0, and 15 is the day of the closing's 2026-12-15.
    std::string result =
        Concat(loan.ACUM_PAG, "/", loan.MONTO_T, " ", loan.ACUM_IC, " ", loan.ACUM_SEG, " ",
               loan.IND_PAG, " ", loan.F_ULT_DSCTO.day(), " ", loan.F_ULT_INT.day(), " | ");
    // Both ledgers are appended although a policy writes to one of them, so a row in the wrong
    // ledger, or a second row, spoils the comparison.
    const auto add = [&](const auto& rows) {
      for (const auto& row : rows)
        result += Concat(row.VLR_DBT, " ", row.VLR_CRD, " ", row.VLR_INT);
    };
    add(company.All<Pcd>());
    add(company.All<P96>());
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(company.Only<Hip>().ACUM_PAG, loan.ACUM_PAG);
  }
}

// K is made capital, interest and mark at once, and counts as capital only: 30 paid, nothing in
// ACUM_IC, ACUM_SEG untouched. The nulls in CPTO_ASOC and ESTADO must behave like blanks, or the
// movement would be passed over.
TEST(LoanPolicies, CountAConceptWithSeveralRolesOnce) {
  for (const char* policy : {"PAANU", "PAP96"}) {
    SCOPED_TRACE(policy);
    LoanCompany company(policy);
    company.Execute(Sql("UPDATE CMP SET CPTO_I = 'K', CPTO_PAG = 'K'"));
    company.AddLoan(1000, {{"ACUM_SEG", 50}});
    company.AddInstalment("001", 100, {{"CPTO_ASOC", Null()}});
    company.Pay("K", 30, {{"ESTADO", Null()}});
    ASSERT_TRUE(company.CloseLoans());
    const Msp loan = company.Only<Msp>();
    EXPECT_EQ(Concat(loan.ACUM_PAG, " ", loan.ACUM_IC, " ", loan.ACUM_SEG), "30 0 50");
    EXPECT_THAT(company.Plan(), ElementsAre("001 30/100"));
  }
}

// PAANU deletes a loan once its capital is paid, even with 5 left in ACUM_SEG; PAP96 keeps it for
// those 5. A loan with 50 still owed goes only when the employee is in state R and DEL_PREST is S;
// either one alone is not enough.
TEST(LoanPolicies, DeleteWhatIsPaidOffAndBySettingWhatLeaversOwe) {
  const struct {
    const char *policy, *state, *deletes;
    double paid, interest_owed;
    std::vector<std::string> tags;
  } kCases[] = {
      // clang-format off
      {"PAANU", "",  "",  100, 5, {"BORRAMSP", "BORRALIB"}},
      {"PAP96", "",  "",  100, 5, {"MSPVACIO"}},
      {"PAANU", "R", "",   50, 0, {"MSPVACIO"}},
      {"PAANU", "",  "S",  50, 0, {"MSPVACIO"}},
      {"PAANU", "R", "S",  50, 0, {"BORRAMSP", "BORRALIB"}},
      {"PAP96", "R", "S",  50, 5, {"BORRAMSP", "BORRALIB"}},
      // clang-format on
  };
  for (const auto& c : kCases) {
    // The index of the case, which works because c is a reference into the array and not a copy.
    SCOPED_TRACE(&c - kCases);
    LoanCompany company(c.policy);
    company.Execute(Sql("UPDATE EMP SET ESTADO = ?", c.state));
    company.Execute(Sql("UPDATE PMP SET GEN_AUX = '', DEL_PREST = ?", c.deletes));
    company.AddLoan(100, {{"ACUM_PAG", c.paid}, {"ACUM_SEG", c.interest_owed}});
    company.AddInstalment("001", 100);
    ASSERT_TRUE(company.CloseLoans());
    EXPECT_EQ(company.Tags(), c.tags);
    EXPECT_EQ(company.All<Msp>().empty(), c.tags[0] == "BORRAMSP");
  }
}

// Each digit is the IND_PAG of one loan, in the order of kLoans, and all start at 1. A closing of
// kind N marks the loan of E1 and, of the others, just the one whose employee differs in both type
// and class and whose form of payment is known and not marked N. Kind V marks none.
TEST(LoanPolicies, ANormalClosingMarksLoansAsPaidOutAlsoInOtherPayrolls) {
  for (const auto& [kind, marks] : {std::pair{"N", "22111"}, {"V", "11111"}}) {
    LoanCompany company;
    company.AddEmployee("OTHER", {{"TIPO_NOM", "X"}, {"CLASE_NOM", "X"}});
    company.AddEmployee("SAME CLASS", {{"TIPO_NOM", "X"}});
    company.Add<Fpf>({{"FORMA_PAGO", "BANK"}});
    company.Add<Fpf>({{"FORMA_PAGO", "PAYROLL"}, {"Form_Pag", "N"}});
    const std::pair<const char*, const char*> kLoans[] = {{"E1", "PAYROLL"},
                                                          {"OTHER", "BANK"},
                                                          {"OTHER", "PAYROLL"},
                                                          {"OTHER", "UNKNOWN"},
                                                          {"SAME CLASS", "BANK"}};
    int number = 0;
    for (const auto& [employee, form] : kLoans) {
      company.AddLoan(9, {{"N_PRESTAMO", ++number},
                          {"EMPLEADO", employee},
                          {"FORMA_PAGO", form},
                          {"IND_PAG", "1"}});
    }
    ASSERT_TRUE(company.CloseOnScreen({"CPRES"}, kind)) << company.log();
    std::string found;
    for (const Msp& loan : company.All<Msp>()) found += loan.IND_PAG;
    EXPECT_EQ(found, marks);
  }
}

// Without snapping, the interest is dated on the day of return. With it, the period of 1 to 16
// January splits in two: the 8th goes back to the day before it starts, 31 December, and the 9th
// forward to its end, the 16th. A return outside the known periods, a vacation in state 3, another
// routine or another reference day leaves the usual 2026-12-15.
TEST(LoanPolicies, DateInterestPaidAheadByTheReturnFromVacation) {
  const struct {
    const char *name, *routine, *reference, *snaps, *state, *returns, *expected;
  } kCases[] = {
      // clang-format off
      {"the day of return",      "rtpni", "2026-12-15", "",  "2", "2026-12-20", "2026-12-20"},
      {"first half: back",       "RTPNI", "2026-12-15", "S", "1", "2027-01-08", "2026-12-31"},
      {"second half: forward",   "RTPNI", "2026-12-15", "S", "2", "2027-01-09", "2027-01-16"},
      {"beyond the calendar",    "RTPNI", "2026-12-15", "S", "2", "2027-03-01", "2026-12-15"},
      {"already back",           "RTPNI", "2026-12-15", "",  "3", "2026-12-20", "2026-12-15"},
      {"another routine",        "OTHER", "2026-12-15", "",  "2", "2026-12-20", "2026-12-15"},
      {"another reference day",  "RTPNI", "2026-12-14", "",  "2", "2026-12-20", "2026-12-15"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    LoanCompany company;
    company.Add<Cpt>({{"CONCEPTO", "I"}, {"COD_RUTINA", c.routine}});
    company.Add<Cnm>({{"CLASE_NOM", "M"}, {"IND_PERIODO", c.snaps}});
    // Starts from the session's current period and replaces its year and dates, giving the
    // calendar a second period to snap to.
    company.Add({{"ANO", "2027"}, {"F_INI", "2027-01-01"}, {"F_FIN", "2027-01-16"}},
                company.session.cpr);
    company.Add<Vac>({{"EMPLEADO", "E2"}, {"ESTADO", c.state}, {"F_REG_R", c.returns}});
    // E3 has the same reference day and interest but no vacation, and so shows that the date moves
    // for E2 alone.
    for (const char* employee : {"E2", "E3"}) {
      company.AddEmployee(employee, {{"F_REF_INT", c.reference}});
      company.AddLoan(100, {{"EMPLEADO", employee}, {"N_PRESTAMO", employee}});
      company.Pay("I", 1, {{"EMPLEADO", employee}, {"N_PRESTAMO", employee}});
    }
    ASSERT_TRUE(company.CloseLoans());
    EXPECT_EQ(company.All<Msp>()[0].F_ULT_INT.Iso(), c.expected);
    EXPECT_EQ(company.All<Msp>()[1].F_ULT_INT.Iso(), "2026-12-15");
  }
}

}  // namespace
}  // namespace kevo
