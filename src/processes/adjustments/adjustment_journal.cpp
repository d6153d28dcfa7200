#include "processes/adjustments/adjustment_journal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// Each added row is taken as inserted, with its number. The number alone would not find it: once
// a failed reversal has freed it, another row may take it.
const JournalMap<Acu> kAddedAccumulation{
    "ADDACU",
    Names(&Acu::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Acu::CONCEPTO, &Pcid::CONCEPTO),
    Names(&Acu::ID, &Pcid::CNSDEMODULO),
    Names(&Acu::N_PRESTAMO, &Pcid::CLASEMODULO),
};

const JournalMap<Mlq> kAddedMovement{
    "ADDMLQ",
    Notes(&Mlq::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Mlq::CONCEPTO, &Pcid::CONCEPTO),
    Notes(&Mlq::CNSMLQ, &Pcid::CNSDEMODULO),
    Notes(&Mlq::N_PRESTAMO, &Pcid::CLASEMODULO),
};

// No run of ours writes it.
const JournalMap<Acu> kChangedAccumulation{
    "putACU",
    Names(&Acu::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Acu::CONCEPTO, &Pcid::CONCEPTO),
    Saves(&Acu::CANTIDAD, &Pcid::CANTIDAD),
    Saves(&Acu::HORAS, &Pcid::HORAS),
    Saves(&Acu::VALOR, &Pcid::VALOR),
};

// Beside the employee of the novelty.
const JournalMap<Aje> kChangedState{
    "PUTAJE",
    Names(&Aje::N_AUXILIO, &Pcid::CNSDEMODULO),
    Saves(&Aje::ESTADO, &Pcid::ESTADO),
};

// Likewise.
void DeleteAdjustmentMovement(Process& process, const Pcid& entry) {
  const Sql remove("DELETE FROM MLQ WHERE MLQ.NROINTERNO = ? AND EMPLEADO = ? AND N_PRESTAMO = ?",
                   ToInt(entry.CNSDEMODULO), entry.EMPLEADO, entry.CLASEMODULO);
  process.db().Execute(remove).status().Unreported();
}

}  // namespace

Pcid AccumulationEntry(const Acu& row) { return kAddedAccumulation.EntryFor(row); }

Pcid MovementEntry(const Mlq& row) { return kAddedMovement.EntryFor(row); }

Pcid StateEntry(const Nvn& novelty, const Aje& adjustment) {
  Pcid about;
  about.EMPLEADO = novelty.EMPLEADO;
  return kChangedState.EntryFor(adjustment, std::move(about));
}

bool UndoAdjustmentEntry(Process& process, const Pcid& entry) {
  RunRegister& run_register = process.run_register();
  if (kAddedMovement.Tags(entry)) {
    DeleteAdjustmentMovement(process, entry);
    return true;
  }
  return kAddedAccumulation.UndoAddition(run_register, entry) ||
         kChangedAccumulation.Undo(run_register, entry,
                                   {.only = Sql(" AND ?", InPeriod("ACU", process.period()))}) ||
         kChangedState.Undo(run_register, entry);
}

}  // namespace kevo
