/*
 * Closes the process CEMBA, which adds a period's deductions to the accumulated amount of each
 * garnishment and marks it C once its maximum is reached. AddGarnishment stores a garnishment and
 * the movements that pay it, tied together by the garnishment's number. The tests then check the
 * amounts, the journal entry, the steps shown on screen and what happens when a value or a
 * statement is bad.
 */
#include <limits>

#include "tests/support/properties.h"
#include "tests/support/server_database.h"

namespace kevo {
namespace {

// A garnishment of E1, and a movement of the period for each amount deducted.
void AddGarnishment(TestCompany& company, const Fields& fields, const std::vector<double>& deducted,
                    std::string_view employee = "E1") {
  Ebe garnishment;
  garnishment.EMPLEADO = employee;
  garnishment.EMBARGO = "CIV";
  garnishment.CONCEPTO = "2100";
  // The number is known only once the row is stored, and each movement carries it in N_PRESTAMO,
  // so the garnishment must be added first.
  const int number = company.Add(fields, garnishment).CNSEBE;
  for (const double value : deducted) {
    company.AddMovement(employee, "2100", value, {{"N_PRESTAMO", number}});
  }
}

TEST(Garnishments, AccumulateUntilTheirMaximum) {
  // In doubles 0.70 + 0.10 comes to slightly less than 0.80, so a plain comparison would leave
  // "reaches it to the cent" open. The refund case nets 20 - 50 = -30 and leaves the 100 as it
  // was.
  const struct {
    const char* name;
    double maximum, before;
    std::vector<double> deducted;
    double after;
    const char *state, *tag;
  } kCases[] = {
      // clang-format off
      // name                    maximum  before  deducted      after  state  journal
      {"below the maximum",         1000,    100, {200},          300,    "",  "EBE"},
      {"reaches it to the cent",    0.80,   0.70, {0.10},        0.80,   "C",  "EBE"},
      {"a cent short",              0.81,   0.50, {0.10, 0.20},  0.80,    "",  "EBE"},
      {"passes it uncapped",        1000,    900, {250},         1150,   "C",  "EBE"},
      {"a refund changes nothing",  1000,    100, {20, -50},      100,    "",  ""},
      {"no maximum, no closing",       0,    100, {200},          100,    "",  ""},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    company.AddEmployee("E1");
    AddGarnishment(company, {{"SLD_MXM", c.maximum}, {"VLR_ACUM", c.before}}, c.deducted);
    ASSERT_TRUE(company.Close({"CEMBA"})) << company.log();
    // An exact comparison of doubles: the stored sum has to be the very 0.80 of the table, with no
    // trace of the additions.
    EXPECT_EQ(company.Only<Ebe>().VLR_ACUM, c.after);
    EXPECT_EQ(company.Only<Ebe>().ESTADO, c.state);
    // Exactly one tag is expected, also where two deductions make up the sum.
    EXPECT_THAT(company.Tags(), ElementsAre(c.tag));
  }
}

// Compared in SQL, a maximum below every amount would leave the garnishment out without a word.
TEST(Garnishments, FailOnAMaximumBeyondTheRangeOfAmounts) {
  for (const bool on_server : {false, true}) {
    for (const double maximum : {-2e15, -std::numeric_limits<double>::infinity()}) {
      SCOPED_TRACE(Concat(on_server ? "server " : "SQLite ", maximum));
      // Declared before the company so that it is destroyed after it, and the connection never
      // outlives its server.
      const auto server = on_server ? std::make_unique<ServerDatabase>() : nullptr;
      TestCompany company{TestCompany::kCalendar, server ? server->Connect() : nullptr};
      company.AddEmployee("E1");
      AddGarnishment(company, {{"SLD_MXM", 1000}}, {200});
      // The garnishment is stored with an ordinary maximum, and the value out of range is then
      // written by SQL.
      company.Execute(Sql("UPDATE EBE SET SLD_MXM = ?", maximum));
      EXPECT_FALSE(company.Close({"CEMBA"}));
      EXPECT_THAT(company.log(), HasSubstr("Valor no válido en SLD_MXM: "));
      EXPECT_FALSE(company.period_closed());
    }
  }
}

// Only a garnishment with a maximum is read in full.
TEST(Garnishments, LeaveOutThoseWithoutAMaximumWhateverElseTheyHold) {
  for (const double maximum : {0.0, 500.0}) {
    SCOPED_TRACE(maximum);
    TestCompany company;
    company.AddEmployee("E1");
    AddGarnishment(company, {{"SLD_MXM", 1000}}, {200});
    AddGarnishment(company, {{"SLD_MXM", maximum}, {"CONCEPTO", "2101"}}, {});
    // A value that the full read refuses. With a maximum of 500 it makes the closing fail; with 0
    // the same row does no harm.
    company.Execute(Sql("UPDATE EBE SET EMBARGO = 'FAMILIA' WHERE CONCEPTO = '2101'"));
    EXPECT_EQ(company.Close({"CEMBA"}), maximum == 0) << company.log();
  }
}

TEST(Garnishments, CountOnlyTheirOwnAppliedMovementsAndJournalWhatTheyWere) {
  TestCompany company;
  company.session.zul.ID_WEB = 77;
  company.AddEmployee("E1");
  company.AddEmployee("E2", {{"CLASE_NOM", "X"}});
  // The amounts are powers of two, so the sum tells which movements were counted. The journalled 3
  // is 1 + 2, the second having a null state; 4 has state 1, 8 another period, 16 another concept,
  // 32 another number and 64 another employee.
  AddGarnishment(company, {{"SLD_MXM", 1000}, {"VLR_ACUM", 5}}, {1});
  AddGarnishment(company, {{"SLD_MXM", 1000}}, {64}, "E2");
  company.AddMovement("E1", "2100", 2, {{"N_PRESTAMO", 1}, {"ESTADO", Null()}});
  company.AddMovement("E1", "2100", 4, {{"N_PRESTAMO", 1}, {"ESTADO", "1"}});
  company.AddMovement("E1", "2100", 8, {{"N_PRESTAMO", 1}, {"PERIODO", "02"}});
  company.AddMovement("E1", "2101", 16, {{"N_PRESTAMO", 1}});
  company.AddMovement("E1", "2100", 32, {{"N_PRESTAMO", 2}});
  ASSERT_TRUE(company.Close({"CEMBA"}));

  // There is one entry in all, so E2, whose payroll class is X, left none. ACUM_PAG holds the 5
  // from before the closing, not the new total of 8.
  const Pcid entry = company.Only<Pcid>();
  EXPECT_EQ(Concat(entry.PROCESO, " ", entry.EMPLEADO, " ", entry.CNSDEMODULO, " ", entry.ACUM_PAG,
                   " ", entry.VALOR, " ", entry.MONTO_T, " ", entry.USUARIO, " ", entry.CNSQWEB),
            "CEMBA E1 1 5 3 1000 ANA 77");
  EXPECT_EQ(entry.CNSPCID, "2026121603600002");
  EXPECT_THAT(company.screen.steps, ElementsAre("500  Embargo CIV"));
}

TEST(Garnishments, AnIndividualPeriodVisitsOnlyTheEmployeesItPaid) {
  TestCompany company;
  company.Execute(Sql("UPDATE CPR SET TIPOPERIODO = 'I'"));
  for (const char* employee : {"E1", "E2"}) company.AddEmployee(employee);
  // E1 has a movement in the period and E2 has none, and the different names show on screen which
  // garnishment was visited.
  AddGarnishment(company, {{"SLD_MXM", 9}, {"EMBARGO", "PAID"}}, {1});
  AddGarnishment(company, {{"SLD_MXM", 9}}, {}, "E2");
  ASSERT_TRUE(company.Close({"CEMBA"}));
  EXPECT_THAT(company.screen.steps, ElementsAre("500  Embargo PAID"));
}

TEST(Garnishments, AFailedWriteIsLoggedAndTheOthersGoOn) {
  TestCompany company;
  company.AddEmployee("E1");
  AddGarnishment(company, {{"SLD_MXM", 1}}, {1});
  AddGarnishment(company, {{"SLD_MXM", 9}}, {2});
  // The fault hits only an update that also writes the state. The first garnishment reaches its
  // maximum of 1 and needs it; the second stands at 2 of 9 and is saved without it.
  company.faults.FailStatements("ESTADO = ? WHERE CNSEBE");
  EXPECT_FALSE(company.Close({"CEMBA"}));
  EXPECT_THAT(company.log(), HasSubstr("ERRORError de la base de datos EBE 3\n"));
  EXPECT_EQ(company.All<Ebe>()[1].VLR_ACUM, 2);
}

TEST(Garnishments, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  company.AddEmployee("E1");
  AddGarnishment(company, {{"SLD_MXM", 10}, {"VLR_ACUM", Null()}, {"ESTADO", Null()}}, {10});
  // The old 0.1 must be given back from what was kept: in doubles 0.3 - 0.2 is not exactly 0.1.
  AddGarnishment(company, {{"SLD_MXM", 10}, {"VLR_ACUM", 0.1}}, {0.2});
  ExpectSafeUnderFaults(company, {"CEMBA"});
}

}  // namespace
}  // namespace kevo
