#include "processes/severance/severance_journal.h"

namespace kevo {
namespace {

constexpr std::string_view kPaid = "PUTCES";
constexpr std::string_view kPayment = "PUTCESCON";
constexpr std::string_view kNew = "ADDCES";

Pcid EntryFor(std::string_view tag, const Ces& row) {
  Pcid entry = Tagged(tag);
  entry.EMPLEADO = row.EMPLEADO;
  entry.F1 = row.F_LIQ;
  return entry;
}

Ces AsJournalled(Ces row, const Pcid& entry) {
  row.ESTADO = entry.ESTADO;
  if (HasTag(entry, kPaid)) return row;
  row.CES_CON = entry.MONTO_T;
  row.INT_CON = entry.VLR_INT;
  row.CES_PAG = entry.ACUM_PAG;
  row.INT_PAG = entry.ACUM_IC;
  row.FNCFONDO = entry.CLASEMODULO;
  return row;
}

}  // namespace

Pcid EntryForPaid(const Ces& row) {
  Pcid entry = EntryFor(kPaid, row);
  entry.ESTADO = row.ESTADO;
  entry.NROCONTRATO = row.NROCONTRATO;
  return entry;
}

Pcid EntryForPayment(const Ces& row) {
  Pcid entry = EntryFor(kPayment, row);
  entry.ESTADO = row.ESTADO;
  entry.MONTO_T = row.CES_CON;
  entry.VLR_INT = row.INT_CON;
  entry.ACUM_PAG = row.CES_PAG;
  entry.ACUM_IC = row.INT_PAG;
  entry.CLASEMODULO = row.FNCFONDO;
  return entry;
}

Pcid EntryForNew(const Ces& row) { return EntryFor(kNew, row); }

void RestoreSeverance(Process& process, const Pcid& entry) {
  if (!HasTag(entry, kPaid) && !HasTag(entry, kPayment) && !HasTag(entry, kNew)) return;
  const Sql journalled("SELECT * FROM CES WHERE CES.EMPLEADO = ? AND CES.F_LIQ = ?", entry.EMPLEADO,
                       entry.F1);
  for (const Ces& row : process.Select<Ces>(journalled)) {
    if (HasTag(entry, kNew)) {
      process.db().Delete(row).Unreported();
    } else {
      process.run_register().Restore(entry, row, AsJournalled(row, entry)).Unreported();
    }
  }
}

}  // namespace kevo
