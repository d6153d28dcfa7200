/*
 * Turns the net of a settlement into a payable, an FCT header with a single FCTI instalment for
 * the whole amount. The header is filled from user settings and the settlement, linked to it, and
 * inserted; the instalment is then derived from the stored header. The linking step stands on its
 * own so that other payables of the settlement can use it. It can refuse the settlement, so it has
 * to come before the insert.
 */
#include "settlement/payment/payable.h"

#include "accounting/common/bank_movements.h"
#include "accounting/common/payables.h"
#include "platform/support/period_texts.h"
#include "settlement/payment/document_kind.h"

namespace kevo {
namespace {

struct PayableSettings {
  Text<20> type;
  Text<16> transaction;
  Text<20> subtype;
};

PayableSettings ReadPayableSettings(Settlement& settlement) {
  PayableSettings settings;
  ReadSettings(
      settlement.db(),
      {{"Daca:ftctipo", "Tipo del Fct", kAlfanumerica, "", settings.type},
       {"Daca:transaccion", "transaccion del Fct", kAlfanumerica, "", settings.transaction},
       {"Daca:subtipo", "subtipo del Fct", kAlfanumerica, "", settings.subtype}});
  settlement.Trace("LOC:ftctipo ", settings.type, " LOC:transaccion ", settings.transaction,
                   " LOC:subtipo ", settings.subtype);
  return settings;
}

// The status of NewPayable travels back with the row, and CreatePayableDocument tests it before
// linking or storing anything.
Result<Fct> PayableOf(Settlement& settlement, const NetPayment& payment) {
  const PayableSettings settings = ReadPayableSettings(settlement);
  const Lqe& header = settlement.header();
  settlement.Trace("glo:ciausr ", settlement.glo().CIAUSR, " LOC:IMPUTACION ",
                   payment.imputation.IMPUTACION);
  Result<Fct> payable =
      NewPayable(settlement, header.EMPLEADO, header.F_LIQUIDACION, settings.transaction);
  // Rounded once for both fields. The instalment later takes its amount from VR_TOTAL, so header
  // and instalment agree.
  payable->VR_FACTURA = payable->VR_TOTAL = payment.net.Round().ToDouble();
  payable->TIPO = settings.type;
  payable->SUBTIPO = settings.subtype;
  // The period follows the document's own year and month, as NewPayable left them.
  payable->ANO = payable->ANO_DOC;
  payable->MES = payable->MES_DOC;
  return payable;
}

// Looks the cost centre up under the index from the settings. After a refusal the code runs on to
// the last line, where the status of the lookup makes the result false.
bool FindPayableStructureThirdParty(Settlement& settlement, Fct& payable) {
  const Text<20>& index = settlement.settings().structure_index;
  const Text<20>& cost_centre = settlement.header().CCOSTO;
  const Result<Dts> structure = settlement.db().Fetch<Dts>(index, cost_centre);
  if (!structure) {
    settlement.Refuse(" NO ENCONTRO DTS PARA LOC:INDICEDTS ", index, " LQE:CCOSTO ", cost_centre);
  }
  payable.TERCERO_DTS = structure->IDTERCERO;
  return structure.status().ok();
}

bool InsertPayableHeader(Settlement& settlement, Fct& payable) {
  Session& session = settlement.session();
  if (session.stamps.Insert(payable, "CNSFCT", CompanyStamp(session.glo)).failed()) return false;
  settlement.Trace("ADD FCT FCT:CNSFCT ", payable.CNSFCT);
  return true;
}

// Must follow the header's insert, since the instalment copies its identity from the payable. The
// mark in CXP_CXC depends on the imputation: an IND_APLICA of 2 gives 1, and other values give a
// blank.
void AddPayableInstalment(Settlement& settlement, const Fct& payable, const NetPayment& payment) {
  Fcti instalment = FirstInstalment(payable, payment.imputation, payable.VR_TOTAL, payment.indices);
  instalment.CXP_CXC = CrossingMark(payment.imputation);
  instalment.N_FACTURA = payable.N_FACTURA;
  settlement.db().Insert(instalment).Unreported();
  settlement.Trace("ADD FCTI FCTI:CNSFCT ", instalment.CNSFCT, " FCTI:IDTERCERO ",
                   instalment.IDTERCERO, " FCTI:N_CUOTA ", instalment.N_CUOTA, " IPF:IND_APLICA ",
                   payment.imputation.IND_APLICA, " FCTI:CXP_CXC ", instalment.CXP_CXC,
                   " FCTI:MCPCNS ", instalment.MCPCNS);
}

}  // namespace

std::optional<Fct> CreatePayableDocument(Settlement& settlement, const NetPayment& payment) {
  if (payment.net <= 0) {
    // A net of 0 or less is logged but not refused, so the settlement itself can go on.
    settlement.Log(" FCT No Generado por Neto <= 0 ", payment.net);
    return std::nullopt;
  }
  Result<Fct> payable = PayableOf(settlement, payment);
  // Linking fills fields that the insert has to store. It also stops here when the cost centre's
  // third party is missing, before a header has been written.
  if (!payable || !LinkToSettlement(settlement, *payable)) return std::nullopt;
  if (!InsertPayableHeader(settlement, *payable)) return std::nullopt;
  AddPayableInstalment(settlement, *payable, payment);
  return *payable;
}

bool LinkToSettlement(Settlement& settlement, Fct& payable) {
  const Lqe& header = settlement.header();
  payable.MODULO = "LQE";
  payable.IDAFILIADO = settlement.keys.DETALLEFCT;
  payable.EMPLEADO = header.EMPLEADO;
  payable.NOMINA = PayrollName(header);
  // The lookup runs only for kinds E and X; for the others the link succeeds at once. A payable
  // made for the net can be of kind E but not X, because X is paid by a bank movement.
  return !NamesStructureThirdParty(settlement.settings().document_kind) ||
         FindPayableStructureThirdParty(settlement, payable);
}

}  // namespace kevo
