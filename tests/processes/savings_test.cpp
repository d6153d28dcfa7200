/*
 * Runs the CHORR closing over savings (Ahe) and checks the balance, state and dates it leaves, or
 * that the saving is gone. AddSaving and Settle build default rows whose fields a case can
 * override, and movements reach a saving through N_PRESTAMO, which holds its number. A saving is
 * either updated (tag PUTAHE) or, when a settlement has paid it out after the employment ended,
 * deleted (tag BORRAAHE). The last tests reverse the closing, also after the data has changed in
 * between.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

// A saving of 100 numbered like its employee. SAV contributes to it and DEV returns it.
void AddSaving(TestCompany& company, std::string_view employee, const Fields& fields = {}) {
  // The class row is shared by the savings, so only the first call adds it.
  if (company.All<Che>().empty()) company.Add<Che>({{"CLASE_AHE", "VOL"}, {"CPTO_DEV", "DEV"}});
  Ahe saving;
  // The number follows the employee unless the fields replace it, which a second saving of one
  // employee needs.
  saving.EMPLEADO = saving.N_AHORRO = employee;
  saving.CLASE_AHE = "VOL";
  saving.CPTO = "SAV";
  saving.ESTADO = "A";
  saving.F_INICIO = saving.F_ACTUALIZA = Date(2026, 1, 1);
  saving.ACUMULADO = 100;
  company.Add(fields, saving);
}

// A closed settlement of 30 November, with a line that pays the employee's saving out.
void Settle(TestCompany& company, std::string_view employee, const Fields& header = {},
            const Fields& line = {}) {
  Lqe settlement;
  Lqd payment;
  settlement.EMPLEADO = payment.EMPLEADO = payment.N_PRESTAMO = employee;
  settlement.F_RETIRO = payment.F_RETIRO = Date(2026, 11, 30);
  settlement.ESTADO = "2";
  // The header is stored first because the line needs the CNS of the stored row to point to it.
  payment.CNS_LQE = company.Add(header, settlement).CNS;
  company.Add(line, payment);
}

const Fields kRetired = {{"ESTADO", "R"}, {"F_RETIRO", "2026-11-30"}};

// The devolution of 40 counts only for a saving in state "D": 100 - 40 + 10 gives 70, and the
// saving starts afresh as "A" on 16 December, the day after the period. A closing of kind "V"
// takes the contribution but not the devolution, hence 110 and still "D". With aheDerivado it is
// the reverse: 60, and the date of the latest update does not move.
TEST(Savings, TakeThePeriodsDevolutionAndContribution) {
  const struct {
    const char* name;
    Fields saving;
    double contributed;
    const char *variable, *value, *kind;
    const char* after;  // Balance, state, start and latest update.
  } kCases[] = {
      // clang-format off
      {"contribution",     {},                     0.1, "",            "",  "N", "100.1 A 01.01.2026 16.12.2026"},
      {"single one",       {{"TP_CUOTA", "E"}},    10,  "",            "",  "N", "110 S 01.01.2026 16.12.2026"},
      {"both",             {{"ESTADO", "D"}},      10,  "",            "",  "N", "70 A 16.12.2026 16.12.2026"},
      {"reported values",  {{"ESTADO", "D"}},      10,  "",            "",  "V", "110 D 01.01.2026 16.12.2026"},
      {"derived",          {{"ESTADO", "D"}},      10,  "aheDerivado", "s", "N", "60 A 16.12.2026 01.01.2026"},
      {"negative",         {},                     -10, "ProcNeg",     "N", "N", "100 A 01.01.2026 01.01.2026"},
      {"negative allowed", {},                     -10, "ProcNeg",     "S", "N", "90 A 01.01.2026 16.12.2026"},
      {"from a grouping",  {},                     10,  "AheAgrEq",    "G", "N", "107 A 01.01.2026 16.12.2026"},
      {"unknown class",    {{"CLASE_AHE", "X"}},   10,  "",            "",  "N", "100 A 01.01.2026 01.01.2026"},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    company.AddEmployee("E1");
    AddSaving(company, "E1", c.saving);
    company.SetConceptVariable("SAV", c.variable, c.value);
    // With AheAgrEq set to G, the contribution comes from the grouping's concept 1001, so 7 is
    // added instead of the 10 under SAV.
    company.Add<Cad>({{"AGRUPACION", "G"}, {"CONCEPTO", "1001"}});
    company.AddMovement("E1", "1001", 7);
    company.AddMovement("E1", "SAV", c.contributed, {{"N_PRESTAMO", "E1"}});
    // A movement in state "5" must not count: had it been taken, each balance would be 500 higher.
    company.AddMovement("E1", "SAV", 500, {{"N_PRESTAMO", "E1"}, {"ESTADO", "5"}});
    company.AddMovement("E1", "DEV", 40, {{"N_PRESTAMO", "E1"}});
    ASSERT_TRUE(company.CloseOnScreen({"CHORR"}, c.kind)) << company.log();
    const Ahe saving = company.Only<Ahe>();
    EXPECT_EQ(
        Concat(saving.ACUMULADO, " ", saving.ESTADO, " ", saving.F_INICIO, " ", saving.F_ACTUALIZA),
        c.after);
  }
}

// Deleting needs a closed settlement of the employee's retirement date, with a line of that same
// date that names this saving. The employee must also be retired or have been hired again after
// that date. Each false row breaks one of these conditions.
TEST(Savings, OfAFormerEmploymentAreDeletedOncePaidOut) {
  const struct {
    const char* name;
    Fields employee, settlement, line;
    bool deleted;
  } kCases[] = {
      {"retired", kRetired, {}, {}, true},
      {"hired again", {{"F_RETIRO", "2026-11-30"}, {"F_ANTIGUEDAD", "2026-12-01"}}, {}, {}, true},
      {"of this employment", {{"F_RETIRO", "2026-11-30"}}, {}, {}, false},
      {"settlement still open", kRetired, {{"ESTADO", "1"}}, {}, false},
      {"a later retirement", {{"ESTADO", "R"}, {"F_RETIRO", "2026-12-10"}}, {}, {}, false},
      {"another saving paid", kRetired, {}, {{"N_PRESTAMO", "X"}}, false},
      {"line of another date", kRetired, {}, {{"F_RETIRO", "2024-11-30"}}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    company.AddEmployee("E1", c.employee);
    AddSaving(company, "E1");
    Settle(company, "E1", c.settlement, c.line);
    // This contribution gives the kept savings their PUTAHE tag. A deleted saving leaves BORRAAHE
    // alone, so nothing is added to it first.
    company.AddMovement("E1", "SAV", 10, {{"N_PRESTAMO", "E1"}});
    ASSERT_TRUE(company.Close({"CHORR"})) << company.log();
    EXPECT_EQ(company.All<Ahe>().empty(), c.deleted);
    EXPECT_THAT(company.Tags(), ElementsAre(c.deleted ? "BORRAAHE" : "PUTAHE"));
  }
}

TEST(Savings, AreGivenBackEvenIfTheirConceptWasCorrectedSince) {
  TestCompany company;
  company.AddEmployee("E1");
  AddSaving(company, "E1");
  company.AddMovement("E1", "SAV", 10, {{"N_PRESTAMO", "E1"}});
  ASSERT_TRUE(company.Close({"CHORR"}));
  // The reversal must find the saving without its concept. It takes the 10 back, from 110 to 100,
  // and leaves the corrected CPTO as it is.
  company.Execute(Sql("UPDATE AHE SET CPTO = 'NEW'"));
  ASSERT_TRUE(company.Reverse({"CHORR"}));
  EXPECT_EQ(company.Only<Ahe>().ACUMULADO, 100);
  EXPECT_EQ(company.Only<Ahe>().CPTO, "NEW");
}

TEST(Savings, AreNotPutBackOverOneThatTookTheirNumberSince) {
  TestCompany company;
  company.AddEmployee("E1", kRetired);
  AddSaving(company, "E1");
  Settle(company, "E1");
  ASSERT_TRUE(company.Close({"CHORR"}));
  // The deleted saving's number now belongs to E2, so putting E1's row back would clash. The
  // reversal fails as a whole and keeps its journal entry.
  AddSaving(company, "E2", {{"N_AHORRO", "E1"}});
  EXPECT_FALSE(company.Reverse({"CHORR"}));
  EXPECT_EQ(company.Only<Ahe>().EMPLEADO, "E2");
  EXPECT_THAT(company.Tags(), ElementsAre("BORRAAHE"));
}

TEST(Savings, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  company.AddEmployee("E1");
  AddSaving(company, "E1", {{"ESTADO", "D"}, {"F_ACTUALIZA", Null()}});
  company.AddMovement("E1", "SAV", 10, {{"N_PRESTAMO", "E1"}});
  company.AddMovement("E1", "DEV", 40, {{"N_PRESTAMO", "E1"}});
  // A second saving of E1, which a reversal must tell from the first by its number.
  AddSaving(company, "E1",
            {{"N_AHORRO", "E1B"},
             {"F_INICIO", "2026-03-01"},
             {"VR_CUOTA", 7},
             {"ACUMULADO", 50},
             {"F_ACTUALIZA", "2026-11-15"}});
  company.AddMovement("E1", "SAV", 7, {{"N_PRESTAMO", "E1B"}});
  company.AddEmployee("E2", kRetired);
  // This saving is deleted by the closing, so the undo has to rebuild the whole row. Filling the
  // less common fields, and leaving F_ACTUALIZA null, makes a column missing from the journal show
  // up.
  AddSaving(company, "E2",
            {{"TP_CUOTA", "E"},
             {"TP_CPTO", "V"},
             {"VR_CUOTA", 5},
             {"CPTO_ASOC", "1001"},
             {"PORCENT", 2.5},
             {"F_ACTUALIZA", Null()},
             {"NROCONTRATO", "C2"}});
  Settle(company, "E2");
  ExpectSafeUnderFaults(company, {"CHORR"});
}

}  // namespace
}  // namespace kevo
