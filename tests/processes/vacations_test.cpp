/*
 * Runs the CESTA closing over vacations (Vac) and checks their states, their counts of days, the
 * history rows (Hva) and the journal tags. VacationCompany holds an employee E1 with helpers that
 * add vacations, days off and extralegal payments, and others that print the result as text. A
 * vacation goes from "1" to "2" when it is taken up and to "3" when it is over, and its days are
 * counted on the first of these steps. Most tests close the period, several also undo it, and one
 * checks the journal entries directly.
 */
#include "processes/vacations/vacation_journal.h"
#include "tests/support/properties.h"

namespace kevo {
namespace {

// A company whose employee E1 follows the calendar "K".
class VacationCompany : public TestCompany {
 public:
  // E1 has to exist before AddVacation and AddLeave are used, as both add rows for E1 by default.
  explicit VacationCompany(const Variables& settings = {}) {
    AddEmployee("E1", {{"CLASE_DNH", "K"}});
    SetVariables(settings);
  }

  // E1's ordinary vacation of 2026, of 15 days, unless the fields say otherwise.
  Vac AddVacation(const Fields& fields, Vac row = {}) {
    // These defaults overwrite the same fields of the row passed in, and the fields given by the
    // caller are applied last. A test that needs another CNS, year, employee or number of days
    // must therefore pass it in the fields.
    Fill(Vac::table(), row, {{"EMPLEADO", "E1"}, {"ANO", 2026}, {"CNS", 1}, {"DIAS_P", 15}});
    return Add(fields, row);
  }
  Vac AddLeave(const char* state, const char* first, const char* back, const Fields& more = {}) {
    Vac row;
    // The third argument is the day of return, which is not itself a day of vacation: from 2 to 5
    // December makes 3 days.
    Fill(Vac::table(), row, {{"ESTADO", state}, {"F_SAL_R", first}, {"F_REG_R", back}});
    return AddVacation(more, row);
  }
  void AddDayOff(const char* day, double hours = 0, const char* calendar = "K") {
    // With no hours the whole day is off; with hours it is a partial day, marked "s".
    Add<Dnh>(
        {{"CLASE", calendar}, {"FECHA", day}, {"TIPO", hours > 0 ? "s" : ""}, {"HORAS", hours}});
  }
  void GrantExtralegalDays() {
    // The settings form a chain: the company names concept 1402, 1402 names RULE, and RULE holds
    // the type and the 4 days to grant.
    SetVariable("CESTA:CPTO_VAC_EXT", "1402");
    SetConceptVariable("1402", "CptoVacExt", "RULE");
    SetConceptVariable("RULE", "TipVacExt", "fl ");
    SetConceptVariable("RULE", "DiasVacExt", "4");
  }
  void PayExtralegal(const Vac& vacation, double hours) {
    // The payment reaches its vacation through CNSVAC, so the vacation must be the stored row that
    // AddVacation returns.
    AddMovement("E1", "1402", 100, {{"HORAS", hours}, {"N_PRESTAMO", vacation.CNSVAC}});
  }

