#include "processes/adjustments/adjustment_journal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// Each added row is taken as inserted, with its number.
const JournalMap<Acu> kAddedAccumulation{
    "ADDACU",
    Notes(&Acu::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Acu::CONCEPTO, &Pcid::CONCEPTO),
    Notes(&Acu::ID, &Pcid::CNSDEMODULO),
    Notes(&Acu::N_PRESTAMO, &Pcid::CLASEMODULO),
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
    Notes(&Acu::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Acu::CONCEPTO, &Pcid::CONCEPTO),
    Saves(&Acu::CANTIDAD, &Pcid::CANTIDAD),
    Saves(&Acu::HORAS, &Pcid::HORAS),
    Saves(&Acu::VALOR, &Pcid::VALOR),
};

// Beside the employee of the novelty.
const JournalMap<Aje> kChangedState{
    "PUTAJE",
    Notes(&Aje::N_AUXILIO, &Pcid::CNSDEMODULO),
    Saves(&Aje::ESTADO, &Pcid::ESTADO),
};

// The number alone would not do: once a failed reversal has freed it, another row may take it.
Sql AddedRow(SqlText<0> number_column, const Pcid& entry) {
  return Sql("? = ? AND EMPLEADO = ? AND N_PRESTAMO = ?", Sql(number_column),
             ToInt(entry.CNSDEMODULO), entry.EMPLEADO, entry.CLASEMODULO);
}

void DeleteAdjustmentAccumulation(Process& process, const Pcid& entry) {
  const Sql added("SELECT * FROM ACU WHERE ?", AddedRow("ACU.ID", entry));
  for (const Acu& row : process.Select<Acu>(added)) process.db().Delete(row).Unreported();
}

void RestoreAccumulation(Process& process, const Pcid& entry) {
  const Sql changed("SELECT * FROM ACU WHERE ACU.EMPLEADO = ? AND ACU.CONCEPTO = ? AND ?",
                    entry.EMPLEADO, entry.CONCEPTO, InPeriod("ACU", process.period()));
  for (const Acu& row : process.Select<Acu>(changed)) {
    process.db().Update(row, kChangedAccumulation.Restored(row, entry)).Unreported();
  }
}

void DeleteAdjustmentMovement(Process& process, const Pcid& entry) {
  const Sql remove("DELETE FROM MLQ WHERE ?", AddedRow("MLQ.NROINTERNO", entry));
  process.db().Execute(remove).status().Unreported();
}

void RestoreAdjustmentState(Process& process, const Pcid& entry) {
  const Sql changed("SELECT * FROM AJE WHERE AJE.N_AUXILIO = ?", entry.CNSDEMODULO);
  for (const Aje& adjustment : process.Select<Aje>(changed)) {
    process.run_register()
        .Restore(entry, adjustment, kChangedState.Restored(adjustment, entry))
        .Unreported();
  }
}

}  // namespace

Pcid AccumulationEntry(const Acu& row) { return kAddedAccumulation.EntryFor(row); }

Pcid MovementEntry(const Mlq& row) { return kAddedMovement.EntryFor(row); }

Pcid StateEntry(const Nvn& novelty, const Aje& adjustment) {
  Pcid about;
  about.EMPLEADO = novelty.EMPLEADO;
  return kChangedState.EntryFor(adjustment, std::move(about));
}

void UndoAdjustmentEntry(Process& process, const Pcid& entry) {
  if (kAddedAccumulation.Tags(entry)) DeleteAdjustmentAccumulation(process, entry);
  if (kChangedAccumulation.Tags(entry)) RestoreAccumulation(process, entry);
  if (kAddedMovement.Tags(entry)) DeleteAdjustmentMovement(process, entry);
  if (kChangedState.Tags(entry)) RestoreAdjustmentState(process, entry);
}

}  // namespace kevo
