/*
 * Sets out which columns of a CES row each kind of entry carries, and undoes an entry by its tag.
 * The entry for a changed row is built before the change, so its saved columns hold the values to
 * put back.
 */
#include "processes/severance/severance_journal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// The contract is noted in the entry but not put back.
const JournalMap<Ces> kPaid{
    "PUTCES",
    Names(&Ces::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Ces::F_LIQ, &Pcid::F1),
    Saves(&Ces::ESTADO, &Pcid::ESTADO),
    Notes(&Ces::NROCONTRATO, &Pcid::NROCONTRATO),
};

// Saves each column that a payment can change: the accrued pair for the retirement row, the fund
// for a consolidated one, and the state and paid pair for both.
const JournalMap<Ces> kPayment{
    "PUTCESCON",
    Names(&Ces::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Ces::F_LIQ, &Pcid::F1),
    Saves(&Ces::ESTADO, &Pcid::ESTADO),
    Saves(&Ces::CES_CON, &Pcid::MONTO_T),
    Saves(&Ces::INT_CON, &Pcid::VLR_INT),
    Saves(&Ces::CES_PAG, &Pcid::ACUM_PAG),
    Saves(&Ces::INT_PAG, &Pcid::ACUM_IC),
    Saves(&Ces::FNCFONDO, &Pcid::CLASEMODULO),
};

// There are no old values to save; the key is enough to delete the row.
const JournalMap<Ces> kNew{
    kNewSeveranceTag,
    Names(&Ces::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Ces::F_LIQ, &Pcid::F1),
};

}  // namespace

Pcid EntryForPaid(const Ces& row) { return kPaid.EntryFor(row); }
Pcid EntryForPayment(const Ces& row) { return kPayment.EntryFor(row); }
Pcid EntryForNew(const Ces& row) { return kNew.EntryFor(row); }

bool RestoreSeverance(Process& process, const Pcid& entry) {
  RunRegister& run_register = process.run_register();
  // Each call declines an entry of another tag and the next one tries it, so a new kind of entry
  // needs its own call here.
  return kPaid.Undo(run_register, entry) || kPayment.Undo(run_register, entry) ||
         kNew.UndoAddition(run_register, entry);
}

}  // namespace kevo
