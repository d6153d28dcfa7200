/*
 * Accounts a period's cheques and then its transfers, with one pass for each kind. A pass clears
 * what an earlier run left, turns the rows into a common payment form and hands them to the writer
 * of lines, which fills the ledger lines and bank entries that the pass owns. The lines must
 * balance before vouchers are made from them. The cheque pass has to come first, since its
 * clean-up also removes earlier lines of the transfers. The caller gets false after a failure in
 * either pass, and also when neither pass wrote a line.
 */
#include "accounting/standard/payment_passes.h"

#include "accounting/payroll/run_keys.h"
#include "accounting/standard/bank_entries.h"
#include "accounting/standard/payment_lines.h"
#include "accounting/standard/voucher_writing.h"
#include "platform/support/variables.h"
#include "processes/common/shared_settings.h"

namespace kevo {
namespace {

struct PassWords {
  std::string_view subject;
  std::string_view when_invalid;
};

constexpr PassWords kChequeWords = {"CHEQUES", " Exportacion Cheques No Generada "};
constexpr PassWords kTransferWords = {"TRANSFERENCIAS", " Exportacion Tranferencia No Generada "};

// Brings both row types to one form, so that the code after it need not know which table a payment
// came from. Only a cheque has a number; for a transfer N_CHEQUE keeps its initial value.
template <typename Row>
Payment PaymentOf(const Row& row) {
  Payment payment;
  payment.paying_account() = row.paying_account();
  payment.EMPLEADO = row.EMPLEADO;
  if constexpr (std::same_as<Row, Chq>) payment.N_CHEQUE = row.N_CHEQUE;
  payment.VALOR = row.VALOR;
  payment.MONEDA = row.MONEDA;
  payment.CCOSTO = row.CCOSTO;
  payment.FECHA = row.FECHA;
  return payment;
}

// A pattern for LIKE ... ESCAPE '!' that matches `text` alone.
std::string Literally(std::string_view text) {
  // The escape character is itself escaped, or a "!" in the text would swallow the character after
  // it. "A_1%" becomes "A!_1!%" and "A!B" becomes "A!!B".
  std::string pattern;
  for (const char c : text) {
    if (std::string_view("!%_[").find(c) != std::string_view::npos) pattern += '!';
    pattern += c;
  }
  return pattern;
}

// The accounting of one kind of payment.
class PaymentPass {
 public:
  PaymentPass(AccountingRun& run, const StandardSettings& settings, PaymentKind kind,
              std::string_view third_party_type)
      : run_(run),
        settings_(settings),
        cheques_(kind == PaymentKind::kCheque),
        bank_(run, settings, kind),
        payments_(run, settings, kind, third_party_type, lines_, bank_) {}

  bool Post();
  int lines_written() const { return payments_.lines_written(); }

 private:
  bool WriteLinesAndBankMovements();
  void DeleteChequeMovements();
  bool ReadCheques();
  bool ReadTransfers();
  template <typename Row>
  bool ReadPayments(const Sql& sql, const StopMessage& message);

