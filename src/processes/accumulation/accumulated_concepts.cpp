/*
 * Turns a settled movement into a row of ACU that carries its amounts twice, as paid and in the
 * country's currency. AddAccumulation loads the employee when the code changes, builds the row,
 * converts it, inserts it and reports the result. The employee and salary rows are shared by these
 * steps and belong to the code in fetched_, so movements out of employee order cost extra reads
 * but still get the right rows.
 */
#include "processes/accumulation/accumulated_concepts.h"

#include "platform/support/currency.h"
#include "platform/support/payroll.h"
#include "processes/common/employees.h"

namespace kevo {
namespace {

void CopyMovementToAccumulation(const Mlq& movement, Acu& row) {
  row.period() = movement.period();
  row.codes() = movement.codes();
  row.detail() = movement.detail();
  row.EMPLEADO = movement.EMPLEADO;
  row.CONCEPTO = movement.CONCEPTO;
  // The _CVT fields start as plain copies, so a row that needs no conversion holds the same
  // figures in both. HORAS_CVT stays a copy even when the others are converted.
  row.CANTIDAD = row.CANTIDAD_CVT = movement.CANTIDAD;
  row.HORAS = row.HORAS_CVT = movement.HORAS;
  row.VALOR = row.VALOR_CVT = movement.VALOR;
  row.TIPO_C = movement.TIPO_C;
  row.ESTADO = movement.ESTADO;
  row.N_PRESTAMO = movement.N_PRESTAMO;
  row.BASE = movement.BASE;
  row.VALOR_HORA = movement.VALOR_HORA;
  row.DIAS_EQ = movement.DIAS_EQ;
  row.CNS_FACES = movement.CNS_FACES;
  row.CODIGO_FACES = movement.CODIGO_FACES;
  // With MONTO_1 at 0 and MONTO_BASE at 500, MONTO_3 becomes 500; with MONTO_1 at 200 it keeps
  // what it had.
  if (movement.MONTO_1 <= 0 && movement.MONTO_BASE > 0) row.MONTO_3 = movement.MONTO_BASE;
}

Acu AccumulationOf(const Mlq& movement, const Emp& employee, const Session& session) {
  Acu row;
  CopyMovementToAccumulation(movement, row);
  row.PROCESO = kAccumulationProcess;
  row.FECHA_PERIODO = session.cpr.F_FIN;
  row.HRS_DIA = session.tnm.HRS_DIA;
  // What the movement states itself wins, and the employee's row only fills the gaps. For CNSHSL,
  // a number below 1 counts as a gap.
  row.NROCONTRATO = movement.NROCONTRATO.empty() ? employee.NROCONTRATO : movement.NROCONTRATO;
  row.CNSHSL = movement.CNSHSL < 1 ? employee.CNSHSL : movement.CNSHSL;
  row.COD_REF = movement.COD_REF.empty() ? employee.COD_REF : movement.COD_REF;
  row.SAL_INTEGRAL = HasIntegralSalary(employee, session.vsy) ? 1 : 0;
  row.MARCA_EMP = employee.MARCA_EMP;
  return row;
}

}  // namespace

void AccumulatedConcepts::AddAccumulation(const Mlq& movement) {
  // fetched_ holds no value at first, so the first movement always loads its employee, even if its
  // code is blank.
  if (fetched_ != movement.EMPLEADO) FetchEmployee(movement.EMPLEADO);
  Acu row = AccumulationOf(movement, *employee_, process_.session());
  if (const Status converted = ConvertMovementCurrency(row); converted.failed()) {
    // Leaves before the insert, so a movement whose conversion fails gets no row in ACU.
    return process_.Log("Cacum - Empleado ", row.EMPLEADO, " Concepto ", row.CONCEPTO, ": ",
                        converted.detail());
  }
  Report(row, process_.db().Insert(row));
}

void AccumulatedConcepts::FetchEmployee(const Text<20>& code) {
  fetched_ = code;
  employee_ = process_.db().Fetch<Emp>(code);
  // The code is set whatever the fetch returned, so the salary lookup below gets a row that names
  // the employee.
  employee_->EMPLEADO = code;
  if (converts_) salary_ = O_CNSHSL(process_.db(), *employee_);
}

bool AccumulatedConcepts::PaidInOtherCurrency(std::string_view employee) {
  if (!employee_) process_.Log(" emp:empleado no encontrado ", employee);
  if (!salary_) process_.Log(" emp:empleado sin salario ", employee);
  process_.Trace("loc:MonedaPais ", country_currency_, " hsl:moneda ", salary_->MONEDA,
                 " emp:empleado ", employee, " hsl:otramnd ", salary_->OTRAMND);
  // A salary in the country's own currency, one without a currency and one whose OTRAMND is 0 all
  // leave the amounts unconverted.
  return employee_ && !salary_->MONEDA.empty() && salary_->OTRAMND != 0 &&
         !SameWord(salary_->MONEDA, country_currency_);
}

Status AccumulatedConcepts::ConvertMovementCurrency(Acu& row) {
  if (!converts_ || !PaidInOtherCurrency(row.EMPLEADO)) return {};
  process_.Trace("loc:MonedaPais ", country_currency_, " hsl:moneda ", salary_->MONEDA,
                 " emp:empleado ", row.EMPLEADO);
  // Must come before the amounts are converted: RoundConvertedAmount reads the rounding code back
  // from this shared field.
  process_.session().glo.TAB_C.REDONDEO = variables_.VARCPTGEN(row.CONCEPTO, "Redondeo");
  Status converted = RoundConvertedAmount(row.CANTIDAD_CVT);
  if (converted.ok()) converted = RoundConvertedAmount(row.VALOR_CVT);
  process_.Trace(" VlrCvt$ ", row.VALOR_CVT);
  return converted;
}

Status AccumulatedConcepts::RoundConvertedAmount(double& amount) {
  // Zero and negative amounts count as converted and keep their value.
  if (amount <= 0) return {};
  const std::string_view code = process_.session().glo.TAB_C.REDONDEO;
  const Result<Decimal> converted =
      O_MULTIPLEMND(process_.db(), amount, salary_->MONEDA, country_currency_, code);
  if (converted) amount = RoundByCode(*converted, code).ToDouble();
  return converted.status();
}

void AccumulatedConcepts::Report(const Acu& row, const Status& inserted) {
  // Only an interactive session goes through StopOnFailure here; any other run leaves the failure
  // in the trace.
  if (process_.session().interactive()) {
    process_.StopOnFailure(inserted, Stops("ERROR GRABANDO ACU {error} {code}"));
  }
  const bool failed = inserted.failed();
  process_.Trace(failed ? " ERROR GRABANDO ACU" : " Actualiza ACU", " ACU:EMPLEADO ", row.EMPLEADO,
                 " ACU:CONCEPTO ", row.CONCEPTO, " ACU:VALOR ", row.VALOR, " MLQ:VALOR ", row.VALOR,
                 " acuvalor$ 0", failed ? " ERROR " : "", inserted.text());
}

}  // namespace kevo
