/*
 * Turns each cheque or transfer into accounting lines: a credit to the account it is drawn on and,
 * where a clearing account is set, a debit to that account. Account takes one payment through
 * finding the account, choosing the third party, checking the date and writing, and its result
 * tells the caller to go on, end the pass or abort the run. The Current struct carries the account
 * and third party between these steps, which change it as they go. Written payments are also
 * handed to BankEntries, which sums them for the bank movements.
 */
#include "accounting/standard/payment_lines.h"

#include "accounting/common/accounting_rule.h"
#include "accounting/payroll/run_keys.h"

namespace kevo {

PaymentLines::PaymentLines(AccountingRun& run, const StandardSettings& settings, PaymentKind kind,
                           std::string_view third_party_type, PassLines& lines, BankEntries& bank)
    : run_(run),
      glo_(run.session().glo),
      settings_(settings),
      cheques_(kind == PaymentKind::kCheque),
      third_party_type_(third_party_type),
      lines_(lines),
      bank_(bank) {}

PaymentLines::Next PaymentLines::Account(const Payment& payment) {
  const Result<Emp> employee = run_.db().Fetch<Emp>(payment.EMPLEADO);
  // A payment without its employee is skipped, not fatal, and only a transfer is logged.
  if (!employee) {
    if (!cheques_) run_.Log(" empleado ", payment.EMPLEADO, " NO ENCONTRADDO CHQT ");
    return kNextPayment;
  }
  // The third party starts as the employee's own code and stays so unless a later step replaces
  // it.
  Current current = {payment, *employee, {}, {}, employee->EMPLEADO};
  if (!FindCreditAccount(current)) return kAbortRun;
  if (!cheques_) glo_.CLASEFCT = payment.BANCO_G;
  // Must come before the line's third party is resolved, since that step can overwrite
  // glo_.STRING, while this one fills it only when empty.
  LoadPassThirdParty(payment);
  ResolveLineThirdParty(current);
  // Checked before any line is written, so an undated payment aborts the run without leaving lines
  // of its own.
  if (payment.FECHA.empty()) {
    ReportMissingDate(payment);
    return kAbortRun;
  }
  // In mode "C" the first transfer to get this far ends the pass. It counts as one line written,
  // though no accounting line is made.
  if (cheques_ || !settings_.InMode("C")) return WriteLines(current) ? kNextPayment : kAbortRun;
  ++lines_written_;
  return kEndPass;
}

// A cheque that names no bank account is drawn on its branch.
bool PaymentLines::FindCreditAccount(Current& current) {
  const Payment& payment = current.payment;
  // A transfer is looked up by account even when its account is blank; only a cheque can fall back
  // to the branch.
  const bool by_account = !cheques_ || !payment.CTA_BCO_G.empty();
  if (by_account) {
    if (const auto& row =
            bank_accounts_.Fetch(payment.BANCO_G, payment.SUCURSAL_G, payment.CTA_BCO_G)) {
      current.account = row->COD_CONTABLE;
      // Only a bank account brings a third-party rule. For a branch it stays empty.
      current.party_rule = row->IDTERCERO;
      return true;
    }
  } else if (const auto& row = branches_.Fetch(payment.BANCO_G, payment.SUCURSAL_G)) {
    current.account = row->COD_CONTABLE;
    return true;
  }
  ReportMissingBank(payment, by_account);
  return false;
}

void PaymentLines::ReportMissingBank(const Payment& payment, bool by_account) {
  // When the search was by branch the account number is blank, so adding it changes nothing.
  const std::string text =
      Concat("NO ENCONTRO CUENTA QUE GIRA EMPLEADO ", payment.EMPLEADO, " BANCO ", payment.BANCO_G,
             " SUCURSAL ", payment.SUCURSAL_G, by_account ? " CUENTA " : "", payment.CTA_BCO_G);
  run_.Log(" ", text, by_account ? " NO ENCONTRADDO" : " NO ENCONTRADO",
           cheques_ ? " CHQ" : " CHQT");
  run_.session().Inform(cheques_ ? Concat(" ", text, " NO ENCONTRADO CHQ") : text, "REVISE");
}

void PaymentLines::ReportMissingDate(const Payment& payment) {
  run_.session().Inform(
      Concat(cheques_ ? "CHEQUES" : "TRANSFERENCIA", " SIN FECHA DEL EMPLEADO ", payment.EMPLEADO),
      "Revise", Icon::kQuestion);
  run_.Log(" Contabilizacion de ", cheques_ ? "cheques" : "Transferencia",
           " generada, Verifique empleado ", payment.EMPLEADO, " sin fecha de pago ", " - Revise");
}

bool PaymentLines::WriteLines(Current& current) {
  // A payment of zero or less succeeds without lines and is left out of the bank sums.
  if (current.payment.VALOR <= 0) return true;
  Mcn line = CommonColumns(current.payment, current.employee);
  // The credit must be written before current.account is replaced below. A transfer of 500 gives a
  // credit of 500 to the bank's ledger account, then a debit of 500 to the clearing account, both
  // from the same line object.
  if (!CREA_CPBTECHQEMPLEADO(current, "CR", line)) return false;
  if (!settings_.clearing_account.empty()) {
    current.account = settings_.clearing_account;
    // This third party is meant for the debit alone, but an employee with an IDEMPLEADOOR has it
    // replaced again inside the call.
    if (settings_.InMode("A") && !settings_.ChqTercero.empty())
      current.TERCERO = settings_.ChqTercero;
    if (!CREA_CPBTECHQEMPLEADO(current, "DB", line)) return false;
  }
  // Called once per payment, not once per side, so the amount is not summed twice.
  bank_.AccumulatePayment(current.payment, line);
  return true;
}

// Fills what the credit and the debit share; the account, side and third party are set for each in
// CREA_CPBTECHQEMPLEADO.
Mcn PaymentLines::CommonColumns(const Payment& payment, const Emp& employee) {
  Mcn line;
  line.COMPANIA = glo_.CIAUSR;
  line.COMPROBANTE = cheques_ ? settings_.CbteCHQ : settings_.CbteCHQT;
  line.DOCUMENTO = cheques_ ? ChequeReference(glo_) : TransferReference(glo_, payment.BANCO_G);
  line.DOCTO_REF = line.DESCRIPCION = line.DOCUMENTO;
  // The day is that of the period's end, while F_TRANS keeps the payment's own date.
  line.DIA = Concat(run_.session().cpc.FECHAFIN.day());
  line.TIPO_PPR = "C";
  line.TIPOTERCERO = third_party_type_;

  line.F_TRANS = payment.FECHA;
  line.VALOR = payment.VALOR;
  line.MONEDA = payment.MONEDA;
  line.N_CHEQUE = payment.N_CHEQUE;

  PlaceInOrganisation(line, employee.codes());
  line.CCO_EQV = run_.books().Equivalent(employee.CCOSTO);
  line.EMPLEADO = employee.EMPLEADO;
  line.TIPO_NOM = employee.TIPO_NOM;
  line.CLASE_NOM = employee.CLASE_NOM;
  // These three are the employee's own bank details, not those of the account that pays.
  line.BANCO_G = employee.BANCO;
  line.SUCURSAL_G = employee.SUC_BCO;
  line.CTA_BCO_G = employee.CTA_BCO;
  return line;
}

bool PaymentLines::CREA_CPBTECHQEMPLEADO(Current& current, std::string_view side, Mcn& line) {
  const Payment& payment = current.payment;
  run_.Trace(" CREA_CPBTECHQEMPLEADO ", payment.EMPLEADO, " CUENTA CONTABLE ", current.account,
             " BANCO ", payment.BANCO_G, " SUCURSAL ", payment.SUCURSAL_G, " CUENTA ",
             payment.CTA_BCO_G, " Valor ", payment.VALOR, " TERCERO ", current.TERCERO);
  // A filled IDEMPLEADOOR takes the place of the third party on both sides. It is resolved again
  // because mode "X" may put another in its stead.
  if (!current.employee.IDEMPLEADOOR.empty()) {
    current.TERCERO = current.employee.IDEMPLEADOOR;
    ResolveLineThirdParty(current);
  }
  line.COD_CONTABLE = current.account;
  line.TIPO = side;
  line.IDTERCERO = line.NIT = current.TERCERO;
  if (!lines_.AddAccountingMovement(line)) return false;
  run_.Trace(" adicionó registro al MCN del empleado ", payment.EMPLEADO, " CUENTA ",
             line.COD_CONTABLE, " TERCERO ", line.IDTERCERO, " Nro cheque ", payment.N_CHEQUE);
  // Counted and added to the voucher only after the line is stored, so a failed write changes
  // neither.
  ++lines_written_;
  lines_.AccumulateVoucherLine(line);
  return true;
}

void PaymentLines::LoadPassThirdParty(const Payment& payment) {
  if (glo_.STRING.empty()) glo_.STRING = FetchCostCentre(payment)->IDTERCERO;
}

void PaymentLines::ResolveLineThirdParty(Current& current) {
  // Without a ledger account no third party is chosen, and the present one stays.
  if (current.account.empty()) return;
  const Text<20>& employee = current.employee.EMPLEADO;
  run_.Trace(" --TERCERO EMPLEADO ", employee, " loc:tpNativa ", settings_.tpNativa, " LOC:FUENTE ",
             cheques_ ? "C" : "T", " LOC:CCOSTO ", current.payment.CCOSTO, " LOC:INDICEDTS ",
             settings_.INDICEDTS);
  // Outside mode "X" the third party is left as it stands.
  if (settings_.InMode("X")) {
    if (cheques_) {
      current.TERCERO = employee;
    } else {
      FindCostCentreThirdParty(current);
    }
  }
  run_.Trace(" EMPLEADO ", employee, " LOC:TERCERO ", current.TERCERO);
}

void PaymentLines::FindCostCentreThirdParty(Current& current) {
  const Result<Dts>& cost_centre = FetchCostCentre(current.payment);
  glo_.STRING = cost_centre ? cost_centre->IDTERCERO : current.TERCERO;
  last_cost_centre_party_ = cost_centre->IDTERCERO;
  // Capitals make the comparison ignore case. An empty rule, "%ccosto%" or "%cco%" gives the cost
  // centre's third party, "Empleado" gives the employee, and any other text, such as "800", is
  // itself the third party, in its original spelling.
  const std::string rule = Upper(current.party_rule);
  if (rule.empty() || rule == "%CCOSTO%" || rule == "%CCO%") {
    current.TERCERO = cost_centre->IDTERCERO;
  } else {
    current.TERCERO = rule == "EMPLEADO" ? current.employee.EMPLEADO : current.party_rule;
  }
}

const Result<Dts>& PaymentLines::FetchCostCentre(const Payment& payment) {
  const Result<Dts>& row = cost_centres_.Fetch(settings_.INDICEDTS, payment.CCOSTO);
  // Logged at each call, so one missing cost centre can appear many times in the log.
  if (!row) {
    run_.Log(" NO ENCONTRO DTS PARA LOC:INDICEDTS ", settings_.INDICEDTS, " CENTRO COSTO ",
             payment.CCOSTO);
  }
  return row;
}

}  // namespace kevo
