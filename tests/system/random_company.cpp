/*
 * Builds a sample company from a seed and varies its settings, codes and rows by dice. The
 * constructor sets the sample's movements aside in usual_movements_, and SettleNextPeriod draws
 * each new period's movements from them, then retires employees and pays the net amounts. The
 * choices come from one sequence of throws, so adding, dropping or moving a throw changes what the
 * same seed gives from there on.
 */
#include "tests/system/random_company.h"

#include <algorithm>

#include "host/sample/sample.h"
#include "tests/system/net_pay.h"

namespace kevo {
namespace {

constexpr std::string_view kSalary = "1001";

// Looks at the second character: "1001" is regular and "1302" is not.
bool IsRegular(const Mlq& movement) { return movement.CONCEPTO.str()[1] == '0'; }

}  // namespace

RandomCompany::RandomCompany(int seed) : TestCompany(kEmpty), dice(seed) {
  EXPECT_TRUE(WriteSampleCompany(db, dice.Between(1, 24)).ok());
  ChooseSettings();
  Add<Cad>({{"AGRUPACION", "CESANTIAS"}, {"CONCEPTO", "1302"}});
  GiveOddCodes();
  for (const auto& [table, assignments] : kStartingStates) Vary(table, assignments, 3);
  // Copied after the renaming, so that the movements carry the odd codes, and before the table is
  // emptied.
  usual_movements_ = All<Mlq>();
  for (const char* table : {"MLQ", "CPR"}) Run(Concat("DELETE FROM ", table));
}

void RandomCompany::ChooseSettings() {
  for (const auto& [name, values] : kSettingValues) {
    if (!dice.OneIn(4)) SetVariable(name, dice.Pick(values));
  }
  // One throw serves all the switches, so they are on or off together.
  const bool traced = dice.OneIn(3);
  for (const std::string_view name : kTraceSwitches) SetVariable(name, traced ? "1" : "0");
}

// Codes as wide as their columns, which is wider than some of the columns that they are copied to.
void RandomCompany::GiveOddCodes() {
  for (const Emp& employee : All<Emp>()) {
    const auto end = dice.Pick<std::string_view>({"", "'", "-Ñ\"%_?", "-áéíóú'ñÁÉÍÓÚ"});
    Rename("EMPLEADO", employee.EMPLEADO, Concat(employee.EMPLEADO, end));
  }
  for (const Msp& loan : All<Msp>()) {
    if (dice.OneIn(2)) Rename("N_PRESTAMO", loan.N_PRESTAMO, Concat(loan.N_PRESTAMO, "'ñ-é"));
  }
}

void RandomCompany::Rename(std::string_view column, std::string_view code,
                           std::string_view odd_code) {
  // The code changes in every table that has the column, which keeps the rows that refer to it
  // joined. It is passed as a parameter because it may hold quotes.
  for (const Table* table : AllTables()) {
    if (table->Find(column) == nullptr) continue;
    Run(Concat("UPDATE ", table->name, " SET ", column, " = ? WHERE ", column, " = ?"),
        {odd_code, code});
  }
}

void RandomCompany::SettleNextPeriod() {
  OpenNextPeriod();
  for (const auto& [table, assignments] : kChangesBetweenPeriods) Vary(table, assignments, 4);
  AddMovements();
  for (const Emp& employee : All<Emp>(Sql("ESTADO = ''"))) {
    if (dice.OneIn(7)) Retire(employee);
  }
  // Payments come after the movements have been varied, since they are summed from them.
  PayNetAmounts(*this);
  if (dice.OneIn(2)) TurnBlanksToNulls();
}

// The periods follow one another regardless of the months, and some span two.
void RandomCompany::OpenNextPeriod() {
  const Date first = next_day_;
  // next_day_ is the first day after this period: from 1 December, a throw of 15 makes it the 16th
  // and the period ends on the 15th.
  next_day_ = first + dice.Between(10, 25);
  const auto kind = dice.Pick<std::string_view>({"", "", "", "N", "V", "F", "D", "I"});
  OpenPeriod(Digits(++periods_, 2), first, next_day_ - 1, {{"TIPOPERIODO", kind}});
}

void RandomCompany::AddMovements() {
  for (Mlq movement : usual_movements_) {
    const bool salary = movement.CONCEPTO == kSalary;
    // The comparison turns the odds round: a regular movement stays one time in six, any other
    // five times in six. The salary always stays, and costs no throw.
    if (!salary && dice.OneIn(6) != IsRegular(movement)) continue;
    movement.period() = session.glo.period();
    movement.CNSMLQ = movement.NROINTERNO = 0;
    if (salary) AddTo(movement.VALOR, 20'000'000);  // Keeps the net pay positive.
    Add<Mlq>({}, movement);
    if (dice.OneIn(10)) Add<Mlq>({}, movement);
  }
  // Only this period's movements change, and the salary is spared so that it still outweighs the
  // deductions.
  Vary("MLQ", kOddMovements, 5,
       Concat("CONCEPTO <> '", kSalary, "' AND PERIODO = '", session.glo.PRD, "'"));
}

void RandomCompany::Retire(const Emp& employee) {
  const Cpr& period = session.cpr;
  // A period lasts at least 10 days, so adding up to 9 keeps the day within it.
  const Date day = period.F_INI + dice.Between(0, 9);
  Execute(
      Sql("UPDATE EMP SET ESTADO = 'R', F_RETIRO = ? WHERE EMPLEADO = ?", day, employee.EMPLEADO));
  if (dice.OneIn(4)) return;
  const Lqe settlement = Add<Lqe>({{"EMPLEADO", employee.EMPLEADO},
                                   {"TIPO_NOM", period.TIPO_NOM},
                                   {"CLASE_NOM", period.CLASE_NOM},
                                   {"NROCONTRATO", employee.NROCONTRATO},
                                   {"F_RETIRO", day},
                                   {"F_LIQUIDACION", day},
                                   {"PER_PRO_ACUM", Concat(period.ANO, period.MES, period.PERIODO)},
                                   {"ESTADO", "1"}});
  PaySeverance(settlement);
}

// Both the severance closing and the vacation closing may write last year's row.
void RandomCompany::PaySeverance(const Lqe& settlement) {
  // OR IGNORE keeps a row that is already there under the same key.
  Execute(Sql(
      "INSERT OR IGNORE INTO CES (EMPLEADO, F_LIQ, TIPO, ESTADO) VALUES (?, '2025-12-31', 'C', ?)",
      settlement.EMPLEADO, dice.OneIn(3) ? "3" : "2"));
  for (const char* concept_code : {"1300", "1301", "1302", "1303"}) {
    if (dice.OneIn(3)) continue;
    // Amounts run from -10.00 to 99.99, so a concept can also be negative.
    Add<Lqd>({{"CNS_LQE", settlement.CNS},
              {"EMPLEADO", settlement.EMPLEADO},
              {"F_RETIRO", settlement.F_RETIRO},
              {"CONCEPTO", concept_code},
              {"VALOR", dice.Between(-1000, 9999) / 100.0}});
  }
}

void RandomCompany::Damage() {
  for (int times = 0; times < 2; ++times) {
    const auto [table, assignments] = dice.Pick(kDamage);
    // Movements of earlier periods stay as they are, because those periods were closed with them.
    Vary(table, assignments, 2, table == "MLQ" ? Concat("PERIODO = '", session.glo.PRD, "'") : "1");
  }
}

void RandomCompany::Vary(std::string_view table, const std::vector<std::string_view>& assignments,
                         int one_in, std::string_view where) {
  // The order makes the throws fall on the same rows for the same seed. The list is complete
  // before the first update, so changes cannot disturb it.
  for (const auto& row :
       Run(Concat("SELECT rowid FROM ", table, " WHERE ", where, " ORDER BY 1"))) {
    if (!dice.OneIn(one_in)) continue;
    // OR IGNORE leaves a row as it was when the change would clash with a unique key.
    Run(Concat("UPDATE OR IGNORE ", table, " SET ", dice.Pick(assignments),
               " WHERE rowid = ", row));
  }
}

// As another program would leave them. A key cannot be NULL, and the journal is ours alone.
void RandomCompany::TurnBlanksToNulls() {
  for (const Table* table : AllTables()) {
    if (table == &Pcid::table() || db.CountRows(*table) == 0) continue;
    for (const Column& column : table->columns) {
      // One throw decides for a whole column, so all its blanks or zeros become NULL together.
      if (std::ranges::count(table->key, column.position) > 0 || !dice.OneIn(4)) continue;
      Run(Concat("UPDATE ", table->name, " SET ", column.name, " = NULL WHERE ", column.name,
                 column.type == Column::kText ? " = ''" : " = 0"));
    }
  }
}

std::vector<std::string> RandomCompany::Run(const std::string& statement,
                                            std::vector<Cell> values) {
  Reply reply;
  // Runs on the driver beneath the injected faults, so preparing the company neither meets one nor
  // depends on one.
  const Status status = faults.real().Run({statement, values}, reply);
  EXPECT_TRUE(status.ok()) << statement << ": " << status.detail();
  return reply.Texts();
}

}  // namespace kevo
