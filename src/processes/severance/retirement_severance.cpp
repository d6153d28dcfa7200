/*
 * Posts the lines of one final settlement to the employee's CES rows. Each line whose concept pays
 * severance or interest becomes a payment, which goes either to the consolidated row of the
 * previous December or to the row of the retirement date. Every payment reads its row from the
 * table again, so several lines add up on the same row. Two fields carry state from line to line,
 * so an object serves a single settlement, and a second scan would add the same amounts again.
 */
#include "processes/severance/retirement_severance.h"

#include "processes/severance/severance_journal.h"

namespace kevo {
namespace {

Ces AfterPayment(Ces row, const SeverancePayment& payment) {
  // The payment adds to what the row already holds: with CES_PAG at 300, a line of 200 leaves 500.
  AddTo(row.CES_PAG, payment.severance);
  AddTo(row.INT_PAG, payment.interest);
  return row;
}

// What a retirement pays for the running year falls due at that same moment.
Ces AfterAccrualAndPayment(Ces row, const SeverancePayment& payment) {
  AddTo(row.CES_CON, payment.severance);
  AddTo(row.INT_CON, payment.interest);
  return AfterPayment(std::move(row), payment);
}

}  // namespace

void RetirementSeverance::ScanLiquidationLines() {
  const Sql lines("SELECT * FROM LQD WHERE LQD.EMPLEADO = ? AND LQD.CNS_LQE = ? ORDER BY LQD.ID",
                  settlement_.EMPLEADO, settlement_.CNS);
  for (const Lqd& line : process_.Select<Lqd>(lines)) {
    // Employee and settlement number are not enough: a line with another retirement date, or in
    // state "2", is passed over.
    if (line.F_RETIRO == settlement_.F_RETIRO && line.ESTADO != "2") RecordLine(line);
  }
}

void RetirementSeverance::RecordLine(const Lqd& line) {
  process_.Trace(" EL CONCEPTO ", line.CONCEPTO, " RECORDS(qce) ", rules_.concepts.size());
  const SeveranceConcept* paying = rules_.concepts.Find(line.CONCEPTO);
  if (paying == nullptr) return;
  process_.Trace(" CICLO LQD PARA EL CONCEPTO  ", line.CONCEPTO, " qce:Cptanoant ",
                 paying->CPTANOANT);
  SeverancePayment payment;
  paying->AddTo(payment, line.VALOR);
  paying->CPTANOANT ? UpdateConsolidatedSeverance(payment) : GRAB_CES(payment, line);
}

void RetirementSeverance::UpdateConsolidatedSeverance(const SeverancePayment& payment) {
  const int year = settlement_.F_RETIRO.year() - 1;
  // Found once and then kept. While no row is found the date stays empty, and the next line of
  // this kind searches again.
  if (consolidated_.empty()) consolidated_ = PendingConsolidation(year);
  const Result<Ces> row = process_.db().Fetch<Ces>(employee_.EMPLEADO, consolidated_);
  // A failed read and a missing row end alike: the payment is logged and recorded on no row.
  if (!row) {
    return process_.Log(" ERROR GET CES CONSOLIDADAS NO encontradas EMP:Empleado ",
                        employee_.EMPLEADO, " F_ULT_CONS$ ", consolidated_, " lqe:f_retiro ",
                        settlement_.F_RETIRO, " ANOCONS$ ", year);
  }
  Ces paid = AfterPayment(*row, payment);
  paid.ESTADO = "3";
  paid.FNCFONDO = rules_.fund;
  Change(*row, paid);
  process_.Trace(" ACTUALIZANDO CONSOLIDADOS CES:Empleado ", paid.EMPLEADO, " CES:F_LIQ ",
                 paid.F_LIQ, " vlrPagCes$ ", payment.severance, " vlrPagInte$ ", payment.interest,
                 " CES:CES_PAG ", paid.CES_PAG, " CES:INT_PAG ", paid.INT_PAG);
}

// The date of the first pending consolidation of that December; no date when there is none.
Date RetirementSeverance::PendingConsolidation(int year) {
  const Sql pending(
      "SELECT * FROM CES WHERE CES.EMPLEADO = ? AND CES.TIPO = ? AND CES.ESTADO = ?"
      " ORDER BY CES.F_LIQ",
      employee_.EMPLEADO, "C", "2");
  // For a retirement in 2024 the year is 2023, so pending rows of June 2023 or December 2022 are
  // passed over.
  for (const Ces& row : process_.Select<Ces>(pending)) {
    if (row.F_LIQ.year() == year && row.F_LIQ.month() == 12) return row.F_LIQ;
  }
  return {};
}

void RetirementSeverance::GRAB_CES(const SeverancePayment& payment, const Lqd& line) {
  const Result<Ces> stored = process_.db().Fetch<Ces>(employee_.EMPLEADO, settlement_.F_RETIRO);
  // A failed read must not pass for a missing row, or the code below would try to add one that may
  // exist.
  if (stored.failed()) return;
  Ces row = AfterAccrualAndPayment(stored ? *stored : NewRetirementRow(line), payment);
  if (stored) {
    Change(*stored, row);
    return TraceRow(" GRAB_CES ACTUALIZANDO CES CES:Empleado ", row);
  }
  const Status added = rules_.journalled ? process_.run_register().Add(EntryForNew(row), row)
                                         : process_.db().Insert(row);
  // Lets Change update the row for the lines that follow without a further entry. After a failed
  // insert it stays false.
  row_created_ = added.ok();
  TraceRow(" GRAB_CESCREANDO CES CES:Empleado ", row);
}

// VLR_LQD comes from the line that creates the row; later lines change just the accrued and paid
// amounts.
Ces RetirementSeverance::NewRetirementRow(const Lqd& line) const {
  Ces row;
  row.EMPLEADO = employee_.EMPLEADO;
  row.F_LIQ = row.F_RETIRO = settlement_.F_RETIRO;
  row.ESTADO = "3";
  row.TIPO = "P";
  row.VLR_LQE1 = settlement_.VLR_1;
  row.VLR_LQE2 = settlement_.VLR_2;
  row.VLR_LQE3 = settlement_.VLR_3;
  row.VLR_LQD = line.VLR_2;
  return row;
}

// A row that this settlement created needs no further entry: the reversal deletes it whole.
void RetirementSeverance::Change(const Ces& before, const Ces& after) {
  // The date is compared too because the consolidated row also passes through here. That row was
  // there before the settlement, so its old values need an entry even when the retirement row is
  // new.
  const bool own_row = row_created_ && before.F_LIQ == settlement_.F_RETIRO;
  if (!rules_.journalled || own_row) return process_.db().Update(before, after).Unreported();
  process_.run_register().Change(EntryForPayment(before), before, after).Unreported();
}

void RetirementSeverance::TraceRow(std::string_view words, const Ces& row) {
  process_.Trace(words, row.EMPLEADO, " CES:F_LIQ ", row.F_LIQ, " CES:CES_CON ", row.CES_CON,
                 " CES:INT_CON ", row.INT_CON, " CES:CES_PAG ", row.CES_PAG, " CES:INT_PAG ",
                 row.INT_PAG);
}

}  // namespace kevo
