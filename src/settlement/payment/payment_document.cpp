/*
 * Decides how the net of a settlement is paid and records the resulting document on the
 * settlement's LQE row. Depending on the settings it does nothing, writes a transfer, draws a
 * cheque as a bank movement, or creates a payable. The last two share a preparation step that
 * finds the imputation and the indices to charge, and both end by storing the document's reference
 * in the database and the session. A transfer leaves no such reference here.
 */
#include "settlement/payment/payment_document.h"

#include "accounting/common/analysis_indices.h"
#include "accounting/common/bank_movements.h"
#include "platform/support/payroll.h"
#include "settlement/payment/cheque.h"
#include "settlement/payment/document_kind.h"
#include "settlement/payment/payable.h"

namespace kevo {
namespace {

// The header is taken by value, so the session's row stays unchanged and can still serve as the
// earlier state in the update.
Lqe Referring(Lqe header, const Mbc& movement) {
  header.CIA_DOC = movement.COMPANIA;
  header.CNS_DOC = movement.CNSMBC;
  header.TABLA_DOC = "MBC";
  header.NRO_DOC = movement.N_CHEQUE;
  header.ANO_DOC = movement.ANO;
  header.MES_DOC = movement.MES;
  return header;
}

Lqe Referring(Lqe header, const Fct& payable) {
  header.CIA_DOC = payable.COMPANIA;
  header.CNS_DOC = payable.CNSFCT;
  header.TABLA_DOC = "FCT";
  header.NRO_DOC = payable.N_FACTURA;
  header.ANO_DOC = payable.ANO_DOC;
  header.MES_DOC = payable.MES_DOC;
  // A payable also brings its own date into the settlement's accounting date. The movement needs
  // no such line, as it was made with F_CONTABLE to begin with.
  header.F_CONTABLE = payable.F_FACTURA;
  return header;
}

// Serves a single call: it holds references to the settlement, the bank row and the document kind,
// which must outlive it.
class PaymentDocument {
 public:
  PaymentDocument(Settlement& settlement, Decimal net, const Vbc& banks)
      : settlement_(settlement), net_(net), banks_(banks) {}

  void Run();

 private:
  // Writes the transfer that pays the net of the session's settlement.
  void CREAR_CHQT();
  std::optional<NetPayment> Prepare();
  AnalysisIndices FilterImputationIndices(const Ipf& imputation);
  void PayByBankMovement(const NetPayment& payment);
  Text<16> ReadFormOfPayment();
  template <typename Document>
  void StorePaymentDocumentReference(const std::optional<Document>& document);

  Settlement& settlement_;
  const Decimal net_;
  const Vbc& banks_;
  Session& session_ = settlement_.session();
  const Text<20>& kind_ = settlement_.settings().document_kind;
};

void PaymentDocument::Run() {
  const SettlementSettings& settings = settlement_.settings();
  settlement_.Trace(" MOV_FINANCIERO NETO$ PARA MOV_FINANCIERO ", net_, " Fisp:NativaMCH ", kind_,
                    " Fisp:NativaMCH ", settings.native_ledger, " SYS:MENU ", settings.bank_menu);
  // Without the native ledger, S leads to a transfer and other values to nothing. With the ledger
  // on, a bank menu other than 1 leads to a transfer as well. So the kind of document counts only
  // when the ledger is on and the menu is 1.
  if (settings.native_ledger == 0 && settings.transfers_without_ledger != "S") return;
  if (settings.native_ledger == 0 || settings.bank_menu != 1) return CREAR_CHQT();
  if (NamesNoDocument(kind_)) return;

  const std::optional<NetPayment> payment = Prepare();
  if (!payment) return;
  if (NamesBankMovement(kind_)) return PayByBankMovement(*payment);
  StorePaymentDocumentReference(CreatePayableDocument(settlement_, *payment));
}

void PaymentDocument::CREAR_CHQT() {
  O_GENCHQT(session_.db, session_.lqe, session_.fpf, net_).Unreported();
  settlement_.Trace(" CREAR_CHQT LQE:CNS ", session_.lqe.CNS);
}

// Both ways of failing here refuse the settlement, a blank variable and an imputation that cannot
// be fetched, so no document follows.
std::optional<NetPayment> PaymentDocument::Prepare() {
  const Text<30> name = LEERVSV(session_.db, "Daca:Imputacion", "Imputacion", kAlfanumerica, "");
  if (name.empty()) {
    settlement_.Refuse(" Daca:Imputacion No definida en Variables de Usuario");
    return std::nullopt;
  }
  const Result<Ipf> imputation = FetchImputation(settlement_, name);
  if (!imputation) {
    settlement_.Refuse();
    return std::nullopt;
  }
  settlement_.Trace("IR A VERREF ");
  NetPayment payment = {net_, *imputation, FilterImputationIndices(*imputation)};
  settlement_.Trace("loc:tpNativa ", kind_);
  return payment;
}

// Starts from the indices of the settlement header. Kinds G, X and C keep them as they are; for
// the others the filter applies those loaded for the imputation.
AnalysisIndices PaymentDocument::FilterImputationIndices(const Ipf& imputation) {
  AnalysisIndices indices = IndicesOf(session_.lqe);
  if (!FiltersIndices(kind_)) return indices;
  return FilterIndices(indices, settlement_.books().LoadImputationIndices(imputation.IMPUTACION));
}

void PaymentDocument::PayByBankMovement(const NetPayment& payment) {
  std::optional<Mbc> movement;
  if (const Text<16> form = ReadFormOfPayment(); !form.empty()) {
    movement = CREAR_MBC(settlement_, payment, form, banks_.MONEDAP);
    StorePaymentDocumentReference(movement);
  }
  // Set in either case, so a value from an earlier settlement in the session does not linger. A
  // positive net without a movement counts as unpaid, also when the form of payment was blank; a
  // net of 0 does not.
  session_.settlement_unpaid = payment.net > 0 && !movement;
}

// Logs that the variable is empty, if so.
Text<16> PaymentDocument::ReadFormOfPayment() {
  // Kind G has one variable per payment code, so a COD_PAGO of 3 reads Daca:FormaPago3. Kind X
  // reads the plain Daca:FormaPago.
  const bool by_payment_code = SameWord(kind_, "G");
  const std::string variable =
      Concat("Daca:FormaPago", by_payment_code ? session_.lqe.COD_PAGO.str() : "");
  Text<16> form =
      LEERVSV(session_.db, variable, "Forma de de Pago para Bancos - MBC", kAlfanumerica, "");
  if (form.empty()) {
    settlement_.Log(
        " Daca:FormaPago No definida en Variables de Usuario Proceso No generado Variable ",
        by_payment_code ? variable : "");
  }
  return form;
}

template <typename Document>
void PaymentDocument::StorePaymentDocumentReference(const std::optional<Document>& document) {
  // A refused settlement keeps its old reference, and the refusal is not followed by a second
  // message about the missing document.
  if (settlement_.refused()) return;
  if (!document) {
    return settlement_.Log(" Movimiento Financiero  NO Generado por loc:tpNativa ", kind_);
  }
  const Lqe header = Referring(session_.lqe, *document);
  // The update needs both the old and the new row, so the session takes the new one only
  // afterwards. Later steps then start from the row with the reference in it.
  session_.db.Update(session_.lqe, header).Unreported();
  session_.lqe = header;
}

}  // namespace

void MOV_FINANCIERO(Settlement& settlement, Decimal net, const Vbc& banks) {
  PaymentDocument(settlement, net, banks).Run();
}

}  // namespace kevo
