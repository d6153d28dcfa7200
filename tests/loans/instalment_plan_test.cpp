/*
 * Closes a loan with two or more instalments and compares the resulting plan, written as number,
 * paid and amount, with the expected one. One test shows how a payment is spread, the other that a
 * closing which cannot renew an instalment fails and can be reversed.
 */
#include "tests/loans/loan_company.h"

namespace kevo {
namespace {

// A payment of 130 fills the 80 of 011 and leaves 50 for 012; of 300, the last 120 go nowhere. An
// 011 paid 90 of 80 is left alone, but with VAL_POR P it is cut to 80 and the 10 set free join the
// 30 for 012.
TEST(InstalmentPlans, TakeEachMovementOldestFirst) {
  const Fields kAssociated = {{"CPTO_ASOC", "A"}};
  const Fields kRecurring = {{"CPTO_ASOC", "A"}, {"TP_ASOC", "R"}};
  const Fields kPartlyPaid = {{"CPTO_ASOC", "A"}, {"ACUM_PAG", 1}};
  const Fields kOverpaid = {{"VAL_POR", "P"}, {"ACUM_PAG", 90}};
  const struct {
    const char* name;
    Fields first;  // The instalment 011, of 80. The instalment 012 is of 100.
    // With N, a payment of 95 turns an unpaid associated 011 of 80 into 95/95; with S it is spread
    // as usual, 80 and then 15.
    const char *associated, *keeps_value;
    double paid;
    std::vector<std::string> plan;
    std::size_t changes;
  } kCases[] = {
      // clang-format off
      {"spills over",          {},                        "",  "N", 130, {"011 80/80", "012 50/100"},  2},
      {"an excess is dropped", {},                        "",  "N", 300, {"011 80/80", "012 100/100"}, 2},
      {"a refund",             {},                        "",  "N", -50, {"011 0/80", "012 0/100"},    0},
      {"by due date",          {{"FECHA", "2027-01-01"}}, "",  "N", 110, {"011 10/80", "012 100/100"}, 2},
      {"paid already",         {{"ACUM_PAG", 90}},        "",  "N",  30, {"011 90/80", "012 30/100"},  1},
      {"another kind",         {{"TP_CUOTA", "2"}},       "",  "N",  30, {"011 0/80", "012 30/100"},   1},
      {"another concept",      {{"CONCEPTO", "I"}},       "",  "N",  30, {"011 0/80", "012 30/100"},   1},
      {"another association",  kAssociated,               "",  "N",  30, {"011 0/80", "012 30/100"},   1},
      {"an overpaid share",    kOverpaid,                 "",  "N",  30, {"011 80/80", "012 40/100"},  2},
      {"associated: revalued", kAssociated,               "A", "N",  95, {"011 95/95", "012 0/100"},   1},
      {"unless partly paid",   kPartlyPaid,               "A", "N",  95, {"011 1/80", "012 0/100"},    0},
      {"recurring: renewed",   kRecurring,                "A", "N",  95, {"011 95/95", "012 0/100", "013 0/80"},  1},
      {"paid like the others", kRecurring,                "A", "S",  95, {"011 80/80", "012 15/100", "013 0/80"}, 4},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    LoanCompany company;
    company.SetVariable("CPRES:LibSaldo", c.keeps_value);
    company.AddLoan(1000);
    company.AddInstalment("011", 80, c.first);
    company.AddInstalment("012", 100, {{"CPTO_ASOC", c.associated}});
    company.Pay("K", c.paid, {{"CPTO_ASOC", c.associated}});
    ASSERT_TRUE(company.CloseLoans());
    EXPECT_EQ(company.Plan(), c.plan);
    EXPECT_THAT(company.All<Pcid>(Sql("CIERREDE = 'PUTLIB'")), SizeIs(c.changes));
  }
}

// The renewal takes the last number plus one: 999 gives 1000, and 9 gives 10, which clashes with
// 010 because numbers are compared, not texts.
TEST(InstalmentPlans, ARenewalWithoutAFreeNumberFailsTheClosing) {
  const std::pair<const char*, const char*> kCases[] = {
      {"999", "cuota 1000 del préstamo L1: el número no cabe en tres dígitos"},
      {"9", "cuota 10 del préstamo L1: el número ya existe"},
  };
  for (const auto& [last, line] : kCases) {
    LoanCompany company;
    company.AddLoan(1000);
    company.AddInstalment("010", 50);
    company.AddInstalment(last, 80, {{"CPTO_ASOC", "A"}, {"TP_ASOC", "R"}});
    company.Pay("K", 95, {{"CPTO_ASOC", "A"}});
    // Taken before the closing, as the state that the reversal must restore after a failed run.
    const std::vector<std::string> before = company.Plan();
    EXPECT_FALSE(company.CloseLoans());
    EXPECT_THAT(company.log(), HasSubstr(line));
    EXPECT_THAT(company.Tags(), Not(Contains("ADDLIB")));
    ASSERT_TRUE(company.Reverse({"CPRES"}));
    EXPECT_EQ(company.Plan(), before);
  }
}

}  // namespace
}  // namespace kevo
