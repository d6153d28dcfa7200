/*
 * Adds the payroll's own columns to the voucher lines, headers and payables that the common
 * accounting code builds. Payables are completed through callbacks handed to CreatePayables.
 */
#include "accounting/payroll/payroll_vouchers.h"

#include "accounting/payroll/run_keys.h"

namespace kevo {
namespace {

StampPattern PayableStamp(Date day) { return {.head = day.Compact(), .tail = "N"}; }

void CompleteInstalment(Fcti& instalment, const Fct& payable, const Ipf& /*imputation*/) {
  instalment.PROYECTO.clear();
  instalment.CXP_CXC = "1";
  // An instalment takes its period from the payable's document date, while the payable itself
  // takes it from ANO and MES.
  instalment.PERIODO = Concat(payable.ANO_DOC, payable.MES_DOC);
}

}  // namespace

Mch PayrollVoucherLine(const Vouchers& vouchers, const LedgerLine& entry, std::string_view link) {
  Mch line = vouchers.NewLine(entry, link);
  // Year and month are joined as they stand: 2024 and 03 give 202403.
  line.PERIODO = Concat(line.ANO, line.MES);
  return line;
}

Status InsertPayrollVoucher(Vouchers& vouchers, const Globals& glo, Mcp& header) {
  // The number is taken before anything is written, so a failure here leaves no header behind.
  const Result<std::string> document = vouchers.NextDocument(header.COMPROBANTE);
  if (!document) return document.status();
  header.DOCUMENTO = *document;
  header.REFERENCIA2 = PeriodName(glo) + PayrollName(glo);
  header.ORIGEN = "Nomina";
  return vouchers.Insert(header);
}

bool CreatePayrollPayables(Books& books, const OwedAmounts& QFCT, std::string_view run_key) {
  const auto complete = [&](Fct& payable) {
    payable.IDAFILIADO = run_key;
    payable.NOMINA = PayrollName(books.procedure().session().glo);
    payable.PERIODO = Concat(payable.ANO, payable.MES);
    return true;
  };
  return CreatePayables(books, QFCT, {PayableStamp, complete, CompleteInstalment});
}

}  // namespace kevo
