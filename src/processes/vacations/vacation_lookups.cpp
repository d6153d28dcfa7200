/*
 * Finds vacation and history rows by employee, year and number instead of row number, as the
 * reversal needs when it starts from a register entry.
 */
#include "processes/vacations/vacation_lookups.h"

namespace kevo {

// A NULL year or number was read, and so journalled, as 0.
Result<Vac> FindVacation(Database& db, std::string_view employee, int year, int cns) {
  // NULL and 0 match alike, so several rows may fit; the lowest CNSVAC wins.
  const Sql row(
      "SELECT * FROM VAC WHERE VAC.EMPLEADO = ? AND COALESCE(VAC.ANO, 0) = ?"
      " AND COALESCE(VAC.CNS, 0) = ? ORDER BY VAC.CNSVAC",
      employee, year, cns);
  return db.Select<Vac>(row).First();
}

Result<Hva> FindVacationHistory(Database& db, std::string_view employee, int year, int slot,
                                Date first) {
  // In SQL `= NULL` matches nothing, so an empty date needs its own test.
  const Sql row(
      "SELECT * FROM HVA WHERE HVA.EMPLEADO = ? AND HVA.ANO = ? AND HVA.CNS = ? AND HVA.F_INI ?",
      employee, year, slot, first.empty() ? Sql("IS NULL") : Sql("= ?", first));
  return db.Select<Hva>(row).First();
}

}  // namespace kevo
