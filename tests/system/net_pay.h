/*
 * Deletes the period's rows of CHQT and CHQ and inserts one for each employee with the net of the
 * open movements; the employee's FORMA_PAGO decides the table. It must run after the last change
 * to the movements, or the two disagree.
 */
#pragma once

#include "platform/data/conditions.h"
#include "tests/support/test_company.h"

namespace kevo {

// Replaces the sample's payments of the session's period by ones that agree with its movements.
inline void PayNetAmounts(TestCompany& company) {
  const Cpr& period = company.session.cpr;
  const auto pay = [&](SqlText<0> table, std::string_view form) {
    company.Execute(Sql("DELETE FROM ? WHERE ?", Sql(table), InPeriod(table, period)));
    // TIPO_C '1' adds and the rest subtracts, so 1000 and 80 give 920. Employees without a
    // movement of blank ESTADO get no row.
    company.Execute(Sql(
        "INSERT INTO ? (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CCOSTO, BANCO_G,"
        " SUCURSAL_G, CTA_BCO_G, MONEDA, ESTADO, FECHA, VALOR)"
        " SELECT MLQ.TIPO_NOM, MLQ.CLASE_NOM, ANO, MES, PERIODO, EMP.EMPLEADO, EMP.CCOSTO, BANCO_G,"
        " SUCURSAL_G, CTA_BCO_G, 'COP', '2', ?, SUM(IIF(TIPO_C = '1', VALOR, -VALOR))"
        " FROM MLQ JOIN EMP USING (EMPLEADO) JOIN FPF ON FPF.FORMA_PAGO = EMP.FORMA_PAGO"
        " WHERE ? AND IFNULL(MLQ.ESTADO, '') = '' AND FPF.FORMA_PAGO = ? GROUP BY EMP.EMPLEADO",
        Sql(table), period.F_FIN, InPeriod("MLQ", period), form));
  };
  pay("CHQT", "TRANSFER");
  pay("CHQ", "CHEQUE");
  // The rowid makes each number distinct, as in N7 for row 7.
  company.Execute(Sql("UPDATE CHQ SET FORMAPAGO = 'CHEQUE', N_CHEQUE = 'N' || rowid"));
}

}  // namespace kevo
