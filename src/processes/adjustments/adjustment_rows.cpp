#include "processes/adjustments/adjustment_rows.h"

#include "processes/common/employees.h"

namespace kevo {
namespace {

// The columns that the accumulation and the movement fill alike.
template <typename Row>
Row RowOf(const Adjustment& adjustment, const Session& session) {
  const Nvn& novelty = adjustment.novelty;
  Row row;
  row.period() = session.glo.period();
  row.detail() = novelty.detail();
  row.EMPLEADO = novelty.EMPLEADO;
  row.CONCEPTO = novelty.CONCEPTO;
  row.HORAS = novelty.HORAS;
  row.VALOR = novelty.VALOR;
  row.N_PRESTAMO = novelty.N_AUXILIO;
  row.VALOR_HORA = adjustment.figures.hourly_value.ToDouble();
  row.DIAS_EQ = adjustment.figures.days.ToDouble();
  row.CNSHSL = adjustment.employee.CNSHSL;
  row.SAL_INTEGRAL = HasIntegralSalary(adjustment.employee, session.vsy) ? 1 : 0;
  row.TIPO_C = adjustment.concept_row.TIPO;
  row.CNS_FACES = adjustment.concept_row.CNS_FACES;
  row.CODIGO_FACES = adjustment.reporting_code.CODIGO;
  return row;
}

}  // namespace

std::optional<HourFigures> HourFiguresOf(Decimal salary, Decimal hours, const Tnm& payroll_type) {
  const Decimal hours_a_day = payroll_type.HRS_DIA;
  const auto hourly = Prorate(salary, payroll_type.FACTOR, payroll_type.DIAS_PERIODO * hours_a_day);
  const auto days = Divide(hours, hours_a_day);
  if (!hourly || !days) return std::nullopt;
  return HourFigures{*hourly, *days};
}

Acu AccumulationOf(const Adjustment& adjustment, const Session& session) {
  const Nvn& novelty = adjustment.novelty;
  Acu row = RowOf<Acu>(adjustment, session);
  if (!novelty.ANO_ACU.empty()) {
    row.ANO = novelty.ANO_ACU;
    row.MES = novelty.MES_ACU;
    row.PERIODO = novelty.PERIODO_ACU;
  }
  row.FECHA_PERIODO = session.cpr.F_INI;
  row.CANTIDAD = novelty.CANTIDAD;
  row.NROCONTRATO = novelty.NROCONTRATO;
  row.MARCA_EMP = adjustment.employee.MARCA_EMP;
  row.HRS_DIA = session.tnm.HRS_DIA;
  return row;
}

Mlq MovementOf(const Adjustment& adjustment, const Session& session) {
  const Emp& employee = adjustment.employee;
  Mlq row = RowOf<Mlq>(adjustment, session);
  row.codes() = employee.codes();
  row.APELLIDO = employee.APELLIDO;
  row.NROCONTRATO = employee.NROCONTRATO;
  row.COD_REF = employee.COD_REF;
  row.FORMA_PAGO = employee.FORMA_PAGO;
  row.ACUMULA = adjustment.concept_row.ACUMULA;
  row.PRIORIDAD = adjustment.concept_row.PRIORIDAD;
  row.F_MOV = Concat(session.cpr.F_FIN.number());
  row.COD_PERIODO = session.cpr.COD_PERIODO;
  row.ESTADO = "5";
  return row;
}

}  // namespace kevo
