/*
 * Takes the summed lines of a posted settlement through grouping, validation, vouchers and
 * payables, in that order. The grouping yields two sets, QMCHH for the vouchers and QFCT for the
 * payables. Between the steps settlement.clean() is asked, so that a failure in one keeps the next
 * from writing. A failed validation refuses the settlement before a voucher or payable is begun.
 */
#include "settlement/ledger/posting.h"

#include "accounting/common/grouping.h"
#include "accounting/common/validation.h"
#include "platform/support/period_texts.h"
#include "settlement/ledger/settlement_vouchers.h"
#include "settlement/payment/document_kind.h"
#include "settlement/payment/payable.h"

namespace kevo {
namespace {

constexpr ValidationOptions kValidation = {
    .when_empty = " EN DACA NO EXISTE MOVIMIENTO CONTABLE A VALIDAR -  POR FAVOR REVISE ",
    .every_extra_is_surplus = true};

// Splits the date around the rest of the stamp: for 15 March 2024 the year and month go in front
// and the 15 behind.
StampPattern TimeBeforeDay(Date day) {
  return {Concat(day.year(), MonthText(day)), 8, DayText(day)};
}

void WritePayables(Settlement& settlement, const OwedAmounts& QFCT) {
  const Lqe& header = settlement.header();
  // Captures this call's settlement and header by reference, so it must not be kept after
  // WritePayables returns. For employee 1001 the description is 1001, a hyphen and the compact
  // retirement date.
  const auto complete = [&](Fct& payable) {
    payable.DESCRIPCION = Concat(header.EMPLEADO, "-", header.F_RETIRO.Compact());
    return LinkToSettlement(settlement, payable);
  };
  const auto complete_instalment = [](Fcti& instalment, const Fct&, const Ipf& imputation) {
    instalment.CXP_CXC = CrossingMark(imputation);
  };
  // Whatever ends the writing has been counted as a failure.
  CreatePayables(settlement.books(), QFCT,
                 {.stamp = TimeBeforeDay,
                  .complete = complete,
                  .complete_instalment = complete_instalment,
                  .filters_indices = FiltersIndices(settlement.settings().document_kind)});
}

void WriteVouchers(Settlement& settlement, const GroupedLines& grouped, VoucherReport& report) {
  SettlementVouchers vouchers(settlement, report);
  vouchers.WriteVoucherLines(grouped.QMCHH);
  // The lines have to be stored first, because the headers are made for the voucher types read
  // back from MCH.
  if (settlement.clean()) vouchers.CreateVoucherHeaders();
  if (settlement.clean()) WritePayables(settlement, grouped.QFCT);
}

}  // namespace

void PROCESAMCN(Settlement& settlement, const LedgerLines& MCPTXT, VoucherReport& report) {
  const SettlementSettings& settings = settlement.settings();
  settlement.Trace(Blanks(44));
  settlement.Trace(" PROCESAMCN CONTABILIZA ", settings.accounted.padded(), " Fisp:NativaMCH ",
                   settings.native_ledger);
  if (!settlement.posted()) return;
  const GroupedLines grouped = PasarMCH(settlement.books(), MCPTXT);
  // Checked before the validation, so that a failed grouping is not also refused for what it left
  // incomplete.
  if (!settlement.clean()) return;
  if (!ValidarQMCH(settlement.books(), grouped.QMCHH, kValidation)) {
    return settlement.Refuse(" Exportacion No Generada ", settlement.glo().FILTRADO);
  }
  WriteVouchers(settlement, grouped, report);
}

}  // namespace kevo
