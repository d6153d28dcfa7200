#include "loans/ledgers/ledger.h"

namespace kevo {

Pcid LoanEntry(std::string_view tag, const Msp& loan) {
  Pcid entry = Tagged(tag);
  entry.EMPLEADO = loan.EMPLEADO;
  entry.CNSDEMODULO = loan.N_PRESTAMO;
  entry.NROCONTRATO = loan.NROCONTRATO;
  return entry;
}

}  // namespace kevo
