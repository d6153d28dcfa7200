#include "processes/savings/savings_journal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// The whole saving. The concept, the class and the contract of a changed one may have been
// corrected since, and stay as they are.
const JournalMap<Ahe> kChanged{
    "PUTAHE",
    Names(&Ahe::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Ahe::N_AHORRO, &Pcid::CNSDEMODULO),
    Notes(&Ahe::CLASE_AHE, &Pcid::CLASEMODULO),
    Notes(&Ahe::CPTO, &Pcid::CONCEPTO),
    Saves(&Ahe::F_INICIO, &Pcid::F1),
    Saves(&Ahe::F_ACTUALIZA, &Pcid::F2),
    Saves(&Ahe::CPTO_ASOC, &Pcid::CPTO_ASOC),
    Saves(&Ahe::ACUMULADO, &Pcid::ACUM_PAG),
    Saves(&Ahe::TP_CUOTA, &Pcid::TP_CUOTA),
    Saves(&Ahe::VR_CUOTA, &Pcid::VALOR),
    Saves(&Ahe::PORCENT, &Pcid::PORCENT),
    Saves(&Ahe::TP_CPTO, &Pcid::TP_CPTO),
    Saves(&Ahe::ESTADO, &Pcid::ESTADO),
    Notes(&Ahe::NROCONTRATO, &Pcid::NROCONTRATO),
};
const JournalMap<Ahe> kDeleted("BORRAAHE", kChanged);

// The traces of a changed saving given back.
auto TracesGivingBack(Process& process, const Pcid& entry) {
  return [&process, &entry](const Ahe& saving, const Ahe&, const Status& written) {
    process.Trace(" ANTES UPDATE AHE AHE:EMPLEADO ", saving.EMPLEADO, " AHE:ACUMULADO ",
                  saving.ACUMULADO);
    process.Trace(" UPDATE AHE PCID:EMPLEADO ", entry.EMPLEADO, " PCID:ACUM_PAG ", entry.ACUM_PAG,
                  " ERROR ", written.text());
  };
}

// The saving may be there already, after a failed run. Another that took its number must stay.
void RestoreDeleted(Process& process, const Pcid& entry) {
  const Ahe saving = kDeleted.Rebuilt(entry);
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

Pcid EntryForChanged(const Ahe& saving) { return kChanged.EntryFor(saving); }
Pcid EntryForDeleted(const Ahe& saving) { return kDeleted.EntryFor(saving); }

bool RestoreSavings(Process& process, const Pcid& entry) {
  if (kChanged.Undo(process.run_register(), entry,
                    {.gives_back = TracesGivingBack(process, entry)})) {
    return true;
  }
  if (!kDeleted.Tags(entry)) return false;
  RestoreDeleted(process, entry);
  return true;
}

}  // namespace kevo
