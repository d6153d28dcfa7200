/*
 * Pays a settlement's net by cheque, written as an MBC bank movement with a debit and a credit
 * line. The form of payment is looked up first, then the paying account's consecutive is advanced,
 * and the header built from both is stored before its lines. The paying account comes from the
 * session's form of payment, while the movement itself follows the form the caller names. A step
 * that fails ends the work without a movement.
 */
#include "settlement/payment/cheque.h"

#include "accounting/common/bank_movements.h"
#include "platform/support/period_texts.h"
#include "platform/support/series.h"

namespace kevo {
namespace {

void AddressToLeaver(const Lqe& header, const Emp& employee, Mbc& movement) {
  const Date retired = header.F_RETIRO;
  movement.BENEFICIARIO = header.EMPLEADO;
  movement.NOMBRE = Concat(employee.APELLIDO, " ", employee.NOMBRE);
  movement.BANCO = employee.BANCO;
  movement.SUC_BCO = employee.SUC_BCO;
  movement.CTA_BCO = employee.CTA_BCO;
  movement.TABLA = "LQE";
  movement.NOMINA = Text<4>(PayrollName(header));
  movement.OBSERVACION = Concat("Liquidacion de Prestaciones sociales - ", retired.day(), "/",
                                retired.month(), "/", retired.year());
}

// The account as it is after the draw: its consecutive is the number of the next cheque.
Result<Bct> DrawCheque(Settlement& settlement, const PayingAccount& account) {
  // The account is looked up before its series is advanced, so one that is not found uses up no
  // number.
  if (Result<Bct> found = FetchBankAccount(settlement, account); !found) return found;
  Result<Bct> drawn =
      AdvanceSeries<Bct>(settlement.db(), account.BANCO_G, account.SUCURSAL_G, account.CTA_BCO_G);
  // Three outcomes are told apart: a drawn number and a database failure go straight back, and
  // only an account that was not there is logged.
  if (drawn || drawn.failed()) return drawn;
  settlement.Log(
      " Para la compañia ", settlement.glo().CIAUSR,
      " La cuenta Contable No existe , esta mal definida en la Tabla BCT o FPD , Revise");
  return drawn;
}

// The line is taken by value and completed from the header: same indices and beneficiary, but with
// division and subdivision blanked.
void AddBankMovementLine(Settlement& settlement, const Mbc& movement, Mbcd line) {
  line.indices() = movement.indices();
  line.DIVISION = line.SUBDIVISION = "";
  line.IDTERCERO = movement.BENEFICIARIO;
  line.DESCRIPCION = Concat("Liquidacion defintiva ", settlement.header().F_LIQUIDACION);
  NextBankItem(settlement, line, TracedItem::kLast).Unreported();
}

Mbc ChequeOf(Settlement& settlement, const NetPayment& payment, const Fpf& form,
             std::string_view currency) {
  const Lqe& header = settlement.header();
  Mbc movement =
      NewBankMovement(settlement.glo(), {settlement.session().fpf, form, payment.net,
                                         header.F_CONTABLE, header.F_CONTABLE, currency});
  movement.indices() = payment.indices;
  // Cleared after the indices are copied, so that nothing set by them or by NewBankMovement
  // remains in it.
  movement.SUCURSAL.clear();
  AddressToLeaver(header, settlement.employee(), movement);
  return movement;
}

}  // namespace

std::optional<Mbc> CREAR_MBC(Settlement& settlement, const NetPayment& payment,
                             std::string_view form_code, std::string_view currency) {
  const PayingAccount& account = settlement.session().fpf;
  settlement.Trace(" CREAR_MBC NETO$ ", payment.net, " FORMA PAGO ", form_code, " FPFBANCO_G ",
                   account.BANCO_G, " FPFSUCURSAL_G ", account.SUCURSAL_G, " FPFCTA_BCO_G ",
                   account.CTA_BCO_G);
  if (payment.net <= 0) return std::nullopt;
  // Looked up before the draw, so a missing form does not use up a cheque number.
  const Result<Fpf> form = FetchFormOfPayment(settlement, form_code);
  if (!form) return std::nullopt;
  const Result<Bct> bank_account = DrawCheque(settlement, account);
  if (!bank_account) return std::nullopt;

  Mbc movement = ChequeOf(settlement, payment, *form, currency);
  // The draw has already moved the consecutive on to the next cheque, hence the 1 taken off: an
  // account now at 42 gives this movement number 41, written with a width of 8.
  movement.N_CHEQUE = Digits(bank_account->CONSECUTIVO - 1, 8);
  if (AddBankMovementRow(settlement, movement).failed()) return std::nullopt;
  AddBankMovementLine(settlement, movement, PaymentDebit(movement, payment.imputation.IMPUTACION));
  CheckLedgerAccount(settlement, *bank_account, "FPF", *form);
  settlement.Trace(" Grabando para BCT:COD_CONTABLE ", bank_account->COD_CONTABLE);
  AddBankMovementLine(settlement, movement, PaymentCredit(movement, *bank_account));
  // Covers the account check and both lines together, so a movement is returned only while the
  // settlement is clean.
  if (!settlement.clean()) return std::nullopt;

  settlement.Log(" El Cheque ", movement.N_CHEQUE, " Para el Beneficiario ", movement.BENEFICIARIO,
                 " Se encuentra listo en el Modulo de Bancos Para contabilizar e Imprimir");
  return movement;
}

}  // namespace kevo
