/*
 * Writes amounts owed to the database, each as a payable FCT with a single instalment FCTI.
 * CreatePayables takes them in order of third party and imputation and stops at the first that
 * fails; nothing here undoes rows already inserted. For each amount, Write reads the imputation,
 * builds the payable, lets the caller complete it, inserts it and then adds the instalment. That
 * order matters because the instalment copies the payable's CNSFCT. NewPayable and FirstInstalment
 * can also be called on their own.
 */
#include "accounting/common/payables.h"

#include "platform/support/period_texts.h"
#include "platform/support/series.h"

namespace kevo {
namespace {

// Serves one call of CreatePayables. It keeps references to the books and options, which must
// outlive it, and reads each imputation once.
class PayableWriter {
 public:
  PayableWriter(Books& books, const PayableOptions& options)
      : books_(books), procedure_(books.procedure()), options_(options) {}

  bool Write(const OwedAmount& owed);

 private:
  Result<Fct> CreatePayableInvoice(const OwedAmount& owed, const Ipf& imputation);
  Result<Cutp> FindPayablePolicy(const Ipf& imputation);
  bool InsertPayableInvoice(Fct& payable);
  bool CreatePayableInstalment(const OwedAmount& owed, const Fct& payable, const Ipf& imputation);

  Books& books_;
  Procedure& procedure_;
  const PayableOptions& options_;
  // Needs procedure_, and imputations_ needs session_, so these members must keep their order.
  Session& session_ = procedure_.session();
  RowCache<Ipf> imputations_{session_.db};
  // Serves the trace alone, which shows the third party of the amount written before this one.
  Text<20> last_third_party_;
};

bool PayableWriter::Write(const OwedAmount& owed) {
  procedure_.Trace("* Generando cxp QFCT:IMPUTACION ", owed.IMPUTACION, " QFCT:NIT ",
                   owed.IDTERCERO, " QFCT:VALOR ", owed.VALOR, " QFCT:DBCR ", owed.DBCR,
                   " QFCT:NC  LOC:NIT = ", last_third_party_, " QFCT:INDMODULO = ");
  const Result<Ipf>& imputation = imputations_.Fetch(session_.glo.CIAUSR, owed.IMPUTACION);
  // An imputation that does not exist skips the amount and lets the run go on; a failed read ends
  // it.
  if (!imputation) return !imputation.failed();
  last_third_party_ = owed.IDTERCERO;
  Result<Fct> payable = CreatePayableInvoice(owed, *imputation);
  // Each step runs only if the one before it succeeded. The caller's part comes before the insert
  // so that what it fills in is saved, and its refusal leaves no row.
  return payable && options_.complete(*payable) && InsertPayableInvoice(*payable) &&
         CreatePayableInstalment(owed, *payable, *imputation);
}

// Its one instalment is all that the payable is worth, whichever the side.
Result<Fct> PayableWriter::CreatePayableInvoice(const OwedAmount& owed, const Ipf& imputation) {
  // Counted before anything can fail, so the count covers attempts, not payables written.
  ++session_.glo.TREG;
  const Result<Cutp> policy = FindPayablePolicy(imputation);
  if (policy.failed()) return policy.status();
  Result<Fct> payable = NewPayable(procedure_, owed.IDTERCERO, owed.F_FACTURA, policy->TRANSACCION);
  // A sum of -50 is stored as 50. A sum of zero is not filtered out and gives a payable of zero.
  payable->VR_FACTURA = payable->VR_TOTAL = owed.VALOR.Abs().ToDouble();
  payable->TIPOTERCERO = owed.TIPOTER;
  payable->TIPO = owed.COMPROBANTE;
  payable->SUBTIPO = policy->SUBTIPO;
  // The accounting period is the session's, whatever the invoice date says.
  payable->ANO = session_.cpc.ANO;
  payable->MES = session_.cpc.MES;
  return payable;
}

// Where several policies match, the one with the lowest ID is taken.
Result<Cutp> PayableWriter::FindPayablePolicy(const Ipf& imputation) {
  const Sql policies(
      "SELECT * FROM CUTP WHERE CUTP.COMPANIA = ? AND CUTP.POLCONTABLE = ? AND CUTP.TPASIENTO = ?"
      " ORDER BY CUTP.ID",
      session_.glo.CIAUSR, imputation.POLCONTABLE, "CXP");
  return procedure_.Select<Cutp>(policies).First();
}

bool PayableWriter::InsertPayableInvoice(Fct& payable) {
  // Holds the payable by reference, so the trace shows the CNSFCT it has at the time of the call.
  const auto trace_failure = [&](const Status& status) {
    procedure_.Trace("Error creando FCT FCT:N_FACTURA ", payable.N_FACTURA, " FCT:CNSFCT ",
                     payable.CNSFCT, " ERROR ", status.text(), " ", status.code(), " FCT");
  };
  // A duplicate key is traced from the callback; the returned status decides whether the payable
  // counts as written.
  const Status inserted = session_.stamps.Insert(payable, "CNSFCT", options_.stamp, [&] {
    trace_failure({Status::kDuplicateKey, ""});
  });
  if (inserted.failed()) {
    trace_failure(inserted);
    return false;
  }
  procedure_.Trace("Crea FCT FCT:N_FACTURA ", payable.N_FACTURA, " QFCT:NIT ", payable.IDTERCERO,
                   " fct:vr_factura ", payable.VR_FACTURA, " FCT:CNSFCT ", payable.CNSFCT);
  return true;
}

bool PayableWriter::CreatePayableInstalment(const OwedAmount& owed, const Fct& payable,
                                            const Ipf& imputation) {
  // Without the filter, the instalment carries the indices of the first line as they are.
  const AnalysisIndices indices =
      options_.filters_indices ? FilterIndices(owed, books_.LoadImputationIndices(owed.IMPUTACION))
                               : owed.indices();
  Fcti instalment = FirstInstalment(payable, imputation, owed.VALOR.Abs(), indices);
  instalment.CPTORETEN = owed.CPTORET;
  instalment.IDSEDE = owed.IDSEDE;
  // Comes last, so the caller can replace what was set above but cannot miss the insert.
  options_.complete_instalment(instalment, payable, imputation);
  if (session_.db.Insert(instalment).failed()) return false;

  procedure_.Trace("* Crea FCTi fcti:N_CUOTA ", instalment.N_CUOTA, " fcti:IMPUTACION ",
                   instalment.IMPUTACION, " fcti:vr_total ", instalment.VR_TOTAL, " fcti:cnsfct ",
                   instalment.CNSFCT, " fcti:db_cr ", instalment.DB_CR,
                   " QFCT:IND_APLICA = ", owed.IND_APLICA, " FCTI:CXP_CXC = ", instalment.CXP_CXC);
  procedure_.Trace("actualiza FCT FCT:N_FACTURA ", payable.N_FACTURA, " QFCT:NIT ",
                   payable.IDTERCERO, " FCT:VR_FACTURA ", payable.VR_FACTURA, " FCT:VR_TOTAL ",
                   payable.VR_TOTAL);
  return true;
}

// The due date counts calendar days: 31 January 2026 with 30 days falls due on 2 March 2026.
void DatePayable(Fct& payable, Date date, const Trf& terms) {
  payable.F_FACTURA = date;
  payable.ANO_DOC = YearText(date);
  payable.MES_DOC = MonthText(date);
  payable.DIA_DOC = DayText(date);
  payable.F_VENCE = date + terms.DIAS_VENCE;
  payable.DIAS_VENCE = terms.DIAS_VENCE;
  payable.DIAS_CUOTA = terms.DIAS_CUOTA;
}

}  // namespace

// An empty list writes nothing and succeeds.
bool CreatePayables(Books& books, const OwedAmounts& QFCT, const PayableOptions& options) {
  books.procedure().Trace(" VERQFCT RECORDS(QFCT) ", QFCT.size());
  PayableWriter writer(books, options);
  for (const auto& [key, owed] : QFCT) {
    if (!writer.Write(owed)) return false;
  }
  return true;
}

Result<Fct> NewPayable(Procedure& procedure, std::string_view third_party, Date date,
                       std::string_view transaction) {
  Globals& glo = procedure.session().glo;
  // Read before a number is requested, so a failed read does not ask for one.
  const Result<Trf> terms = procedure.db().Fetch<Trf>(glo.CIAUSR, transaction);
  if (terms.failed()) return terms.status();
  // Stays set in the session's globals after the call.
  glo.PREFIJOCNS = "FCTP";
  const Result<std::string> number = OGENGCSS(procedure.db(), glo.PREFIJOCNS);
  if (!number) return number.status();
  procedure.Trace(" FCT:N_FACTURA ", *number);

  Fct payable;
  payable.COMPANIA = glo.CIAUSR;
  payable.CLASE = "P";
  payable.IDTERCERO = third_party;
  payable.N_FACTURA = *number;
  payable.TRANSACCION = transaction;
  payable.TIPO_DOC = payable.IND_PERIODO = "C";
  payable.SERIE = "001";
  payable.USUARIO = glo.USUARIO;
  payable.GRUPO = glo.GRUPO;
  payable.ESTADO = "1";
  DatePayable(payable, date, *terms);
  return payable;
}

Fcti FirstInstalment(const Fct& payable, const Ipf& imputation, Decimal value,
                     const AnalysisIndices& indices) {
  Fcti instalment;
  instalment.indices() = indices;
  // Has to follow the copy of the indices, which would bring both values back.
  instalment.DIVISION = instalment.SUBDIVISION = "";
  instalment.IDTERCERO = payable.IDTERCERO;
  instalment.CNSFCT = instalment.MCPCNS = payable.CNSFCT;
  instalment.N_CUOTA = 1;
  // Being the only instalment, it falls due with the payable, while its DIAS come from DIAS_CUOTA.
  instalment.F_VENCE = payable.F_VENCE;
  instalment.DIAS = payable.DIAS_CUOTA;
  instalment.VR_TOTAL = value.ToDouble();
  instalment.IMPUTACION = imputation.IMPUTACION;
  // The side is the imputation's, not that of the amount, whose sign the caller has already
  // dropped.
  instalment.DB_CR = imputation.DB_CR;
  instalment.TP_IMPT = imputation.TP_IMPT;
  instalment.ESTADO = instalment.IND_APLICA = "1";
  return instalment;
}

}  // namespace kevo
