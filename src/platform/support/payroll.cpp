/*
 * Works out payroll amounts and looks up the rows behind them. The functions do not call one
 * another and keep no state: those that need data query the database they are given. A lookup that
 * finds no row gives a neutral answer, such as a factor of 1 or an empty text, except for the
 * salary, where the caller gets a status.
 */
#include "platform/support/payroll.h"

#include "platform/data/conditions.h"

namespace kevo {

std::vector<Text<255>> O_BUSCAGR(std::string_view grouping) {
  std::vector<Text<255>> items;
  grouping = Clip(grouping);
  if (grouping.starts_with('(') && grouping.ends_with(')')) {
    grouping = grouping.substr(1, grouping.size() - 2);
  }
  // The bound includes the size itself so that a trailing comma yields a last empty item: "A,"
  // gives "A" and "". An empty text or "()" gives no items.
  for (std::size_t at = 0; !grouping.empty() && at <= grouping.size();) {
    const std::size_t end = std::min(grouping.find(',', at), grouping.size());
    at = std::min(grouping.find_first_not_of(' ', at), end);
    items.emplace_back(grouping.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

// Day 0 of the next month stands for the last day of this one. In December the month passed is 13,
// so this relies on Date carrying the excess over.
int O_LASTDAY(Date date) { return Date(date.year(), date.month() + 1, 0).day(); }

Result<Hsl> O_CNSHSL(Database& db, const Emp& employee) {
  const Selection<Hsl> salaries = db.Select<Hsl>(
      Sql("SELECT * FROM HSL WHERE HSL.EMPLEADO = ? ORDER BY HSL.CNSHSL", employee.EMPLEADO));
  Result<Hsl> latest = salaries.failed() ? salaries.status() : Status::NotFound();
  for (const Hsl& salary : salaries) {
    if (salary.CNSHSL == employee.CNSHSL) return salary;
    // Rows come in CNSHSL order, so >= gives a tie on F_INI to the higher CNSHSL.
    if (salary.F_INI >= latest->F_INI) latest = salary;
  }
  return latest;
}

Decimal O_FACTOR(Database& db, std::string_view factor_code) {
  const Result<Fac> factor = db.Fetch<Fac>(factor_code);
  return factor ? factor->FACTOR : 1;
}

Decimal O_FCTHSL(Database& db, std::string_view employee, std::string_view code_b,
                 std::string_view code_a) {
  // The employee's own row is tried before the one with a blank employee. The key takes code_a
  // before code_b, the reverse of the parameters.
  for (const std::string_view whose : {employee, std::string_view()}) {
    if (const Result<Fhs> factor = db.Fetch<Fhs>(code_a, code_b, whose)) return factor->FACTOR;
  }
  return 1;
}

Decimal O_BASELQ(Database& db, const PayrollPeriod& period, std::string_view grouping,
                 std::string_view employee) {
  const Sql movements(
      "SELECT * FROM MLQ WHERE ? AND MLQ.EMPLEADO = ?"
      " AND MLQ.CONCEPTO IN (SELECT CONCEPTO FROM CAD WHERE AGRUPACION = ?)",
      InPeriod("MLQ", period), employee, grouping);
  Decimal base;
  for (const Mlq& movement : db.Select<Mlq>(movements)) {
    // Movements in state "1" or "5" do not count: values of 100, 50 and 30 with the 50 in state
    // "5" give 130.
    if (movement.ESTADO != "1" && movement.ESTADO != "5") base += movement.VALOR;
  }
  return base;
}

std::string VERTGE(Database& db, std::string_view table, std::string_view code,
                   std::string_view field) {
  return db.Fetch<Tge>(table, code, field)->VALOR.str();
}

std::string O_TRAEDST_DTX(Database& db, std::string_view company, std::string_view value,
                          std::string_view index) {
  if (const Result<Dts> shared = db.Fetch<Dts>(index, value)) return shared->DESCRIPCION.str();
  return db.Fetch<Dtx>(index, value, company)->DESCRIPCION.str();
}

Status O_GENCHQT(Database& db, const Lqe& settlement, const Fpf& form_of_payment, Decimal net) {
  Chqt transfer;
  transfer.TABLA = "LQE";
  transfer.CNSTABLA = settlement.CNS;
  // The earlier transfer goes before the net is looked at, so a settlement whose net has dropped
  // to 0 or less keeps none. The test uses the rounded net: 0.4 rounds to 0 and writes nothing.
  const Result<int> removed =
      db.Execute(Sql("DELETE FROM CHQT WHERE CHQT.TABLA = ? AND CHQT.CNSTABLA = ?", transfer.TABLA,
                     transfer.CNSTABLA));
  if (removed.failed() || net.Round() <= 0) return removed.status();

  transfer.TIPO_NOM = settlement.TIPO_NOM;
  transfer.CLASE_NOM = settlement.CLASE_NOM;
  transfer.paying_account() = form_of_payment.paying_account();
  transfer.EMPLEADO = settlement.EMPLEADO;
  transfer.CCOSTO = settlement.CCOSTO;
  transfer.FECHA = settlement.F_LIQUIDACION;
  transfer.VALOR = net.Round().ToDouble();
  return db.Insert(transfer);
}

}  // namespace kevo
