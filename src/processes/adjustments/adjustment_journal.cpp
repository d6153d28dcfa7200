#include "processes/adjustments/adjustment_journal.h"

namespace kevo {
namespace {

constexpr std::string_view kAddedAccumulation = "ADDACU";
constexpr std::string_view kChangedAccumulation = "putACU";  // No run of ours writes it.
constexpr std::string_view kAddedMovement = "ADDMLQ";
constexpr std::string_view kChangedState = "PUTAJE";

template <typename Row>
Pcid AddedRowEntry(std::string_view tag, const Row& row, int number) {
  Pcid entry = Tagged(tag);
  entry.EMPLEADO = row.EMPLEADO;
  entry.CONCEPTO = row.CONCEPTO;
  entry.CNSDEMODULO = Concat(number);
  entry.CLASEMODULO = row.N_PRESTAMO;
  return entry;
}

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
    Acu restored = row;
    restored.CANTIDAD = entry.CANTIDAD;
    restored.HORAS = entry.HORAS;
    restored.VALOR = entry.VALOR;
    process.db().Update(row, restored).Unreported();
  }
}

void DeleteAdjustmentMovement(Process& process, const Pcid& entry) {
  const Sql remove("DELETE FROM MLQ WHERE ?", AddedRow("MLQ.NROINTERNO", entry));
  process.db().Execute(remove).status().Unreported();
}

void RestoreAdjustmentState(Process& process, const Pcid& entry) {
  const Sql changed("SELECT * FROM AJE WHERE AJE.N_AUXILIO = ?", entry.CNSDEMODULO);
  for (const Aje& adjustment : process.Select<Aje>(changed)) {
    Aje restored = adjustment;
    restored.ESTADO = entry.ESTADO;
    process.run_register().Restore(entry, adjustment, restored).Unreported();
  }
}

}  // namespace

Pcid AccumulationEntry(const Acu& row) { return AddedRowEntry(kAddedAccumulation, row, row.ID); }

Pcid MovementEntry(const Mlq& row) { return AddedRowEntry(kAddedMovement, row, row.CNSMLQ); }

Pcid StateEntry(const Nvn& novelty, const Aje& adjustment) {
  Pcid entry = Tagged(kChangedState);
  entry.EMPLEADO = novelty.EMPLEADO;
  entry.CNSDEMODULO = adjustment.N_AUXILIO;
  entry.ESTADO = adjustment.ESTADO;
  return entry;
}

void UndoAdjustmentEntry(Process& process, const Pcid& entry) {
  if (HasTag(entry, kAddedAccumulation)) DeleteAdjustmentAccumulation(process, entry);
  if (HasTag(entry, kChangedAccumulation)) RestoreAccumulation(process, entry);
  if (HasTag(entry, kAddedMovement)) DeleteAdjustmentMovement(process, entry);
  if (HasTag(entry, kChangedState)) RestoreAdjustmentState(process, entry);
}

}  // namespace kevo
