#include "loans/instalment_journal.h"

namespace kevo {
namespace {

// The columns that an instalment and its entry call by the same name.
template <typename From, typename To>
void CopyNamesakes(const From& from, To& to) {
  to.EMPLEADO = from.EMPLEADO;
  to.CUOTA_P = from.CUOTA_P;
  to.CONCEPTO = from.CONCEPTO;
  to.TP_ASOC = from.TP_ASOC;
  to.CADA_D = from.CADA_D;
  to.CPTO_ASOC = from.CPTO_ASOC;
  to.TP_CES = from.TP_CES;
  to.VALOR = from.VALOR;
  to.ACUM_PAG = from.ACUM_PAG;
  to.VAL_POR = from.VAL_POR;
  to.TP_CUOTA = from.TP_CUOTA;
  to.TP_CPTO = from.TP_CPTO;
  to.PORCENT = from.PORCENT;
}

Pcid EntryFor(std::string_view tag, const Lib& instalment) {
  Pcid entry = Tagged(tag);
  CopyNamesakes(instalment, entry);
  entry.CNSDEMODULO = instalment.N_PRESTAMO;
  entry.F1 = instalment.FECHA;
  entry.F2 = instalment.FECHA_COBRO;
  return entry;
}

Lib InstalmentIn(const Pcid& entry) {
  Lib instalment;
  CopyNamesakes(entry, instalment);
  instalment.N_PRESTAMO = entry.CNSDEMODULO;
  instalment.FECHA = entry.F1;
  instalment.FECHA_COBRO = entry.F2;
  return instalment;
}

}  // namespace

Sql InstalmentsOf(std::string_view employee, std::string_view loan_number) {
  return Sql("SELECT * FROM LIB WHERE LIB.EMPLEADO = ? AND LIB.N_PRESTAMO = ?", employee,
             loan_number);
}

void InstalmentJournal::Change(const Lib& before, const Lib& after) {
  register_.Change(EntryFor(kChanged, before), before, after).Unreported();
}

Status InstalmentJournal::Add(Lib instalment) {
  return register_.Add(EntryFor(kAdded, instalment), instalment);
}

void InstalmentJournal::DeleteInstalments(const Msp& loan) {
  const Sql plan =
      InstalmentsOf(loan.EMPLEADO, loan.N_PRESTAMO) + Sql(" ORDER BY LIB.FECHA,LIB.CUOTA_P");
  for (const Lib& instalment : process_.Select<Lib>(plan, kReadingInstalments)) {
    register_.Remove(EntryFor(kDeleted, instalment), instalment).Unreported();
  }
}

void InstalmentJournal::Undo(const Pcid& entry) {
  if (HasTag(entry, kAdded)) return db_.Delete(InstalmentIn(entry)).Unreported();
  const bool changed = HasTag(entry, kChanged);
  if (!changed && !HasTag(entry, kDeleted)) return;
  const Result<Lib> current = db_.Fetch<Lib>(entry.CNSDEMODULO, entry.CUOTA_P);
  if (current.failed()) return;
  if (changed && current) register_.Restore(entry, *current, InstalmentIn(entry)).Unreported();
  if (!changed && !current) register_.PutBack(entry, InstalmentIn(entry)).Unreported();
}

}  // namespace kevo
