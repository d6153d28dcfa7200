/*
 * Opens a loan in MSP for a movement whose concept asks for one, and deletes it again on reversal.
 * CreateAutomaticLoan checks the concept's set-up, then OpenLoan fills the row, sets its terms,
 * draws a number and adds it together with a journal entry. That entry keeps the loan number in
 * CNSDEMODULO, which is all that DeleteAutomaticLoan needs to find the loan.
 */
#include "processes/accumulation/automatic_loans.h"

#include "platform/support/period_texts.h"
#include "platform/support/series.h"
#include "processes/common/journal_map.h"

namespace kevo {
namespace {

std::string Slashed(Date date) {
  return Concat(DayText(date), "/", MonthText(date), "/", date.year());
}

// A movement with a VALOR of 300 gives 300 in MONTO, MONTO_T, MONTO_SOL and CUOTA alike. The
// number and the payment terms are still blank here; OpenLoan adds them.
Msp LoanFor(const Mlq& movement, const Cmp& loan_class, const Session& session) {
  const Globals& glo = session.glo;
  Msp loan;
  loan.EMPLEADO = movement.EMPLEADO;
  loan.NROCONTRATO = movement.NROCONTRATO;
  loan.CLASE_PRE = loan_class.CLASE_PRE;
  loan.NOMBRE = loan_class.DESCRIPCION;
  loan.MONTO = loan.MONTO_T = loan.MONTO_SOL = loan.CUOTA = movement.VALOR;
  loan.F_SOLICITUD = loan.F_PRESTAMO = loan.F_INI = session.cpr.F_INI;
  loan.DIAS = Decimal(session.tnm.DIAS_PERIODO).ToInt();
  loan.IND_APROBADO = "1";
  loan.USUARIO = glo.USUARIO;
  loan.DETALLE = Concat("AUTOPRESTAMO ", glo.ANO, glo.MES, glo.PERIODO, " CACUM");
  return loan;
}

// The loan is deleted by its number.
const JournalMap<Msp> kJournal{
    kAutomaticLoanTag,
    Notes(&Msp::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Msp::N_PRESTAMO, &Pcid::CNSDEMODULO),
    Notes(&Msp::MONTO_T, &Pcid::VALOR),
    Notes(&Msp::ACUM_PAG, &Pcid::ACUM_PAG),
};

// AddNumbered gets this as a function, so the entry is built from the loan it is handed and not
// from one prepared beforehand.
Pcid EntryFor(const Msp& loan) { return kJournal.EntryFor(loan); }

}  // namespace

void AutomaticLoans::CreateAutomaticLoan(const Mlq& movement, const ConceptSlots& concept_slots) {
  process_.Trace(" AUTOMSP Empleado ", movement.EMPLEADO, " TBC:MOD_PREST ",
                 concept_slots.MOD_PREST, " TBC:Concepto ", concept_slots.CONCEPTO);
  // Tested first, so concepts without this mark cost no reading of variables.
  if (concept_slots.MOD_PREST != "S") return;
  const Text<5> enabled = variables_.VARCPTGEN(movement.CONCEPTO, "AutoPrestamo");
  const Text<5> class_code = variables_.VARCPTGEN(movement.CONCEPTO, "MspClasePre");
  // Both are needed: the switch alone does not say which class of loan to open.
  if (!SameWord(enabled, "S") || class_code.empty()) return;

  const Session& session = process_.session();
  process_.Trace(" Inicia Saldo Autoprestamo del Empleado ", movement.EMPLEADO, " Prestamo ",
                 session.glo.TBW, " LOC:CLASE_PRE ", class_code.padded(), " CPR:f_INI ",
                 Slashed(session.cpr.F_INI));
  // A class code without a row of its own opens no loan.
  if (const Result<Cmp>& loan_class = classes_.Fetch(class_code)) OpenLoan(movement, *loan_class);
}

void AutomaticLoans::OpenLoan(const Mlq& movement, const Cmp& loan_class) {
  Msp loan = LoanFor(movement, loan_class, process_.session());
  SetTerms(loan, movement.CONCEPTO);
  const Result<std::string> number = NextLoanNumber();
  loan.N_PRESTAMO = *number;
  // The number is tested first, so a loan without one is never added. Either failure goes to the
  // log, and the caller is not told.
  if (!number || process_.run_register().AddNumbered(loan, EntryFor).failed()) {
    return process_.Log(" Error grabando Prestamo para saldo en Rojo del Empleado ", loan.EMPLEADO,
                        " msp:n_prestamo ", loan.N_PRESTAMO);
  }
  process_.Trace(" GRABANDO PRESTAMO PARA EL EMPLEADO ", loan.EMPLEADO, " MSP:N_PRESTAMO ",
                 loan.N_PRESTAMO, " MLQ:VALOR ", movement.VALOR);
}

void AutomaticLoans::SetTerms(Msp& loan, std::string_view concept_code) {
  loan.CALENDARIO = variables_.VARCPTGEN(concept_code, "MspCalendario");
  if (loan.CALENDARIO.empty()) loan.CALENDARIO = "C";
  loan.FORMA_PAGO = variables_.VARCPTGEN(concept_code, "MspFormaPago");
  if (loan.FORMA_PAGO.empty()) loan.FORMA_PAGO = "N";
  // Works the other way round from the defaults above: only an exact "N" leaves the field blank,
  // so a concept without the variable gets "1".
  loan.IND_PAG = variables_.VARCPTGEN(concept_code, "MspIndPago") == "N" ? "" : "1";
  loan.TP_AMORTIZA = variables_.VARCPTGEN(concept_code, "MspTp_Amortiza");
}

Result<std::string> AutomaticLoans::NextLoanNumber() {
  Session& session = process_.session();
  // This changes the session's shared MODULO, which still holds "VUX" after the call.
  session.glo.MODULO = "VUX";
  const Result<Cns> series = OGENCNS(session.db, session.glo.MODULO);
  if (!series) return series.status();
  // The year is today's, not the period's. The counter takes 8 digits, so 57 becomes 00000057.
  return YearText(session.today()) + Digits(series->CONSECUTIVO, 8);
}

// A loan that is gone already was deleted by the loan closing, which reopens it only while this
// journal lasts, or by a reversal that is now run again.
bool DeleteAutomaticLoan(Process& process, const Pcid& entry) {
  if (!kJournal.Tags(entry)) return false;
  const Result<Msp> loan = process.db().Fetch<Msp>(entry.CNSDEMODULO);
  if (!loan) return true;
  process.db().Delete(*loan).Unreported();
  process.Trace(" BORRANDO MSP PCID:CNSDEMODULO ", entry.CNSDEMODULO);
  return true;
}

}  // namespace kevo
