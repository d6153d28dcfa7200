#pragma once

// Conditions and statements that many procedures share.

#include "platform/data/sql.h"
#include "platform/data/tables.h"

namespace kevo {

// The row of `table` belongs to the payroll: TIPO_NOM and CLASE_NOM.
Sql InPayroll(SqlText<0> table, const PayrollPeriod& period);

// The row of `table` belongs to the payroll and to its ANO, MES and PERIODO.
Sql InPeriod(SqlText<0> table, const PayrollPeriod& period);

// `column` meets `comparison` or is NULL, which counts as blank.
//
//   OrNull("INE.ESTADO", Sql("< ?", "2"))
Sql OrNull(SqlText<0> column, const Sql& comparison);

// `column` is blank, or NULL, which counts as blank.
Sql IsBlank(SqlText<0> column);

// `column` holds what no amount can be: a text, an infinity, a NaN or a number beyond the greatest.
// A row with such a value fails when it is read, while a comparison in SQL would sort it past every
// amount and leave it out without a word; so a condition on amounts also takes these rows. A NULL
// reads as 0, and is none of them.
Sql NoAmount(SqlText<0> column);

// The rows of a table of parameters such as VSY. The first is the one in force.
Sql ParameterRows(const Table& table);

}  // namespace kevo
