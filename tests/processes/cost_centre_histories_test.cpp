/*
 * Checks how the closing CACUM posts movements to the cost centre histories, HCC by period and HCM
 * by month. Most tests go through a whole closing and compare the rows; one drives
 * CostCentreHistories directly to slip a foreign write in between its read and its own write.
 * AddMovements supplies the same 300 and 15 hours throughout, so the expected figures are shares
 * of those.
 */
#include "processes/common/cost_centre_histories.h"

#include "tests/support/properties.h"

namespace kevo {
namespace {

// Two movements of the cost centre HOME that add up to 300 and 15 hours.
void AddMovements(TestCompany& company) {
  company.Add<Cpt>({{"CONCEPTO", "1001"}});
  company.AddMovement("E1", "1001", 100, {{"CCOSTO", "HOME"}, {"HORAS", 15}});
  company.AddMovement("E2", "1001", 200, {{"CCOSTO", "HOME"}});
}

// The target ends at the percent sign, so A%X posts to A, and the type may be in either case.
// Shares are taken in order of target, not of insertion: A takes 70, B is cut from 50 to the 30
// left, and C gets no row. Whatever is not shared out stays with HOME, which has no row once 100
// is reached.
TEST(CostCentreHistories, ShareACostCentreOutByItsGrouping) {
  struct Share {
    const char *target, *type;
    double percentage;
  };
  const struct {
    const char* name;
    std::vector<Share> shares;
    Lines posted;
    const char *rotates = "s", *member = "HOME";
  } kCases[] = {
      // clang-format off
      {"the rest stays",  {{"A%X", "Q", 60}, {"B", "q", 30}},             {"A 180", "B 90", "HOME 30"}},
      {"cut at 100",      {{"C", "Q", 5}, {"B", "Q", 50}, {"A", "Q", 70}}, {"A 210", "B 90"}},
      {"exactly 100",     {{"A", "Q", 33.3}, {"B", "Q", 66.7}},           {"A 99.9", "B 200.1"}},
      {"other rows",      {{"A", "X", 60}, {"", "Q", 30}},                {"HOME 300"}},
      {"switched off",    {{"A", "Q", 60}},                               {"HOME 300"}, "N"},
      {"not a member",    {{"A", "Q", 60}},                               {"HOME 300"}, "S", "B"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    company.SetVariable("Rimba:RotaDias", c.rotates);
    company.SetVariable("Cacum:Agrupcco", "G");
    // HOME is shared out only if it is itself a member of the grouping G; the last case puts B
    // there instead.
    company.Add<Agd>({{"AGRUPACION", "G"}, {"DATO", c.member}});
    for (const auto& [target, type, percentage] : c.shares) {
      company.Add<Ogr>({{"AGRUPACION", "G"},
                        {"DATO", "HOME"},
                        {"OFICIO", target},
                        {"TIPO", type},
                        {"PORCENTAJE", percentage}});
    }
    AddMovements(company);
    ASSERT_TRUE(company.Close({"CACUM"})) << company.log();
    Lines by_period, by_month;
    for (const Hcc& row : company.All<Hcc>())
      by_period.push_back(Concat(row.CCOSTO, " ", row.VALOR));
    for (const Hcm& row : company.All<Hcm>())
      by_month.push_back(Concat(row.CCOSTO, " ", row.VALOR));
    EXPECT_EQ(by_period, c.posted);
    EXPECT_EQ(by_month, c.posted);
  }
}

// A day is worth 20 and one hour. The later month gets one day less than the day number of the
// last date, 7 for 8 February and 1 for 2 January, and the earlier month the rest of the 15. The
// other month copies the spelling of the calendar's, padded with a zero, a blank or nothing. The
// last case shows that the dates decide, not MES.
TEST(CostCentreHistories, SplitAPeriodBetweenItsMonthsSpelledAsTheCalendarDoes) {
  const struct {
    Date first, last;
    const char* month;
    Lines posted;
  } kCases[] = {
      {{2027, 1, 25}, {2027, 2, 8}, "02", {"2027/01 160 8", "2027/02 140 7"}},
      {{2027, 1, 25}, {2027, 2, 8}, " 2", {"2027/ 1 160 8", "2027/ 2 140 7"}},
      {{2026, 12, 19}, {2027, 1, 2}, "1", {"2026/12 280 14", "2027/1 20 1"}},
      {{2027, 2, 1}, {2027, 2, 15}, "01", {"2027/02 300 15"}},
  };
  for (const auto& c : kCases) {
    TestCompany company;
    company.OpenPeriod("02", c.first, c.last, {{"MES", c.month}});
    // The session keeps its own month, which must agree with the calendar row just opened.
    company.session.glo.MES = c.month;
    AddMovements(company);
    ExpectExactUndo(company, {"CACUM"});
    Lines months;
    for (const Hcm& row : company.All<Hcm>()) {
      months.push_back(Concat(row.ANO, "/", row.MES, " ", row.VALOR, " ", row.HORAS));
    }
    EXPECT_EQ(months, c.posted);
    // The history by period is not split: one row covers both months.
    EXPECT_EQ(company.Only<Hcc>().F_INI, c.first);
  }
}

// The reversal puts back the rows of the other month that the run wrote to, and so drops what
// others have added to them since, which the log names with the rest of the month's.
TEST(CostCentreHistories, AReversalNamesWhatOthersAddedSinceToTheOtherMonthOfTheSplit) {
  TestCompany company;
  company.OpenPeriod("02", {2027, 1, 25}, {2027, 2, 8}, {{"MES", "02"}});
  company.session.glo.MES = "02";
  AddMovements(company);
  company.Add<Hcm>({{"ANO", "2027"}, {"MES", "01"}, {"CCOSTO", "ELSE"}, {"VALOR", 1}});
  ASSERT_TRUE(company.Close({"CACUM"})) << company.log();
  // Adds 5 to three rows: the two of HOME that the run wrote, which the reversal drops with a
  // total of 10, and ELSE, which keeps its 5 and ends at 6.
  company.Execute(Sql("UPDATE HCM SET VALOR = VALOR + 5"));
  ASSERT_TRUE(company.Reverse({"CACUM"})) << company.log();
  const auto lost = [](std::string_view what) {
    return Concat("Cacum - Se pierde lo agregado después del cierre a ", what, "\n");
  };
  EXPECT_THAT(company.log(),
              HasSubstr(lost("HCM 2027 02 CCOSTO HOME CONCEPTO 1001: CANTIDAD 0 HORAS 0 VALOR 5") +
                        lost("HCM 2027 01 CCOSTO HOME CONCEPTO 1001: CANTIDAD 0 HORAS 0 VALOR 5") +
                        lost("HCM, 2 filas: CANTIDAD 0 HORAS 0 VALOR 10")));
  // A row of the other month that the run did not write to stays as it is.
  EXPECT_EQ(company.Only<Hcm>().VALOR, 6);
}

TEST(CostCentreHistories, AddToWhatOtherPayrollsPosted) {
  TestCompany company;
  AddMovements(company);
  company.Add<Hcm>(
      {{"ANO", "2026"}, {"MES", "12"}, {"CCOSTO", "HOME"}, {"CONCEPTO", "1001"}, {"VALOR", 0.07}});
  ASSERT_TRUE(company.Close({"CACUM"}));
  // The amount joins the row already there instead of making a second one, and the sum must be
  // exact to the cent.
  EXPECT_EQ(company.Only<Hcm>().VALOR, 300.07);
  EXPECT_THAT(company.Tags(), ElementsAre("ACU", "HCM", "HCCFIN", "HCMFIN", "ACUFIN"));
}

TEST(CostCentreHistories, KeepWhatAnotherClosingAddsBetweenTheReadAndTheWrite) {
  TestCompany company;
  // The hook runs after the month's row is read and before it is written. It takes the row by
  // value, so the 1 it adds reaches the database but not the copy held by the histories.
  const auto other_closing = [&](Hcm row, bool /*is_new*/) {
    row.VALOR += 1;
    return company.db.Put(row);
  };
  Procedure procedure(company.session);
  CostCentreHistories histories(procedure, {.journal_month = other_closing});
  // Writing back the value read plus 100 would lose the 1 of the other closing. Adding to what is
  // stored gives 1 + 100 = 101, then 101 + 1 + 100 = 202.
  for (const int total : {101, 202}) {  // The row is new the first time.
    histories.PostCostCentreHistories("HOME", "1001", {0, 0, 100});
    histories.Write();
    EXPECT_EQ(company.Only<Hcm>().VALOR, total);
  }
  EXPECT_TRUE(procedure.clean());
}

TEST(CostCentreHistories, ASplitWithoutDaysFailsBeforeAnythingIsWritten) {
  TestCompany company;
  company.OpenPeriod("01", Date(2027, 1, 25), Date(2027, 2, 8));
  // The period spans two months, so the split needs its number of days. The failure must come
  // early enough that not even ACU, the first tag of a normal run, has rows.
  company.Execute(Sql("UPDATE TNM SET DIAS_PERIODO = 0"));
  AddMovements(company);
  EXPECT_FALSE(company.Close({"CACUM"}));
  EXPECT_THAT(company.log(), HasSubstr("no tiene DIAS_PERIODO"));
  EXPECT_THAT(company.All<Acu>(), IsEmpty());
}

}  // namespace
}  // namespace kevo