  AccountingRun& run_;
  Globals& glo_ = run_.session().glo;
  const StandardSettings& settings_;
  const bool cheques_;
  const PassWords& words_ = cheques_ ? kChequeWords : kTransferWords;
  // The order of these members matters: they are initialised as declared, whatever the
  // constructor's list says. The words depend on `cheques_`, and `payments_` is given references
  // to `lines_` and `bank_`, so it comes after both.
  PassLines lines_{run_};
  BankEntries bank_;
  PaymentLines payments_;
};

bool PaymentPass::Post() {
  if (!WriteLinesAndBankMovements()) return false;
  run_.Trace(" TOTAL DEBITOS ", lines_.debits(), " TOTAL CREDITOS ", lines_.credits(),
             " RECORDS(MCPTXT) ", lines_.MCPTXT().size());
  // No payments of this kind is no failure: the run goes on to the next kind, and AccountPayments
  // judges the two together.
  if (lines_.MCPTXT().empty()) return true;
  const PassLines::DifferenceWords difference = {
      .subject = words_.subject, .log_ending = " revise", .reports_leading_blank = true};
  if (!lines_.CheckBalance(difference)) return false;
  // In mode "E" the transfers end here, with their lines balanced and their bank movements posted
  // but without vouchers. Their lines still count in `lines_written`.
  if (!cheques_ && settings_.InMode("E")) return true;
  // Cheques or the payroll may share the transfers' voucher type, and the bank must not pay them.
  const VoucherPass pass = {.voucher_type = cheques_ ? settings_.CbteCHQ : settings_.CbteCHQT,
                            .when_invalid = words_.when_invalid,
                            .long_text = payments_.last_cost_centre_party(),
                            .pays_transfers = !cheques_};
  return PostVouchers(run_, settings_, pass, lines_.MCPTXT());
}

bool PaymentPass::WriteLinesAndBankMovements() {
  run_.Trace(" ------------INICIA ", words_.subject, "----------------------");
  glo_.QCL.clear();
  // All deleting comes before the first payment is read, so that a repeated run replaces its lines
  // instead of adding to them. The cheque pass deletes for both voucher types; doing it again in
  // the transfer pass could take away lines that the cheque pass has just written.
  if (cheques_) DeleteChequeMovements();
  bank_.DeletePreviousBankMovements();
  glo_.CONSECUTIVO.clear();
  glo_.STRING.clear();
  glo_.CLASEFCT.clear();
  if (!(cheques_ ? ReadCheques() : ReadTransfers())) return false;
  run_.Trace(" NRO DE REGISTRO GENERADOS ", lines_written());
  return bank_.PostBankMovements() && run_.clean();
}

// Those of the transfers too, whichever their bank.
void PaymentPass::DeleteChequeMovements() {
  const Sql earlier(
      "DELETE FROM MCN WHERE (MCN.COMPROBANTE = ? OR MCN.COMPROBANTE = ?) AND ?"
      " AND (MCN.DOCTO_REF = ? OR MCN.DOCTO_REF LIKE ? ESCAPE ?)",
      settings_.CbteCHQ, settings_.CbteCHQT, LinesOfPeriod(run_.session(), settings_.by_date),
      ChequeReference(glo_), Concat("Tra-%-", Literally(PayrollName(glo_)), "-%"), "!");
  run_.Execute(earlier, Stops("{error} MCN {detail}"));
}

bool PaymentPass::ReadCheques() {
  // In SQL a comparison with NULL is not true, so a bare `<> '9'` would also drop the cheques that
  // have no state; hence OrNull.
  return ReadPayments<Chq>(
      Sql("SELECT * FROM CHQ WHERE ? AND ?"
          " ORDER BY CHQ.FORMAPAGO,CHQ.EMPLEADO,CHQ.N_CHEQUE,CHQ.ID",
          InPeriod("CHQ", run_.period()), OrNull("CHQ.ESTADO", Sql("<> ?", "9"))),
      CopiesAndStops("{error} CONTABLE CHQ {detail} SELECT {statement}"));
}

bool PaymentPass::ReadTransfers() {
  return ReadPayments<Chqt>(Sql("SELECT * FROM CHQT WHERE ? ORDER BY CHQT.EMPLEADO,CHQT.CNSCHQT",
                                InPeriod("CHQT", run_.period())),
                            CopiesAndStops("{error} CHQT {detail} SELECT {statement}"));
}

template <typename Row>
bool PaymentPass::ReadPayments(const Sql& sql, const StopMessage& message) {
  // Counts the whole table and not just the period, so the bar may end short of its total.
  run_.progress().Start(run_.db().CountRows(Row::table()));
  run_.Trace(" FILTRADO ", Row::table().name, " ", sql);
  for (const Row& row : run_.Select<Row>(sql, message)) {
    run_.progress().Yield();
    if (cheques_) run_.Trace(" No hay error al leer el chq");
    run_.progress().Step();
    const PaymentLines::Next next = payments_.Account(PaymentOf(row));
    // Ending the pass and aborting the run both stop the reading, with opposite results. If the
    // third of ten rows gives kEndPass, the other seven stay unread and the result is true, so
    // bank movements and vouchers follow for what was written; kAbortRun gives false and nothing
    // follows.
    if (next != PaymentLines::kNextPayment) return next == PaymentLines::kEndPass;
  }
  return true;
}

void ReadPaymentSettings(Database& db, StandardSettings& settings) {
  // clang-format off
  ReadSettings(db, {
      {"Fisp:CbteCHQ",  "Comprobante Cheque",       kAlfanumerica, "", settings.CbteCHQ},
      {"Fisp:CbteCHQT", "Comprobante transferenci", kAlfanumerica, "", settings.CbteCHQT},
      ThirdPartyIndexSetting(settings.INDICEDTS),
      {"Ralo:WicContCHQCtaDB", "Cuenta debito para Contabilizacion ",         "Alnumerica",  "250501",
       settings.clearing_account},
      {"Fisp:ChqTercero",      "Tercero para cuenta DB del CHQ/CHQT ",        kAlfanumerica, "S",
       settings.ChqTercero},
  });
  // clang-format on
  settings.by_date = PostsByDate(db, settings.CbteCHQ);
}

void ReportNothingAccounted(AccountingRun& run) {
  const std::string text = "CONTABILIZACION DE CHEQUES Y/O TRANSFERENCIA NO GENERDA";
  run.session().Inform(text, "Atencion revise CHQ y CHQT", Icon::kQuestion);
  run.Log(
      " Contabilizacion de cheques generda, Verifique que se hayan realizado las transacciones ");
  run.report().AddFinding(text + " - POR FAVOR REVISE");
}

}  // namespace

bool AccountPayments(AccountingRun& run, StandardSettings settings,
                     std::string_view third_party_type) {
  run.Trace("            INICIA CHEQUES Y TRANSFERENCIA                         ");
  // `settings` is a copy, so the voucher types and `by_date` read here do not reach the caller's
  // settings. Both passes use the `by_date` of the cheques' voucher type.
  ReadPaymentSettings(run.db(), settings);
  // The lines outlast a rollback, and the next run finds them only under the right voucher type.
  if (!run.clean()) return false;
  run.Trace(
      " ***************INICA CONTABILIZACION CHEQUES Y "
      "TRANSFERENCIA********************************** ");
  int lines_written = 0;
  for (const PaymentKind kind : {PaymentKind::kCheque, PaymentKind::kTransfer}) {
    PaymentPass pass(run, settings, kind, third_party_type);
    if (!pass.Post()) return false;
    lines_written += pass.lines_written();
  }
  // The sum decides, not each pass: no cheque lines and four transfer lines succeed, while none of
  // either fails. That false makes the caller roll back the payroll's vouchers too.
  if (lines_written == 0) ReportNothingAccounted(run);
  return lines_written > 0;
}

}  // namespace kevo
