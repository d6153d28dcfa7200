/*
 * Tries the helpers that the payroll processes share: settings, number series, currency
 * conversion, lookups of factors and accounts, salary rows and transfers. Most tests add a few
 * rows to a company, call one helper and compare its answer. Where a helper can fail, the
 * database's count of failures or its last failure is checked too, since that is where the reason
 * is kept. One conversion test also runs against the server, because the two engines store
 * different impossible dates.
 */
#include "platform/support/currency.h"
#include "platform/support/ledger_link.h"
#include "platform/support/payroll.h"
#include "platform/support/series.h"
#include "platform/support/variables.h"
#include "tests/support/server_database.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

class SupportTest : public testing::Test {
 protected:
  TestCompany company;
  Database& db = company.db;
};

TEST_F(SupportTest, SettingsAreFoundCaseBlindOrCreatedWithTheirDefault) {
  company.SetVariable("CACUM:MOTOR", "INFORMIX");
  company.SetVariable("X:Debug", "256");
  Text<4> engine;
  // Starts as true, so that the false below can only come from the setting.
  bool debug = true;
  int slot = 0;
  // Each entry names the variable that receives its value, and the variable's type decides the
  // reading: INFORMIX is cut to the four characters of INFO, and 256 does not fit the byte of a
  // switch and leaves 0.
  ReadSettings(db, {{"Cacum:Motor", "Motor", kAlfanumerica, "MSSQL", engine},
                    {"X:Debug", "Traza", kNumerica, "1", debug},
                    {"X:Slot", "Casilla", kNumerica, "8", slot}});
  EXPECT_EQ(engine, "INFO");
  EXPECT_FALSE(debug);
  EXPECT_EQ(slot, 8);
  EXPECT_EQ(db.Fetch<Vsv>("X:Slot")->DESCRIPCION, "Casilla");
  // Reading a single setting does not create it, so the table stays at three rows: the two set
  // above and X:Slot.
  EXPECT_EQ(LEERVSV(db, "X:Other"), "");
  EXPECT_THAT(company.All<Vsv>(), SizeIs(3));

  company.SetConceptVariable("1001", "REDONDEO", "T");
  ConceptVariables variables(db);
  EXPECT_EQ(variables.VARCPTGEN("1001", "Redondeo"), "T");
  EXPECT_EQ(variables.VARCPTGEN("1002", "Redondeo"), "");
}

TEST_F(SupportTest, EachSeriesAdvancesOnItsOwn) {
  EXPECT_EQ(OGENCNS(db, "VUX")->CONSECUTIVO, 1);
  EXPECT_EQ(OGENCNS(db, "VUX")->CONSECUTIVO, 2);
  EXPECT_EQ(*OGENGCSS(db, "FCTP"), "FCTP00000001");
  // Vouchers are numbered within each month: December goes from 1 to 2, and January starts at 1
  // again.
  EXPECT_EQ(*OGENCBT(db, "01", "07", "202612"), "000000001");
  EXPECT_EQ(*OGENCBT(db, "01", "07", "202612"), "000000002");
  EXPECT_EQ(*OGENCBT(db, "01", "07", "202701"), "000000001");
  EXPECT_EQ(db.failures(), 0);
}

