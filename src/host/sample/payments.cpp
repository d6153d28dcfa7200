/*
 * Turns the period's movements into payments, all drawn on one bank account. AddBank adds that
 * account and the two forms of payment, a query works out each employee's net pay, and PaymentOf
 * fills in what cheques and transfers have in common. The sums are taken when AddPayments runs, so
 * movements added later are not paid.
 */
#include "host/sample/parts.h"
#include "platform/data/conditions.h"

namespace kevo {
namespace {

constexpr std::string_view kCurrency = "COP";

PayingAccount AddBank(SampleCompany& company) {
  PayingAccount paying;
  Bct account;
  // The codes go into the account and into `paying` alike, so that the forms and payments point to
  // the account added here.
  account.BANCO = paying.BANCO_G = "07";
  account.SUCURSAL = paying.SUCURSAL_G = "01";
  account.CUENTA = paying.CTA_BCO_G = "4500012345";
  account.COD_CONTABLE = kSampleBankLedgerAccount;
  account.CONSECUTIVO = 1;
  company.Add(account);

  Vbc parameters;
  parameters.MONEDAP = kCurrency;
  company.Add(parameters);

  for (const auto& [code, name] : {std::pair{"CHEQUE", "Cheque"}, {"TRANSFER", "Transferencia"}}) {
    Fpf form;
    form.paying_account() = paying;
    form.FORMA_PAGO = form.CPTBCO = code;
    form.DESCRIPCION = name;
    company.Add(form);
  }
  return paying;
}

// Serves for Chq and Chqt, which share these fields; what only a cheque has is left to the caller.
template <typename Row>
Row PaymentOf(const Cpr& period, const PayingAccount& paying, const Emp& employee, Decimal net) {
  Row payment;
  payment.period() = period.period();
  payment.paying_account() = paying;
  payment.EMPLEADO = employee.EMPLEADO;
  payment.CCOSTO = employee.CCOSTO;
  payment.VALOR = net.ToDouble();
  payment.MONEDA = kCurrency;
  payment.FECHA = period.F_FIN;
  payment.ESTADO = "2";
  return payment;
}

}  // namespace

void AddPayments(SampleCompany& company) {
  company.SetVariable("SYS:MENU", "1");
  company.SetVariable("Fisp:FormatoEG", "");  // No bank's file is made.
  company.SetVariable("CCNIF:CHQT", "S");     // Its check knows of no cheques.

  const PayingAccount paying = AddBank(company);
  const Cpr& period = company.period();
  // Type "1" adds and any other subtracts: 1,000,000 earned and 80,000 deducted leave 920,000. The
  // values follow the order of the question marks.
  const Sql net_pay(
      "SELECT MLQ.EMPLEADO,SUM(CASE MLQ.TIPO_C WHEN ? THEN MLQ.VALOR ELSE -MLQ.VALOR END) FROM MLQ"
      " WHERE ? AND MLQ.ESTADO = ? GROUP BY MLQ.EMPLEADO ORDER BY MLQ.EMPLEADO",
      "1", InPeriod("MLQ", period), "");
  int cheques = 0;
  for (const Wdum& row : company.db().Select<Wdum>(net_pay)) {
    const Emp employee = *company.db().Fetch<Emp>(row.C1);
    const Decimal net = Decimal::Parse(row.C2);
    // Every form but CHEQUE is paid by transfer, and only cheques use up a number.
    if (employee.FORMA_PAGO == "CHEQUE") {
      Chq cheque = PaymentOf<Chq>(period, paying, employee, net);
      cheque.FORMAPAGO = employee.FORMA_PAGO;
      cheque.N_CHEQUE = Concat("N", Digits(++cheques, 7));
      company.Add(cheque);
    } else {
      company.Add(PaymentOf<Chqt>(period, paying, employee, net));
    }
  }
}

}  // namespace kevo
