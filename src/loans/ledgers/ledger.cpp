/*
 * Builds journal entries about a loan and reports ledger rows that a reversal did not find.
 * Entries carry the loan's number in CNSDEMODULO, which the key of a missed row names N_PRESTAMO
 * again.
 */
#include "loans/ledgers/ledger.h"

namespace kevo {

Pcid LoanEntry(std::string_view tag, const Msp& loan) {
  Pcid entry = Tagged(tag);
  entry.EMPLEADO = loan.EMPLEADO;
  entry.CNSDEMODULO = loan.N_PRESTAMO;
  entry.NROCONTRATO = loan.NROCONTRATO;
  return entry;
}

// The journal must be set, since it is used here unchecked.
void Ledger::MissedRow(const Pcid& entry, std::string_view added) {
  const Sql key(
      "TIPO_NOM = ? AND CLASE_NOM = ? AND EMPLEADO = ? AND N_PRESTAMO = ? AND ANO_PRO = ? AND"
      " MES_PRO = ? AND PERIODO = ?",
      entry.TIPO_NOM, entry.CLASE_NOM, entry.EMPLEADO, entry.CNSDEMODULO, entry.ANO, entry.MES,
      entry.PERIODO);
  options_.journal->Missed(entry, Concat(key),
                           Sql("PCID.CIERREDE = ? AND PCID.EMPLEADO = ? AND PCID.CNSDEMODULO = ?",
                               added, entry.EMPLEADO, entry.CNSDEMODULO));
}

}  // namespace kevo