TEST_F(SupportTest, ConversionUsesTheRateInForceAndFailsWithoutOne) {
  // The later rate is stored first, so the date has to decide and not the order of the rows.
  for (const auto& [date, rate] : {std::pair{"2026-12-01", 4000.5}, {"2026-11-01", 3900.0}}) {
    company.Add<Mnd>(
        {{"MONEDA", "USD"}, {"MONEDA_DESTINO", "COP"}, {"FECHA", date}, {"TASA", rate}});
  }
  // 10.01 x 4000.5 = 40045.005, left unrounded here; with T below it is rounded to two decimals,
  // 40045.01.
  EXPECT_EQ(*O_MULTIPLEMND(db, 10.01, "usd", "COP", ""), 40'045.005);
  EXPECT_EQ(*O_MULTIPLEMND(db, 10.01, "USD", "COP", "T"), 40'045.01);
  // On 30 November the rate is still 3900, which gives 39780; M rounds that to thousands.
  EXPECT_EQ(*O_MULTIPLEMND(db, 10.2, "USD", "COP", "M", Date(2026, 11, 30)), 40'000);
  // No rate from COP to USD is stored, so the opposite one divides: 8001 / 4000.5 = 2.
  EXPECT_EQ(*O_MULTIPLEMND(db, 8001, "COP", "USD", ""), 2);
  EXPECT_EQ(db.failures(), 0);
  EXPECT_TRUE(O_MULTIPLEMND(db, 1, "EUR", "COP", "").failed());
  EXPECT_EQ(db.failures(), 1);
}

// Compared in SQL, the rate in force would give way to the one before it.
TEST_F(SupportTest, ConversionFailsOnARateBeyondTheRangeOfAmounts) {
  for (const auto& [date, rate] : {std::pair{"2026-11-01", 3900.0}, {"2026-12-01", 0.0}}) {
    company.Add<Mnd>(
        {{"MONEDA", "USD"}, {"MONEDA_DESTINO", "COP"}, {"FECHA", date}, {"TASA", rate}});
  }
  // The December rate of 0 is no rate, so November's stays in force.
  EXPECT_EQ(*O_MULTIPLEMND(db, 1, "USD", "COP", ""), 3900);
  // Both are negative and would be dropped by a condition in SQL as readily as the 0 was, but an
  // amount beyond the range has to be reported.
  for (const double rate : {-2e15, -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(rate);
    company.Execute(Sql("UPDATE MND SET TASA = ? WHERE FECHA = '2026-12-01'", rate));
    EXPECT_TRUE(O_MULTIPLEMND(db, 1, "USD", "COP", "").failed());
    EXPECT_THAT(db.last_failure().detail(), HasSubstr("Valor no válido en TASA: "));
  }
}

// A rate that is no rate, or one dated before the rate in force, is never in force, whatever else
// it holds. One that might be is read in full.
TEST_F(SupportTest, ConversionPassesOverRatesThatCannotBeInForce) {
  for (const bool on_server : {false, true}) {
    SCOPED_TRACE(on_server ? "server" : "SQLite");
    // Declared before the company, so that the server outlives the connection to it.
    const auto server = on_server ? std::make_unique<ServerDatabase>() : nullptr;
    TestCompany company{TestCompany::kCalendar, server ? server->Connect() : nullptr};
    // Each engine gets a day that it will store but that is no date. Both come after 1 November,
    // so the row would be in force if it had a rate.
    const char* no_day = on_server ? "infinity" : "2026-02-30";
    for (const auto& [date, rate] : {std::pair{"2026-11-01", 3900.0}, {"2026-10-01", 1.0}}) {
      company.Add<Mnd>(
          {{"MONEDA", "USD"}, {"MONEDA_DESTINO", "COP"}, {"FECHA", date}, {"TASA", rate}});
    }
    // This row is older than the rate in force, so its rate is never looked at.
    company.Execute(Sql("UPDATE MND SET TASA = ? WHERE FECHA = '2026-10-01'",
                        -std::numeric_limits<double>::infinity()));
    company.Execute(
        Sql("INSERT INTO MND (MONEDA, MONEDA_DESTINO, FECHA, TASA)"
            " VALUES ('USD', 'COP', ?, 0)",
            no_day));
    EXPECT_EQ(*O_MULTIPLEMND(company.db, 1, "USD", "COP", ""), 3900);
    EXPECT_EQ(company.db.failures(), 0);

    // With a rate above 0 the row might be the one in force, so its date is read and the
    // conversion fails.
    company.Execute(Sql("UPDATE MND SET TASA = 5 WHERE TASA = 0"));
    EXPECT_TRUE(O_MULTIPLEMND(company.db, 1, "USD", "COP", "").failed());
    EXPECT_THAT(company.db.last_failure().detail(), HasSubstr("Valor no válido en FECHA: "));
  }
}

TEST_F(SupportTest, LookupsAreNeutralUntilTheirTablesSayOtherwise) {
  company.Add<Fac>({{"COD_FACTOR", "MEDIO"}, {"FACTOR", 0.5}});
  company.Add<Fhs>({{"COD_A", "A"}, {"COD_B", "B"}, {"FACTOR", 0.75}});
  company.Add<Cps>({{"CUENTA", "51"}, {"DATO", "CC2"}, {"CUENTA_NUEVA", "52"}});
  company.Add<Ter>({{"CODIGO", "EPS"}, {"IDTERCERO", "900"}});
  LedgerLink ledger(db);
  EXPECT_EQ(O_FACTOR(db, "MEDIO"), 0.5);
  // 1 is the neutral factor: multiplying by it leaves an amount unchanged.
  EXPECT_EQ(O_FACTOR(db, ""), 1);
  // The pair is given as B and then A although the row holds COD_A A and COD_B B; the other order
  // finds nothing and gives 1.
  EXPECT_EQ(O_FCTHSL(db, "E1", "B", "A"), 0.75);
  EXPECT_EQ(O_FCTHSL(db, "E1", "A", "B"), 1);
  EXPECT_EQ(ledger.O_VERCPSRT({"1001", "51", "CC2", false, "MLQ"}), "52");
  // The replacement holds only for CC2; with CC1 the account stays as it was given.
  EXPECT_EQ(ledger.O_VERCPSRT({"1001", "51", "CC1", false, "MLQ"}), "51");
  EXPECT_EQ(ledger.O_BUSCARTERCERO("EPS", "S"), "900");
  EXPECT_EQ(ledger.O_BUSCARTERCERO("800", ""), "800");
  // Empty items are kept, even the one after the last comma, so that the position of each item
  // still counts.
  EXPECT_THAT(O_BUSCAGR("(A, B,,C,)"), ElementsAre("A", "B", "", "C", ""));
  EXPECT_EQ(O_LASTDAY(Date(2028, 2, 3)), 29);
}

TEST_F(SupportTest, TheSalaryRowIsTheEmployeesOwnOrElseTheLatest) {
  Emp employee = company.AddEmployee("E1");
  EXPECT_FALSE(O_CNSHSL(db, employee));
  // The newer salary is stored first, so "latest" must mean the starting date and not the row
  // number.
  company.Add<Hsl>({{"EMPLEADO", "E1"}, {"F_INI", "2026-01-01"}, {"SALARIO", 200}});
  company.Add<Hsl>({{"EMPLEADO", "E1"}, {"F_INI", "2025-01-01"}, {"SALARIO", 100}});
  EXPECT_EQ(O_CNSHSL(db, employee)->SALARIO, 200);
  // Row 2 is the older salary, but the employee names it, and that comes before the date.
  employee.CNSHSL = 2;
  EXPECT_EQ(O_CNSHSL(db, employee)->SALARIO, 100);
}

TEST_F(SupportTest, ASettlementHasOneTransferOutsideEveryPeriod) {
  const Lqe settlement = company.Add<Lqe>({{"EMPLEADO", "E1"}});
  // The second transfer takes the place of the first, and 1000.5 is rounded to 1001.
  for (const double net : {5.0, 1000.5}) EXPECT_TRUE(O_GENCHQT(db, settlement, {}, net).ok());
  EXPECT_EQ(company.Only<Chqt>(Sql("PERIODO = ?", "")).VALOR, 1001);
}

}  // namespace
}  // namespace kevo
