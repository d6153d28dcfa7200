/*
 * Writes instalments and their journal entries through the run's register, and turns those entries
 * back into instalments. One column map serves all three kinds of entry: the maps of additions and
 * deletions are built from that of changes, under tags of their own, so a column added to it
 * reaches all of them. Undoing tells the entries apart by tag, then compares the entry with what
 * the table holds now before it writes.
 */
#include "loans/instalment_journal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// N_PRESTAMO and CUOTA_P are the key by which Undo fetches the instalment again, so their places
// in the entry must agree with its Fetch and its conditions.
const JournalMap<Lib> kChange{
    InstalmentJournal::kChanged,
    Saves(&Lib::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Lib::N_PRESTAMO, &Pcid::CNSDEMODULO),
    Notes(&Lib::CUOTA_P, &Pcid::CUOTA_P),
    Saves(&Lib::CONCEPTO, &Pcid::CONCEPTO),
    Saves(&Lib::FECHA, &Pcid::F1),
    Saves(&Lib::TP_ASOC, &Pcid::TP_ASOC),
    Saves(&Lib::CADA_D, &Pcid::CADA_D),
    Saves(&Lib::FECHA_COBRO, &Pcid::F2),
    Saves(&Lib::CPTO_ASOC, &Pcid::CPTO_ASOC),
    Saves(&Lib::TP_CES, &Pcid::TP_CES),
    Saves(&Lib::VALOR, &Pcid::VALOR),
    Saves(&Lib::ACUM_PAG, &Pcid::ACUM_PAG),
    Saves(&Lib::VAL_POR, &Pcid::VAL_POR),
    Saves(&Lib::TP_CUOTA, &Pcid::TP_CUOTA),
    Saves(&Lib::TP_CPTO, &Pcid::TP_CPTO),
    Saves(&Lib::PORCENT, &Pcid::PORCENT),
};
const JournalMap<Lib> kAddition(InstalmentJournal::kAdded, kChange);
const JournalMap<Lib> kDeletion(InstalmentJournal::kDeleted, kChange);

}  // namespace

Sql InstalmentsOf(std::string_view employee, std::string_view loan_number) {
  return Sql("SELECT * FROM LIB WHERE LIB.EMPLEADO = ? AND LIB.N_PRESTAMO = ?", employee,
             loan_number);
}

void InstalmentJournal::Change(const Lib& before, const Lib& after) {
  register_.Change(kChange.EntryFor(before), before, after).Unreported();
}

Status InstalmentJournal::Add(Lib instalment) {
  return register_.Add(kAddition.EntryFor(instalment), instalment);
}

void InstalmentJournal::DeleteInstalments(const Msp& loan) {
  const Sql plan =
      InstalmentsOf(loan.EMPLEADO, loan.N_PRESTAMO) + Sql(" ORDER BY LIB.FECHA,LIB.CUOTA_P");
  for (const Lib& instalment : process_.Select<Lib>(plan, kReadingInstalments)) {
    register_.Remove(kDeletion.EntryFor(instalment), instalment).Unreported();
  }
}

// An added instalment that is gone already went in a reversal now run again, which may have taken
// it after giving back its later changes; a deleted one that is back was put back by it, or entered
// again by someone, and stays.
bool InstalmentJournal::Undo(const Pcid& entry) {
  if (kAddition.Tags(entry)) {
    db_.DeleteIfPresent(kAddition.Rebuilt(entry)).status().Unreported();
    return true;
  }
  const bool changed = kChange.Tags(entry);
  if (!changed && !kDeletion.Tags(entry)) return false;
  const Result<Lib> current = db_.Fetch<Lib>(entry.CNSDEMODULO, entry.CUOTA_P);
  // A failed read still gives true: the entry belongs here, and without knowing the current row
  // nothing is written.
  if (current.failed()) return true;
  if (changed && current) {
    register_.Restore(entry, *current, kChange.Restored(*current, entry)).Unreported();
  } else if (changed) {
    // A changed instalment that is gone counts as missed unless the run itself had added it. The
    // last condition looks for that: an entry tagged kAdded with the same loan and number.
    register_.Missed(
        entry,
        Concat(Sql("LIB.N_PRESTAMO = ? AND LIB.CUOTA_P = ?", entry.CNSDEMODULO, entry.CUOTA_P)),
        Sql("PCID.CIERREDE = ? AND PCID.CNSDEMODULO = ? AND PCID.CUOTA_P = ?", kAdded,
            entry.CNSDEMODULO, entry.CUOTA_P));
  } else if (!current) {
    register_.PutBack(entry, kDeletion.Rebuilt(entry)).Unreported();
  }
  return true;
}

}  // namespace kevo
