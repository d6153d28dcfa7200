#include "processes/accumulation/grouping_removal.h"

namespace kevo {
namespace {

constexpr std::string_view kTag = "OGR";

// No free field of an entry is as wide as the description, so it takes two.
Pcid EntryFor(const Ogr& row) {
  Pcid entry = Tagged(kTag);
  entry.EMPLEADO = row.OFICIO;
  entry.CNSDEMODULO = row.AGRUPACION;
  entry.CLASEMODULO = row.DATO;
  entry.TIPO_VAC = row.TIPO;
  entry.PORCENT = row.PORCENTAJE;
  entry.GRUPO = Left(row.DESCRIPCION, 20);
  entry.SUBGRUPO = After(row.DESCRIPCION, 20);
  entry.TP_ASOC = row.TIPO2;
  entry.NROCONTRATO = row.REFERENCIA;
  return entry;
}

Ogr RowOf(const Pcid& entry) {
  Ogr row;
  row.OFICIO = entry.EMPLEADO;
  row.AGRUPACION = entry.CNSDEMODULO;
  row.DATO = entry.CLASEMODULO;
  row.TIPO = entry.TIPO_VAC;
  row.PORCENTAJE = entry.PORCENT;
  row.DESCRIPCION = Concat(entry.GRUPO.padded(), entry.SUBGRUPO);
  row.TIPO2 = entry.TP_ASOC;
  row.REFERENCIA = entry.NROCONTRATO;
  return row;
}

}  // namespace

void DeleteOgrGrouping(Process& process, std::string_view grouping) {
  const Text<1>& period_type = process.session().cpr.TIPOPERIODO;
  process.Trace(" DACA:AGRUP_OGR ", grouping, " CPR:TIPOPERIODO ", period_type);
  if (grouping.empty() || !period_type.empty()) return;

  const Sql rows(
      "SELECT * FROM OGR WHERE OGR.AGRUPACION = ?"
      " AND OGR.OFICIO IN (SELECT EMPLEADO FROM EMP WHERE ?) ORDER BY OGR.OFICIO,OGR.DATO",
      grouping, InPayroll("EMP", process.period()));
  process.Trace(" BORRADO OGR ", rows);
  for (const Ogr& row : process.Select<Ogr>(rows)) {
    process.run_register().Remove(EntryFor(row), row).Unreported();
  }
}

void RestoreGroupingRow(Process& process, const Pcid& entry) {
  if (!HasTag(entry, kTag)) return;
  const Ogr row = RowOf(entry);
  const Result<Ogr> stored = process.db().Fetch<Ogr>(row.OFICIO, row.AGRUPACION, row.DATO);
  if (!stored && !stored.failed()) process.run_register().PutBack(entry, row).Unreported();
}

}  // namespace kevo
