#include "processes/savings/savings_journal.h"

namespace kevo {
namespace {

constexpr std::string_view kChanged = "PUTAHE";
constexpr std::string_view kDeleted = "BORRAAHE";

// Calls `copy` with each column of a saving and the journal field that keeps it.
template <typename Saving, typename Entry, typename Copy>
void ForEachKeptColumn(Saving& saving, Entry& entry, Copy copy) {
  copy(saving.EMPLEADO, entry.EMPLEADO);
  copy(saving.N_AHORRO, entry.CNSDEMODULO);
  copy(saving.CLASE_AHE, entry.CLASEMODULO);
  copy(saving.CPTO, entry.CONCEPTO);
  copy(saving.F_INICIO, entry.F1);
  copy(saving.F_ACTUALIZA, entry.F2);
  copy(saving.CPTO_ASOC, entry.CPTO_ASOC);
  copy(saving.ACUMULADO, entry.ACUM_PAG);
  copy(saving.TP_CUOTA, entry.TP_CUOTA);
  copy(saving.VR_CUOTA, entry.VALOR);
  copy(saving.PORCENT, entry.PORCENT);
  copy(saving.TP_CPTO, entry.TP_CPTO);
  copy(saving.ESTADO, entry.ESTADO);
  copy(saving.NROCONTRATO, entry.NROCONTRATO);
}

Pcid EntryFor(std::string_view tag, const Ahe& saving) {
  Pcid entry = Tagged(tag);
  ForEachKeptColumn(saving, entry, [](const auto& column, auto& field) { field = column; });
  return entry;
}

Ahe ImageIn(const Pcid& entry) {
  Ahe saving;
  ForEachKeptColumn(saving, entry, [](auto& column, const auto& field) { column = field; });
  return saving;
}

// The concept, the class and the contract may have been corrected since, and stay as they are.
Ahe AsJournalled(const Ahe& saving, const Pcid& entry) {
  Ahe restored = ImageIn(entry);
  restored.CPTO = saving.CPTO;
  restored.CLASE_AHE = saving.CLASE_AHE;
  restored.NROCONTRATO = saving.NROCONTRATO;
  return restored;
}

void RestoreChanged(Process& process, const Pcid& entry) {
  const Sql journalled("SELECT * FROM AHE WHERE AHE.EMPLEADO = ? AND AHE.N_AHORRO = ?",
                       entry.EMPLEADO, entry.CNSDEMODULO);
  for (const Ahe& saving : process.Select<Ahe>(journalled)) {
    process.Trace(" ANTES UPDATE AHE AHE:EMPLEADO ", saving.EMPLEADO, " AHE:ACUMULADO ",
                  saving.ACUMULADO);
    const Status written =
        process.run_register().Restore(entry, saving, AsJournalled(saving, entry));
    process.Trace(" UPDATE AHE PCID:EMPLEADO ", entry.EMPLEADO, " PCID:ACUM_PAG ", entry.ACUM_PAG,
                  " ERROR ", written.text());
  }
}

// The saving may be there already, after a failed run. Another that took its number must stay.
void RestoreDeleted(Process& process, const Pcid& entry) {
  const Ahe saving = ImageIn(entry);
  const Result<Ahe> holder = process.db().Fetch<Ahe>(saving.N_AHORRO);
  if (holder.failed()) return;
  if (holder && (holder->EMPLEADO != saving.EMPLEADO || holder->F_INICIO != saving.F_INICIO)) {
    return process.session().Fail("CHORR - No se pudo restaurar el ahorro ", saving.N_AHORRO,
                                  " del empleado ", saving.EMPLEADO,
                                  ": otro ahorro tiene su número");
  }
  process.run_register().PutBack(entry, saving).Unreported();
}

}  // namespace

Pcid EntryForChanged(const Ahe& saving) { return EntryFor(kChanged, saving); }
Pcid EntryForDeleted(const Ahe& saving) { return EntryFor(kDeleted, saving); }

void RestoreSavings(Process& process, const Pcid& entry) {
  if (HasTag(entry, kChanged)) RestoreChanged(process, entry);
  if (HasTag(entry, kDeleted)) RestoreDeleted(process, entry);
}

}  // namespace kevo
