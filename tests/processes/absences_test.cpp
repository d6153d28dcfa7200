/*
 * Closes periods in which employees were absent and checks the hours accumulated on each absence.
 * The helpers set up an absence type with its concept and then an absence of 16 hours with the
 * movements that paid it. Closing adds those hours to ACUM_PAG and writes journal entries, from
 * which a reversal can restore the old values. A settlement calls the process directly and leaves
 * no journal.
 */
#include "processes/absences/absence_closing.h"
#include "tests/support/properties.h"

namespace kevo {
namespace {

void AddAbsenceType(TestCompany& company) {
  company.Add<Cpt>({{"CONCEPTO", "1210"}});
  company.Add<Apt>({{"TIPO_AUS", "LR"}, {"CONCEPTO", "1210"}});
}

// An absence of 16 hours from 10 December, and a movement of the period for each amount of hours.
void AddAbsence(TestCompany& company, std::string_view number, const Fields& fields,
                const std::vector<double>& paid = {}) {
  // These are only defaults: the fields given by the caller are laid over them, which is how one
  // absence below comes to belong to E2.
  Ape absence;
  absence.EMPLEADO = "E1";
  absence.N_AUSENCIA = number;
  absence.TIPO_AUS = "LR";
  absence.F_INI = Date(2026, 12, 10);
  absence.HORAS = 16;
  company.Add(fields, absence);
  for (const double hours : paid) {
    // A movement is tied to its absence by N_PRESTAMO, which holds the absence number here.
    company.AddMovement("E1", "1210", 100, {{"N_PRESTAMO", number}, {"HORAS", hours}});
  }
}

TEST(Absences, AccumulateTheHoursPaidOrCloseOnRetirement) {
  const struct {
    const char* name;
    double before;
    std::vector<double> paid;
    const char *retired, *close_on_retirement;
    // Hours paid are added even past 16, so 8 + 12 gives 20; but a total that was already above 16
    // is brought back to it. Retirement fills up to 16 only if it is not before the first day and
    // nothing was paid in the period, so 8 + 2 stays at 10.
    double after;
  } kCases[] = {
      // clang-format off
      // name                           before  paid     retired       closes  after
      {"fully paid",                         8, {5, 3},  "",           "N",    16},
      {"overpaid, uncut for now",            8, {12},    "",           "N",    20},
      {"overpaid earlier, cut back",        20, {4},     "",           "N",    16},
      {"hours given back",                 0.3, {-0.1},  "",           "N",   0.2},
      {"closed already",                    16, {4},     "",           "N",    16},
      {"retired on its first day",           8, {},      "2026-12-10", "s",    16},
      {"retired the day before",             8, {},      "2026-12-09", "S",     8},
      {"retired but still being paid",       8, {2},     "2026-12-10", "S",    10},
      {"retired, without the setting",       8, {},      "2026-12-10", "N",     8},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    company.SetVariable("CAUSE:CIERRARET", c.close_on_retirement);
    // The first character of an empty text is the terminating zero, so an empty date means that
    // the employee has not retired.
    company.AddEmployee("E1", {{"ESTADO", *c.retired ? "R" : ""}, {"F_RETIRO", c.retired}});
    AddAbsenceType(company);
    AddAbsence(company, "A1", {{"ACUM_PAG", c.before}}, c.paid);
    ASSERT_TRUE(company.Close({"CAUSE"})) << company.log();
    EXPECT_EQ(company.Only<Ape>().ACUM_PAG, c.after);
    // A changed absence leaves an APE entry. If nothing changed, only a marker with an empty tag
    // is left.
    EXPECT_THAT(company.Tags(), ElementsAre(c.after == c.before ? "" : "APE"));
  }
}

TEST(Absences, AClosingOfReportedValuesOnlyLeavesAMarkerThatCanBeReversed) {
  TestCompany company;
  // In a period of this type the hours are not accumulated until the setting below asks for it.
  company.Execute(Sql("UPDATE CPR SET TIPOPERIODO = 'F'"));
  company.AddEmployee("E1");
  AddAbsenceType(company);
  AddAbsence(company, "A1", {}, {8});
  ASSERT_TRUE(company.Close({"CAUSE"})) << company.log();
  EXPECT_THAT(company.Tags(), ElementsAre(""));
  // The marker alone must be enough for the reversal to succeed; the period can then be closed
  // again.
  ASSERT_TRUE(company.Reverse({"CAUSE"})) << company.log();

  company.SetVariable("CAUSE:CIER_VREPQM", "S");
  ASSERT_TRUE(company.Close({"CAUSE"}));
  EXPECT_EQ(company.Only<Ape>().ACUM_PAG, 8);
}

TEST(Absences, ASettlementClosesAllOfItsEmployeesWithoutAJournal) {
  TestCompany company;
  AddAbsence(company, "A1", {{"ACUM_PAG", 3}});
  AddAbsence(company, "A2", {{"ACUM_PAG", 20}});
  AddAbsence(company, "A3", {{"ACUM_PAG", 3}, {"EMPLEADO", "E2"}});
  // This value marks the run as a settlement, in whatever case it is written. The process then
  // goes by the employee in lqe and not by a period.
  company.session.glo.VARIABLEALFA = "daca";
  company.session.lqe.EMPLEADO = "E1";
  company.session.pci.REVERSAR = "1";
  CAUSE(company.session);
  // Both absences of E1 end at 16, the one at 3 raised and the one at 20 lowered; that of E2 is
  // left alone.
  EXPECT_THAT(company.All<Ape>(Sql("ACUM_PAG = 16")), SizeIs(2));
  EXPECT_EQ(company.Only<Ape>(Sql("EMPLEADO = 'E2'")).ACUM_PAG, 3);
  EXPECT_THAT(company.Tags(), IsEmpty());
  EXPECT_EQ(company.log(), "");
}

// The setting is kept in a byte, so 256 is off and 257 is 1.
TEST(Absences, AreTracedWhenTheByteOfTheirDebugSettingIsNotZero) {
  for (const auto& [debug, traced] : {std::pair{"1", true}, {"256", false}, {"257", true}}) {
    SCOPED_TRACE(debug);
    TestCompany company;
    company.SetVariable("CAUSE:DEBUG", debug);
    ASSERT_TRUE(company.Close({"CAUSE"})) << company.log();
    if (traced) {
      // The log shows 1 for the setting 257 as well, since it prints the byte that was kept.
      EXPECT_THAT(company.log(), HasSubstr(" CAUSE:DEBUG 1 Glo:TipNmn N "));
    } else {
      EXPECT_THAT(company.log(), Not(HasSubstr("*CAUSE*")));
    }
  }
}

TEST(Absences, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  company.AddEmployee("E1");
  AddAbsenceType(company);
  // The null must come back as a null; a reversal that wrote 0 would leave the table different.
  AddAbsence(company, "A1", {{"ACUM_PAG", Null()}}, {8});
  AddAbsence(company, "A2", {{"ACUM_PAG", 20}});
  company.faults.CommitEachStatement();
  ExpectSafeUnderFaults(company, {"CAUSE"});
}

}  // namespace
}  // namespace kevo
