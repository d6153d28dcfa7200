/*
 * Deletes the rows of OGR that belong to one configured grouping and to employees of the payroll,
 * and puts them back on reversal. Each row goes with a journal entry that holds all its fields, so
 * a reversal rebuilds it from the entry alone.
 */
#include "processes/accumulation/grouping_removal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// No free field of an entry is as wide as the description, so it takes two.
void KeepDescription(const Ogr& row, Pcid& entry) {
  // A description of 35 characters leaves 20 in GRUPO and 15 in SUBGRUPO.
  entry.GRUPO = Left(row.DESCRIPCION, 20);
  entry.SUBGRUPO = After(row.DESCRIPCION, 20);
}

void GiveBackDescription(const Pcid& entry, Ogr& row) {
  // Padding restores blanks at the end of the first 20 characters; without it the second part
  // would move left.
  row.DESCRIPCION = Concat(entry.GRUPO.padded(), entry.SUBGRUPO);
}

// The deleted row, whole.
const JournalMap<Ogr> kJournal{
    "OGR",
    Notes(&Ogr::OFICIO, &Pcid::EMPLEADO),
    Notes(&Ogr::AGRUPACION, &Pcid::CNSDEMODULO),
    Notes(&Ogr::DATO, &Pcid::CLASEMODULO),
    Saves(&Ogr::TIPO, &Pcid::TIPO_VAC),
    Saves(&Ogr::PORCENTAJE, &Pcid::PORCENT),
    JournalField<Ogr>(KeepDescription, GiveBackDescription, Kept::kSaves),
    Saves(&Ogr::TIPO2, &Pcid::TP_ASOC),
    Saves(&Ogr::REFERENCIA, &Pcid::NROCONTRATO),
};

}  // namespace

void DeleteOgrGrouping(Process& process, std::string_view grouping) {
  const Text<1>& period_type = process.session().cpr.TIPOPERIODO;
  process.Trace(" DACA:AGRUP_OGR ", grouping, " CPR:TIPOPERIODO ", period_type);
  // Only a period with a blank TIPOPERIODO deletes the grouping.
  if (grouping.empty() || !period_type.empty()) return;

  const Sql rows(
      "SELECT * FROM OGR WHERE OGR.AGRUPACION = ?"
      " AND OGR.OFICIO IN (SELECT EMPLEADO FROM EMP WHERE ?) ORDER BY OGR.OFICIO,OGR.DATO",
      grouping, InPayroll("EMP", process.period()));
  process.Trace(" BORRADO OGR ", rows);
  for (const Ogr& row : process.Select<Ogr>(rows)) {
    process.run_register().Remove(kJournal.EntryFor(row), row).Unreported();
  }
}

bool RestoreGroupingRow(Process& process, const Pcid& entry) {
  if (!kJournal.Tags(entry)) return false;
  const Ogr row = kJournal.Rebuilt(entry);
  const Result<Ogr> stored = process.db().Fetch<Ogr>(row.OFICIO, row.AGRUPACION, row.DATO);
  // Puts the row back only when the read succeeded and found none. A row that is there already is
  // kept, and a failed read is not taken for a missing row.
  if (!stored && !stored.failed()) process.run_register().PutBack(entry, row).Unreported();
  return true;
}

}  // namespace kevo
