#include "processes/severance/severance_journal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

const JournalMap<Ces> kPaid{
    "PUTCES",
    Notes(&Ces::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ces::F_LIQ, &Pcid::F1),
    Saves(&Ces::ESTADO, &Pcid::ESTADO),
    Notes(&Ces::NROCONTRATO, &Pcid::NROCONTRATO),
};

const JournalMap<Ces> kPayment{
    "PUTCESCON",
    Notes(&Ces::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ces::F_LIQ, &Pcid::F1),
    Saves(&Ces::ESTADO, &Pcid::ESTADO),
    Saves(&Ces::CES_CON, &Pcid::MONTO_T),
    Saves(&Ces::INT_CON, &Pcid::VLR_INT),
    Saves(&Ces::CES_PAG, &Pcid::ACUM_PAG),
    Saves(&Ces::INT_PAG, &Pcid::ACUM_IC),
    Saves(&Ces::FNCFONDO, &Pcid::CLASEMODULO),
};

const JournalMap<Ces> kNew{
    "ADDCES",
    Notes(&Ces::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ces::F_LIQ, &Pcid::F1),
};

// The map of an entry that changed a row; null for any other.
const JournalMap<Ces>* ChangeOf(const Pcid& entry) {
  if (kPaid.Tags(entry)) return &kPaid;
  return kPayment.Tags(entry) ? &kPayment : nullptr;
}

}  // namespace

Pcid EntryForPaid(const Ces& row) { return kPaid.EntryFor(row); }
Pcid EntryForPayment(const Ces& row) { return kPayment.EntryFor(row); }
Pcid EntryForNew(const Ces& row) { return kNew.EntryFor(row); }

void RestoreSeverance(Process& process, const Pcid& entry) {
  const JournalMap<Ces>* changed = ChangeOf(entry);
  if (changed == nullptr && !kNew.Tags(entry)) return;
  const Sql journalled("SELECT * FROM CES WHERE CES.EMPLEADO = ? AND CES.F_LIQ = ?", entry.EMPLEADO,
                       entry.F1);
  for (const Ces& row : process.Select<Ces>(journalled)) {
    if (changed == nullptr) {
      process.db().Delete(row).Unreported();
    } else {
      process.run_register().Restore(entry, row, changed->Restored(row, entry)).Unreported();
    }
  }
}

}  // namespace kevo
