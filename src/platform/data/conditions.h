#pragma once

// Conditions that many statements share.

#include "platform/data/sql.h"
#include "platform/data/tables.h"

namespace kevo {

// The row of `table` belongs to the payroll: TIPO_NOM and CLASE_NOM.
Sql InPayroll(SqlText<0> table, const PayrollPeriod& period);

// The row of `table` belongs to the payroll and to its ANO, MES and PERIODO.
Sql InPeriod(SqlText<0> table, const PayrollPeriod& period);

}  // namespace kevo
