/*
 * Builds a bank movement: one MBC header and the MBCD lines that share its number. The Fetch
 * functions look up what a payment needs and log a missing row, leaving the caller to decide
 * whether to go on. A movement then takes shape in order: NewBankMovement fills the header,
 * AddBankMovementRow stores it under its number, PaymentDebit and PaymentCredit derive the two
 * sides, and NextBankItem numbers and stores each line. The lines copy the header's number, so
 * they must be made after it is stored.
 */
#include "accounting/common/bank_movements.h"

#include "platform/support/period_texts.h"

namespace kevo {
namespace {

// Passes the result through unchanged, found or not; the pieces complete a message that begins
// with the company.
template <typename Row, typename... Pieces>
Result<Row> LogIfMissing(Procedure& procedure, Result<Row> row, const Pieces&... pieces) {
  if (!row) procedure.Log(" Para la compañia ", procedure.session().glo.CIAUSR, pieces...);
  return row;
}

// Both sides take the header's amount, so a debit and a credit made from the same header balance.
Mbcd LineOf(const Mbc& header, std::string_view account, std::string_view side) {
  Mbcd line;
  line.CNSMBC = header.CNSMBC;
  line.CUENTA = account;
  line.VALOR = header.VALOR;
  line.TIPO = side;
  line.ESTADO = header.ESTADO;
  line.IDTERCERO = header.BENEFICIARIO;
  line.IND_CONCILIADO = "N";
  return line;
}

}  // namespace

// The prefix is built once and held by the returned function, so later changes to the globals do
// not reach it. Company "01" and site "2" give "01#2###", to which each call adds the year, month
// and day, each followed by "#".
StampForm CompanyStamp(const Globals& glo) {
  return [owner = Concat(glo.CIAUSR, "#", glo.IDSEDE, "###")](Date day) {
    return StampPattern{Concat(owner, day.year(), "#", MonthText(day), "#", DayText(day), "#"), 1};
  };
}

Result<Fpf> FetchFormOfPayment(Procedure& procedure, std::string_view code) {
  return LogIfMissing(procedure, procedure.db().Fetch<Fpf>(code), " La Forma de Pago ", code,
                      " No definida en la Tabla FPF , Revise");
}

Result<Ipf> FetchImputation(Procedure& procedure, std::string_view imputation) {
  return LogIfMissing(procedure,
                      procedure.db().Fetch<Ipf>(procedure.session().glo.CIAUSR, imputation),
                      " La imputacion ", imputation, " No definida en la Tabla IPF , Revise");
}

Result<Bct> FetchBankAccount(Procedure& procedure, const PayingAccount& account) {
  return LogIfMissing(
      procedure, procedure.db().Fetch<Bct>(account.BANCO_G, account.SUCURSAL_G, account.CTA_BCO_G),
      " Banco ", account.BANCO_G, " Sucursal ", account.SUCURSAL_G, " Cuenta ", account.CTA_BCO_G,
      " No definida en la Tabla BCT o FPD , Revise");
}

// Only logs: the caller is not told, and a credit made from this account would have an empty
// CUENTA. The owner is the table name shown before each field.
void CheckLedgerAccount(Procedure& procedure, const Bct& bank_account, std::string_view owner,
                        const PayingAccount& shown) {
  if (!bank_account.COD_CONTABLE.empty()) return;
  procedure.Log(" Para la compañia ", procedure.session().glo.CIAUSR,
                " La cuenta Contable BCT:COD_CONTABLE ",
                " No existe , esta mal definida en la Tabla BCT , Revise ", " ", owner, ":BANCO_G ",
                shown.BANCO_G, " ", owner, ":SUCURSAL_G ", shown.SUCURSAL_G, " ", owner,
                ":CTA_BCO_G ", shown.CTA_BCO_G);
}

Mbc NewBankMovement(const Globals& glo, const BankPayment& payment) {
  Mbc header;
  header.paying_account() = payment.account;
  header.COMPANIA = glo.CIAUSR;
  // Year, month and day come from the posting date while FECHA takes the payment's own date, so
  // the two can differ.
  header.ANO = YearText(payment.posted_on);
  header.MES = MonthText(payment.posted_on);
  header.DIA = DayText(payment.posted_on);
  header.FECHA = payment.date;
  header.TIPO = "CR";
  // Rounded before the conversion, so both amounts hold the same rounded figure.
  header.VALOR = header.VALOR2 = payment.value.Round().ToDouble();
  header.MONEDA = payment.currency;
  header.CPTBCO = payment.form.CPTBCO;
  header.FORMA_PAGO = payment.form.FORMA_PAGO;
  header.USUARIO = glo.USUARIO;
  header.GRUPO_USUARIO = glo.GRUPO;
  header.ESTADO = "1";
  header.IND_IMPRESO = header.IND_CONTABILIZADO = "0";
  header.IND_CONCILIADO = "N";
  return header;
}

Status AddBankMovementRow(Procedure& procedure, Mbc& header) {
  Session& session = procedure.session();
  Status added = session.stamps.Insert(header, "CNSMBC", CompanyStamp(session.glo));
  if (added.ok()) procedure.Trace("ADD MBC MBC:CNSMBC ", header.CNSMBC);
  return added;
}

Mbcd PaymentDebit(const Mbc& header, std::string_view imputation) {
  Mbcd line = LineOf(header, imputation, "DB");
  line.IND_LINEA = "1";
  return line;
}

Mbcd PaymentCredit(const Mbc& header, const Bct& bank_account) {
  return LineOf(header, bank_account.COD_CONTABLE, "CR");
}

Status NextBankItem(Procedure& procedure, Mbcd& line, TracedItem traced) {
  const Sql lines("SELECT * FROM MBCD WHERE MBCD.CNSMBC = ? ORDER BY MBCD.CNSMBC,MBCD.ITEM",
                  line.CNSMBC);
  procedure.Trace("FILTRADO MBCD ", lines);
  int last = 0;
  // Rows come in item order, so the last one read decides: no lines give item 1, and items 1 and 3
  // give 4, leaving the gap open.
  for (const Mbcd& earlier : procedure.Select<Mbcd>(lines)) last = ToInt(earlier.ITEM);
  // The choice affects the trace alone; the line is stored under last + 1 either way.
  procedure.Trace(" Item# para MBCD:ITEM ", traced == TracedItem::kLast ? last : last + 1);

  line.ITEM = Digits(last + 1, 4);
  Status added = procedure.db().Insert(line);
  // The failure is logged here and also returned, so a caller need not log it again.
  if (added.failed()) procedure.Log("ERROR AL CREAR MIVIMIENTO BANCARIO (MBCD) ", added.detail());
  return added;
}

}  // namespace kevo
