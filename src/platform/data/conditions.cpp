/*
 * Builds pieces of SQL whose placeholders take names, values or whole conditions, so that one
 * condition can stand inside another, as InPayroll does at the head of InPeriod.
 */
#include "platform/data/conditions.h"

#include "platform/runtime/decimal.h"

namespace kevo {

Sql InPayroll(SqlText<0> table, const PayrollPeriod& period) {
  const Sql name(table);
  return Sql("?.TIPO_NOM = ? AND ?.CLASE_NOM = ?", name, period.TIPO_NOM, name, period.CLASE_NOM);
}

Sql InPeriod(SqlText<0> table, const PayrollPeriod& period) {
  const Sql name(table);
  return Sql("? AND ?.ANO = ? AND ?.MES = ? AND ?.PERIODO = ?", InPayroll(table, period), name,
             period.ANO, name, period.MES, name, period.PERIODO);
}

Sql OrNull(SqlText<0> column, const Sql& comparison) {
  const Sql name(column);
  return Sql("(? ? OR ? IS NULL)", name, comparison, name);
}

// For INE.ESTADO this reads (INE.ESTADO = ' ' OR INE.ESTADO IS NULL).
Sql IsBlank(SqlText<0> column) { return OrNull(column, Sql("= ?", " ")); }

Sql NoAmount(SqlText<0> column) {
  // For a NULL, BETWEEN is unknown and NOT leaves it unknown, so the row is not taken.
  return Sql("NOT (? BETWEEN ? AND ?)", Sql(column), -Decimal::kGreatestAmount,
             Decimal::kGreatestAmount);
}

Sql ParameterRows(const Table& table) {
  const Identifier name = Identifier::From(table.name).value();
  return Sql("SELECT * FROM ? ORDER BY ?.ID", name, name);
}

}  // namespace kevo
