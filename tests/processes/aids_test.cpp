/*
 * Checks the closing CAUXI, which adds what movements paid to the ACUMULADO of an aid until it
 * reaches MONTO. A movement finds its aid through N_PRESTAMO, equal to N_AUXILIO, and its concept
 * through the aid's type, here EDU with 1220. AddAid sets up that chain, and PayInDollars adds a
 * currency to convert from. The tests cover the cap, the aids passed over, bad amounts, rounding
 * and reversal.
 */
#include "tests/support/properties.h"
#include "tests/support/server_database.h"

namespace kevo {
namespace {

// An aid of 1000 for E1, with one movement that pays it.
void AddAid(TestCompany& company, const Fields& fields, double paid) {
  company.AddEmployee("E1");
  company.Add<Axt>({{"AUXILIO", "EDU"}, {"CONCEPTO", "1220"}});
  Axe aid;
  aid.EMPLEADO = "E1";
  aid.N_AUXILIO = "X1";
  aid.AUXILIO = "EDU";
  aid.MONTO = 1000;
  company.Add(fields, aid);
  company.AddMovement("E1", "1220", paid, {{"N_PRESTAMO", "X1"}});
}

// One dollar is 12.345 pesos, so a payment of 10 accumulates as 123.45 before any rounding.
void PayInDollars(TestCompany& company) {
  company.SetConceptVariable("1220", "OtraMoneda", "1");
  company.SetConceptVariable("1220", "MND_PAGO", "USD");
  company.SetConceptVariable("1220", "MND_PATRON", "COP");
  company.Add<Mnd>({{"MONEDA", "USD"}, {"MONEDA_DESTINO", "COP"}, {"TASA", 12.345}});
}

// A payment of 300 on top of 900 stops at 1000. An aid with FORMAPAGO C goes by its payable
// instead: with CNSFCT set it counts as paid in full, though the movement pays just 300, and
// without it nothing is added. Passing an aid over is no failure: the closing succeeds and the
// journal holds one empty tag.
TEST(Aids, AccumulateWhatWasPaidUpToTheirAmount) {
  const struct {
    const char* name;
    Fields aid;
    double paid, after;
    const char* tag;
  } kCases[] = {
      // clang-format off
      // name                     aid                                        paid  after  journal
      {"an instalment",           {{"ACUMULADO", 0.1}, {"FORMAPAGO", "n"}},   0.2,   0.3, "AXE"},
      {"never beyond the amount", {{"ACUMULADO", 900}},                       300,  1000, "AXE"},
      {"no form of payment",      {{"FORMAPAGO", Null()}, {"CNSFCT", "F1"}},  300,   300, "AXE"},
      {"paid by a payable",       {{"FORMAPAGO", "C"}, {"CNSFCT", "F1"}},     300,  1000, "AXE"},
      {"awaiting its payable",    {{"FORMAPAGO", "C"}},                       300,     0, ""},
      {"a refund",                {{"ACUMULADO", 900}},                      -300,   900, ""},
      {"closed already",          {{"ACUMULADO", 1000}},                      300,  1000, ""},
      {"of an unknown type",      {{"AUXILIO", "OTRO"}},                      300,     0, ""},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    AddAid(company, c.aid, c.paid);
    ASSERT_TRUE(company.Close({"CAUXI"})) << company.log();
    // The comparison is exact, so 0.1 and 0.2 must give 0.3; a bare sum of doubles gives
    // 0.30000000000000004.
    EXPECT_EQ(company.Only<Axe>().ACUMULADO, c.after);
    EXPECT_THAT(company.Tags(), ElementsAre(c.tag));
  }
}

// SQLite sorts a text above every number, and the server a NaN, so a condition on the amounts in
// SQL would leave the aid out without a word.
TEST(Aids, FailOnAnAccumulatedAmountThatIsNoNumber) {
  for (const bool on_server : {false, true}) {
    SCOPED_TRACE(on_server ? "server" : "SQLite");
    // Declared before the company so that it is destroyed after it, and the server outlives the
    // connection handed over.
    const auto server = on_server ? std::make_unique<ServerDatabase>() : nullptr;
    TestCompany company{TestCompany::kCalendar, server ? server->Connect() : nullptr};
    AddAid(company, {}, 300);
    company.Execute(Sql("UPDATE AXE SET ACUMULADO = ?", on_server ? "NaN" : "abc"));
    EXPECT_FALSE(company.Close({"CAUXI"}));
    EXPECT_THAT(company.log(), HasSubstr("Valor no válido en ACUMULADO: "));
    // One unreadable amount keeps the whole period open.
    EXPECT_FALSE(company.period_closed());
  }
}

// Only an aid that may be open is read in full: what else one paid in full holds is not the
// closing's to judge.
TEST(Aids, LeaveOutThoseTheyCannotPayWhateverElseTheyHold) {
  const struct {
    const char* name;
    // The overlong number on X2 makes a full read fail, as the last case shows, so the first two
    // succeed just because X2 is ruled out by its amounts beforehand.
    Sql damage;
    bool satisfactory;
  } kCases[] = {
      {"paid in full", Sql("UPDATE AXE SET ACUMULADO = MONTO, N_AUXILIO = 'X2-DE-TRECE-C'"), true},
      {"of no amount", Sql("UPDATE AXE SET MONTO = 0, N_AUXILIO = 'X2-DE-TRECE-C'"), true},
      {"still open", Sql("UPDATE AXE SET N_AUXILIO = 'X2-DE-TRECE-C'"), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    AddAid(company, {}, 300);
    company.Add<Axe>({{"N_AUXILIO", "X2"}, {"EMPLEADO", "E1"}, {"AUXILIO", "EDU"}, {"MONTO", 50}});
    company.Execute(c.damage + Sql(" WHERE N_AUXILIO = 'X2'"));
    EXPECT_EQ(company.Close({"CAUXI"}), c.satisfactory) << company.log();
    // X1 is sound in every case, yet it gets its 300 only if the closing as a whole succeeds.
    EXPECT_EQ(company.Only<Axe>(Sql("N_AUXILIO = 'X1'")).ACUMULADO, c.satisfactory ? 300 : 0);
  }
}

// An empty Redondeo keeps 123.45 and D gives 120, whatever the payroll's own M would do. With
// OtraMoneda at 0 or either currency empty, the 10 goes in unconverted. EUR has no rate, so the
// closing fails rather than accumulate a wrong amount.
TEST(Aids, AreConvertedWithTheRoundingOfTheirOwnConcept) {
  const struct {
    const char *variable, *value;
    bool satisfactory;
    double after;
  } kCases[] = {
      {"Redondeo", "", true, 123.45}, {"Redondeo", "D", true, 120}, {"OtraMoneda", "0", true, 10},
      {"MND_PATRON", "", true, 10},   {"MND_PAGO", "", true, 10},   {"MND_PAGO", "EUR", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Concat(c.variable, " = ", c.value));
    TestCompany company;
    company.session.glo.TAB_C.REDONDEO = "M";
    AddAid(company, {}, 10);
    PayInDollars(company);
    // Has to follow PayInDollars, whose settings it overrides one at a time.
    company.SetConceptVariable("1220", c.variable, c.value);
    EXPECT_EQ(company.Close({"CAUXI"}), c.satisfactory) << company.log();
    EXPECT_EQ(company.Only<Axe>().ACUMULADO, c.after);
  }
}

TEST(Aids, AreUndoneExactlyWhateverFails) {
  TestCompany company;
  // The 123.45 would take 900 past the amount, so it is cut to 1000. The undo must bring back 900
  // itself, since subtracting the payment would give 876.55.
  AddAid(company, {{"ACUMULADO", 900}, {"FORMAPAGO", Null()}}, 10);
  // A second aid of E1, which a reversal must tell from the first by its number.
  company.Add<Axe>({{"EMPLEADO", "E1"},
                    {"N_AUXILIO", "X2"},
                    {"AUXILIO", "EDU"},
                    {"MONTO", 1000},
                    {"ACUMULADO", 50}});
  company.AddMovement("E1", "1220", 20, {{"N_PRESTAMO", "X2"}});
  PayInDollars(company);
  company.faults.CommitEachStatement();
  ExpectSafeUnderFaults(company, {"CAUXI"});
}

}  // namespace
}  // namespace kevo