  std::vector<std::string> Vacations() {
    std::vector<std::string> lines;
    for (const Vac& row : All<Vac>()) {
      lines.push_back(Concat(row.ANO, "/", row.CNS, " [", row.ESTADO, "] taken ", row.DIAS_T,
                             " paid ", row.DIAS_DINERO));
    }
    return lines;
  }
  std::vector<std::string> History() {
    std::vector<std::string> lines;
    for (const Hva& row : All<Hva>()) {
      lines.push_back(Concat(row.CNS, " ", row.F_INI, " ", row.TIPO_VAC, " ", row.DIAS_TOMADOS));
    }
    return lines;
  }
};

TEST(Vacations, GoFromPendingToOnLeaveToReturnedAndCountTheirDaysOnce) {
  VacationCompany company;
  // From 10 December to 4 January there are 26 days. The days off on the 10th and the 25th bring
  // them to 24, while those on 9 December and 5 January fall outside the vacation.
  company.AddLeave("1", "2026-12-10", "2027-01-05", {{"IND_VAC", "1"}, {"DIAS_P", 30}});
  for (const char* day : {"2026-12-09", "2026-12-10", "2026-12-25", "2027-01-05"}) {
    company.AddDayOff(day);
  }
  ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
  EXPECT_THAT(company.Vacations(), ElementsAre("2026/1 [2] taken 24 paid 0"));
  EXPECT_EQ(company.Only<Vac>().IND_VAC, "");

  // The return is after this period too, so nothing moves and the journal gets an empty tag.
  company.OpenPeriod("02", Date(2026, 12, 16), Date(2026, 12, 31));
  ASSERT_TRUE(company.Close({"CESTA"}));
  EXPECT_THAT(company.Vacations(), ElementsAre("2026/1 [2] taken 24 paid 0"));

  company.OpenPeriod("01", Date(2027, 1, 1), Date(2027, 1, 15));
  // The checks that follow read the closed state, so this helper has to end with the period closed
  // again.
  ExpectExactUndo(company, {"CESTA"});
  EXPECT_THAT(company.Vacations(), ElementsAre("2026/1 [3] taken 24 paid 0"));
  EXPECT_THAT(company.History(), ElementsAre("1 10.12.2026 Dias 24"));
  EXPECT_EQ(company.Only<Hva>().ANO_PAG, "2027");
  EXPECT_THAT(company.Tags(), ElementsAre("Dias", "AddHva", "DiasFinal", "", "Dias", "PutHva"));
}

// A vacation may start on the 31st just before the period, but one that starts on the 30th needs
// one of the two values of VacAtrasadas. With "P", a vacation after the period waits, where it
// would otherwise go to "2". A row that starts in state "2" keeps 0 days, because its days were
// due to be counted earlier.
TEST(Vacations, MoveByTheirDatesAndTheRulesOfThe31st) {
  const std::pair kLate("CESTA:VacAtrasadas", "a"), kOncePaid("CESTA:VacAtrasadas", "P");
  // Rule 1 leaves the 31st out of the count, so 28 January to 1 February gives 3 days instead of
  // 4. Rule 2 keeps the 4 days but takes the vacation as ended already, though not when it was in
  // state "2" before the closing.
  const std::pair kSkip31("VAC:DIA31C", "1"), kAfter31("VAC:DIA31C", "2");
  const struct {
    const char* name;
    Variables settings;
    const char *state, *first, *back, *after;
    double taken;
  } kCases[] = {
      // clang-format off
      // The period is 1 to 30 January.           state  leaves        returns      after  taken
      {"leaves on the 31st before",    {},          "1", "2026-12-31", "2027-01-04", "3",  4},
      {"left too early",               {},          "1", "2026-12-30", "2027-01-04", "1",  0},
      {"late ones allowed",            {kLate},     "1", "2026-12-30", "2027-01-04", "3",  5},
      {"leaves after the period",      {},          "1", "2027-02-01", "2027-02-04", "2",  3},
      {"paid, and left early",         {kOncePaid}, "1", "2026-12-30", "2027-01-04", "3",  5},
      {"paid, but has not left",       {kOncePaid}, "1", "2027-02-01", "2027-02-04", "1",  0},
      {"returns on the 31st",          {},          "1", "2027-01-28", "2027-01-31", "3",  3},
      {"returns the day after",        {},          "1", "2027-01-28", "2027-02-01", "2",  4},
      {"which rule 2 takes as ended",  {kAfter31},  "1", "2027-01-28", "2027-02-01", "3",  4},
      {"rule 1 skips the 31st",        {kSkip31},   "1", "2027-01-28", "2027-02-01", "2",  3},
      {"on leave, back on the 31st",   {},          "2", "2026-12-20", "2027-01-31", "3",  0},
      {"on leave, back later",         {kAfter31},  "2", "2026-12-20", "2027-02-01", "2",  0},
      {"on leave, was due before",     {},          "2", "2026-12-20", "2026-12-31", "2",  0},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    VacationCompany company(c.settings);
    company.OpenPeriod("01", Date(2027, 1, 1), Date(2027, 1, 30));
    company.AddLeave(c.state, c.first, c.back, {{"TIPO_PAG", "S"}});
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    EXPECT_EQ(company.Only<Vac>().ESTADO, c.after);
    EXPECT_EQ(company.Only<Vac>().DIAS_T, c.taken);
  }
}

// From 25 December to 3 January there are 10 days, and rule 1 takes away the 31st, which leaves 9.
// A full holiday on that day is not taken twice. With 3.9 hours off on the 31st, the hours are
// less than half a day and the rule does not apply either, so 10 remain. Three times 4 hours is
// 1.5 days, rounded to 2: 10 - 1 - 2 gives 7.
TEST(Vacations, LeaveOutNonWorkingDaysAndRoundPartialOnes) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, double>> days_off;
    double taken;
  } kCases[] = {
      {"only the 31st", {}, 9},
      {"a holiday on the 31st goes once", {{"2026-12-31", 0}}, 9},
      {"a few hours of the 31st are no day", {{"2026-12-31", 3.9}}, 10},
      {"a day and a half is two", {{"2026-12-26", 4}, {"2026-12-27", 4}, {"2027-01-02", 4}}, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    VacationCompany company(Variables{{"VAC:DIA31C", "1"}});
    company.Add<Vsy>({{"CLASE_DNH", "C"}});
    // This day off is in calendar K and must not count here; if it did, the first row would give 8
    // instead of 9.
    company.AddDayOff("2026-12-28", 0, "K");
    for (const auto& [day, hours] : c.days_off) company.AddDayOff(day, hours, "M");
    company.AddLeave("1", "2026-12-25", "2027-01-04");
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    EXPECT_EQ(company.Only<Vac>().DIAS_T, c.taken);
  }
}

// The expected text is the state followed by INDPER. With "S", the vacation of the current period
// closes and loses its tie, while one of the previous period waits. With "N", one of the previous
// period is caught up and keeps its tie. The vacation of a later period, and that of October,
// which gets no period row here, stay as they were.
TEST(Vacations, TiedToAPayPeriodWaitForItOrAreCaughtUp) {
  const struct {
    const char *unties, *month, *period, *state_and_tie;
  } kCases[] = {{"S", "12", "01", "3"},
                {"S", "11", "02", "11"},
                {"n", "11", "02", "31"},
                {"N", "12", "02", "11"},
                {"N", "10", "01", "11"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    VacationCompany company(Variables{{"CESTA:BlanIndPer", c.unties}});
    company.Add<Cpr>({{"MES", "11"}, {"PERIODO", "02"}, {"F_INI", "2026-11-16"}},
                     company.session.cpr);
    company.Add<Cpr>({{"PERIODO", "02"}, {"F_INI", "2026-12-16"}}, company.session.cpr);
    company.AddLeave("1", "2026-12-02", "2026-12-05",
                     {{"INDPER", "1"}, {"ANOP", "2026"}, {"MESP", c.month}, {"PRDP", c.period}});
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    EXPECT_EQ(Concat(company.Only<Vac>().ESTADO, company.Only<Vac>().INDPER), c.state_and_tie);
  }
}

// Rows 2 and 3 pass their days to row 1: 0.1 + 3 + 0.2 gives 3.3 taken, of which 0.2 is paid in
// money. Row 13 passes its 1.5 to row 12. Row 13 also has dates worth 3 days, but a row settled in
// money counts its DIAS_DIN instead. The rows that pass days on end as "3" with 0, and the history
// uses the numbers of the receiving rows.
TEST(Vacations, AddUpInTheRowThatOwnsTheirSlot) {
  VacationCompany company(Variables{{"VAC:CNSEXTRALEGALES", "12"}});
  company.AddVacation({{"DIAS_T", 0.1}});
  company.AddLeave("1", "2026-12-02", "2026-12-05", {{"CNS", 2}});
  company.AddVacation({{"CNS", 3}, {"IND_DINERO", "1"}, {"DIAS_DIN", 0.2}, {"F_ID", "2026-12-07"}});
  company.AddVacation({{"CNS", 12}, {"INDIAD", "1"}});
  company.AddLeave("1", "2026-12-02", "2026-12-05",
                   {{"CNS", 13}, {"INDIAD", "1"}, {"IND_DINERO", "1"}, {"DIAS_DIN", 1.5}});
  ExpectExactUndo(company, {"CESTA"});
  EXPECT_THAT(company.Vacations(),
              ElementsAre("2026/1 [] taken 3.3 paid 0.2", "2026/2 [3] taken 0 paid 0",
                          "2026/3 [3] taken 0 paid 0", "2026/12 [3] taken 1.5 paid 1.5",
                          "2026/13 [3] taken 0 paid 0"));
  EXPECT_THAT(company.History(),
              ElementsAre("1 02.12.2026 Dias AD 3", "1 07.12.2026 Dinero 0.2", "12  Dinero 1.5"));
}

// Row 2 owns the slot, so 3 + 1 gives 4 taken and 5 + 3 + 1 gives 9 paid. Its own 3 must be added
// once, not both as a payment and as the owner. Row 3 still shows the 1 it was paid.
TEST(Vacations, APaymentCountsOnceInTheRowThatOwnsTheSecondSlot) {
  VacationCompany company(Variables{{"VAC:CNSEXTRALEGALES", "0"}});
  company.AddVacation(
      {{"CNS", 2}, {"INDIAD", "1"}, {"IND_DINERO", "1"}, {"DIAS_DIN", 3}, {"DIAS_DINERO", 5}});
  company.AddVacation({{"CNS", 3}, {"INDIAD", "1"}, {"IND_DINERO", "1"}, {"DIAS_DIN", 1}});
  ExpectExactUndo(company, {"CESTA"});
  EXPECT_THAT(company.Vacations(),
              ElementsAre("2026/2 [3] taken 4 paid 9", "2026/3 [3] taken 0 paid 1"));
}

// Of the 15 days, 10 + 2.5 are taken, which leaves 2.5, exactly the suspended days, so SUSP
// becomes "2". Starting from 9.5, 3 days are left and SUSP stays "1". In both cases IND_SUSP is
// cleared and DIAS_SUSP goes to 0.
TEST(Vacations, ASuspensionIsUsedUpWhenOnlyItsDaysAreStillDue) {
  for (const auto& [taken, after] : {std::pair(10.0, "2"), std::pair(9.5, "1")}) {
    VacationCompany company;
    company.AddLeave("2", "2026-11-20", "2026-12-20",
                     {{"IND_SUSP", "1"}, {"SUSP", "1"}, {"DIAS_SUSP", 2.5}, {"DIAS_T", taken}});
    ExpectExactUndo(company, {"CESTA"});
    const Vac row = company.Only<Vac>();
    EXPECT_EQ(Concat(row.ESTADO, row.IND_SUSP, " ", row.SUSP, " ", row.DIAS_SUSP, " ", row.DIAS_T),
              Concat("3 ", after, " 0 ", taken + 2.5));
    // The journal field named DIAS_SUSP holds whole days, so 2.5 is kept here as 2.
    EXPECT_EQ(company.Only<Pcid>(Sql("CIERREDE = 'Suspension'")).DIAS_SUSP, 2);
  }
}

// A plain period does the whole work, "V" the vacations alone, and "F" and "I" leave them at "1".
// Under "V" the vacation stops at "2" although E1 was back on the 5th.
TEST(Vacations, EachKindOfClosingDoesItsOwnShareAndIsUndone) {
  const struct {
    const char* period_type;
    std::vector<std::string> tags;
    const char* state;
  } kCases[] = {
      {"", {"EMP", "LQE", "Dias", "AddHva", "DiasFinal"}, "3"},
      {"V", {"Dias", "AddHva", "DiasFinal"}, "2"},
      {"F", {"EMP", "LQE"}, "1"},
      {"I", {"EMP"}, "1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.period_type);
    VacationCompany company({{"CESTA:MoveIndPliq", "p,v"}, {"CESTA:VerTipoPrd", "S"}});
    company.Execute(Sql("UPDATE CPR SET TIPOPERIODO = ?", c.period_type));
    company.AddLeave("1", "2026-12-02", "2026-12-05");
    company.AddEmployee("NEW", {{"Ind_P_Liq", ""}});
    company.AddMovement("NEW", "1001", 100);
    // NEW's vacation has the same dates as E1's but adds no tags: the expected Dias, AddHva and
    // DiasFinal appear once.
    company.AddLeave("1", "2026-12-02", "2026-12-05", {{"EMPLEADO", "NEW"}});
    company.AddEmployee("OUT", {{"ESTADO", "R"}});
    company.Add<Lqe>({{"EMPLEADO", "OUT"}, {"ESTADO", "1"}, {"PER_PRO_ACUM", "20261201"}});
    ExpectExactUndo(company, {"CESTA"});
    EXPECT_EQ(company.Tags(), c.tags);
    EXPECT_EQ(company.All<Vac>()[0].ESTADO, c.state);
  }
}

// At 8 hours a day, 20 hours give 2.5 days, booked as 2, and 24 give 3. The first payment goes to
// row 8 and the second gets a row 9 of its own. Together they use up the 5 days due, so a row for
// 2027 is added with the 4 days of the rule.
TEST(Vacations, ExtralegalPaymentsAreBookedAndGrantTheNextYear) {
  VacationCompany company;
  company.GrantExtralegalDays();
  // 2027 has no 29 February, so the new vacation is expected to start on 1 March, and 4 days later
  // is the 5th.
  company.Execute(Sql("UPDATE EMP SET F_ANTIGUEDAD = '2020-02-29', CCOSTO = 'CC1'"));
  const Vac extralegal = company.AddVacation({{"CNS", 8}, {"INDIAD", "1"}, {"DIAS_P", 5}});
  company.PayExtralegal(extralegal, 20);
  company.PayExtralegal(extralegal, 24);
  ExpectExactUndo(company, {"CESTA"});
  ASSERT_THAT(company.Vacations(),
              ElementsAre("2026/8 [3] taken 5 paid 2", "2027/8 [] taken 0 paid 0",
                          "2026/9 [3] taken 0 paid 3"));
  const std::vector<Vac> rows = company.All<Vac>();
  EXPECT_EQ(Concat(rows[0].F_ID, " ", rows[0].F_FD), "01.12.2026 02.12.2026");
  EXPECT_EQ(Concat(rows[1].F_SAL_P, " ", rows[1].F_REG_P, " ", rows[1].DIAS_P, " ", rows[1].CCOSTO),
            "01.03.2027 05.03.2027 4 CC1");
  EXPECT_EQ(Concat(rows[2].INDADIC, " ", rows[2].ANOP, rows[2].MESP, rows[2].PRDP), "1 20261201");
}

TEST(Vacations, AnExtralegalOneUsedUpGrantsTheNextWhereTheRulesSaySo) {
  // The limit can be given as a day number as well as in ISO form; this row uses the number.
  const std::string day_before_hiring = Concat(Date(2019, 12, 31).number());
  const struct {
    std::string variable, value;
    double days_due;
    std::size_t rows;
  } kCases[] = {{"F_tope", "2020-01-01", 3, 2},
                {"F_tope", "", 3.5, 1},
                {"F_tope", day_before_hiring, 3, 1},
                {"TipVacExt", "X", 3, 1},
                {"DiasVacExt", "0", 3, 1}};
  // The leave takes 3 days, so the next one is granted when 3 are due but not when 3.5 are. A
  // limit before the hiring date, an unknown type or a rule of 0 days also grants nothing, and
  // only the last of these logs an error.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.variable + c.value);
    VacationCompany company;
    company.GrantExtralegalDays();
    company.SetConceptVariable("RULE", c.variable, c.value);
    company.AddLeave("1", "2026-12-02", "2026-12-05",
                     {{"CNS", 8}, {"INDIAD", "1"}, {"DIAS_P", c.days_due}});
    ASSERT_TRUE(company.Close({"CESTA"})) << company.log();
    EXPECT_THAT(company.Vacations(), SizeIs(c.rows));
    EXPECT_EQ(company.log().find("ERROR Sin # de dias") != std::string::npos, c.value == "0");
  }
}

TEST(Vacations, DaysThatCannotBeCountedFailTheClosingAndChangeNothing) {
  VacationCompany company;
  // With a day of 0 hours, neither the partial day off nor the paid hours can be turned into days.
  // Vacation 2 fails for another reason, its missing date of return.
  company.Execute(Sql("UPDATE TNM SET HRS_DIA = 0"));
  company.GrantExtralegalDays();
  company.AddDayOff("2026-12-03", 4);
  company.AddLeave("1", "2026-12-02", "2026-12-05");
  company.AddLeave("1", "2026-12-07", "", {{"CNS", 2}});
  company.PayExtralegal(company.AddVacation({{"CNS", 8}}), 8);
  const std::vector<std::string> before = company.Vacations();
  EXPECT_FALSE(company.Close({"CESTA"}));
  EXPECT_EQ(company.Vacations(), before);
  // All three problems must be in the log, so the closing has to go on after the first one and
  // fail at the end.
  for (const char* line :
       {"HRS_DIA) EMPLEADO E1 ANO 2026 CNS 1", "HRS_DIA) EMPLEADO E1 ANO 2026 CNS 8",
        "DE REGRESO EMPLEADO E1 ANO 2026 CNS 2"}) {
    EXPECT_THAT(company.log(), HasSubstr(line));
  }
}

TEST(Vacations, AReversalLeavesAVacationThatWasGivenOtherDates) {
  VacationCompany company;
  company.AddLeave("1", "2026-12-02", "2026-12-05");
  ASSERT_TRUE(company.Close({"CESTA"}));
  // The dates no longer match those that were closed, so the reversal succeeds as a whole but
  // leaves this vacation at "3" and reports 0 for E1.
  company.Execute(Sql("UPDATE VAC SET F_REG_R = '2026-12-06'"));
  // Clearing the steps makes sure that the one found below comes from the reversal and not from
  // the closing.
  company.screen.steps.clear();
  ASSERT_TRUE(company.Reverse({"CESTA"}));
  EXPECT_THAT(company.Vacations(), ElementsAre("2026/1 [3] taken 3 paid 0"));
  EXPECT_THAT(company.screen.steps, Contains("0 Reversa E1"));
}

// Journals written before keep the day counts so: in whole days in the fields of their names, and
// exactly in fields that these tags have no other use for.
TEST(Vacations, AreJournalledInWholeDaysBesideTheExactCounts) {
  // The half days show that the whole-day fields are cut and not rounded: 12.5 is kept as 12 and
  // 3.5 as 3, beside the exact values.
  Vac row;
  row.CNS = 2;
  row.DIAS_T = 12.5;
  row.DIAS_DINERO = 3.5;
  row.DIAS_DIN = 1.5;
  row.DIAS_SUSP = 2.5;
  row.ESTADO = "2";
  row.SUSP = "1";
  row.INDPER = "1";
  row.IND_VAC = "7";
  const auto kept = [](const Pcid& e) {
    return Concat(e.CIERREDE, " ", e.DIAS_T, "/", e.ACUM_PAG, " ", e.DIAS_DINERO, "/", e.ACUM_SEG,
                  " ", e.DIAS_DIN, "/", e.ACUM_IC, " ", e.DIAS_SUSP, "/", e.ACUM_IM, " [", e.ESTADO,
                  "] ", e.IND_PAG, e.TP_ASOC, " ", e.HCMMES);
  };
  EXPECT_EQ(kept(MoneyEntry(row)), "Dinero 12/12.5 3/3.5 1/1.5 0/0 [2] 1 ");
  EXPECT_EQ(kept(DaysEntry(row)), "Dias 12/12.5 0/0 0/0 0/0 [2] 17 ");
  // A suspension entry keeps SUSP where the money and days entries keep ESTADO, hence [1] and not
  // [2].
  EXPECT_EQ(kept(SuspensionEntry(row)), "Suspension 12/12.5 0/0 0/0 2/2.5 [1]  ");
  EXPECT_EQ(kept(TotalsEntry(row, /*closes_row=*/false)),
            "DiasFinal 12/12.5 3/3.5 0/0 2/2.5 [X]  1");
  EXPECT_EQ(kept(CreationEntry(row)), "CrearVAC 12/12.5 3/3.5 0/0 2/2.5 []  1");

  Hva history;
  // The history's number differs from the vacation's 2, so the checks below prove that the entries
  // carry the history's own number.
  history.CNS = 1;
  history.DIAS_TOMADOS = 4.5;
  const Pcid put = PutHistoryEntry(row, history);
  EXPECT_EQ(Concat(put.CNS, " ", put.DIAS_TOMADOS, "/", put.CANTIDAD), "1 4/4.5");
  EXPECT_EQ(AddHistoryEntry(row, history).CNS, 1);
}

TEST(Vacations, ARowChangedByEveryStepIsUndoneExactlyWhateverFails) {
  VacationCompany company(Variables{{"CESTA:DEBUG", "1"}});
  company.GrantExtralegalDays();
  company.AddDayOff("2026-12-03", 4);
  company.AddLeave("1", "2026-12-02", "2026-12-05", {{"IND_VAC", "7"}, {"DIAS_T", 12.5}});
  // History for the leave's first day already exists, with odd values in its other fields, so an
  // undo has to restore those values and not just remove a row.
  company.Add<Hva>({{"EMPLEADO", "E1"},
                    {"ANO", 2026},
                    {"CNS", 1},
                    {"F_INI", "2026-12-02"},
                    {"F_FIN", "2026-12-03"},
                    {"F_SAL_P", "2026-11-30"},
                    {"F_REG_P", "2026-12-10"},
                    {"TIPO_VAC", "X"},
                    {"ANO_PAG", "2025"},
                    {"DIAS_TOMADOS", 0.5}});
  // The null state and null count must come back as null. The row also combines a payment in
  // money, a suspension and, below, two paid movements, so several steps change it in one closing.
  const Vac extralegal = company.AddVacation({{"CNS", 8},
                                              {"INDIAD", "1"},
                                              {"ESTADO", Null()},
                                              {"DIAS_T", Null()},
                                              {"IND_DINERO", "1"},
                                              {"DIAS_DIN", 1.5},
                                              {"F_ID", "2026-11-01"},
                                              {"IND_SUSP", "1"},
                                              {"DIAS_SUSP", 0.5}});
  company.PayExtralegal(extralegal, 8);
  company.PayExtralegal(extralegal, 8);
  ExpectSafeUnderFaults(company, {"CESTA"});
}

}  // namespace
}  // namespace kevo
