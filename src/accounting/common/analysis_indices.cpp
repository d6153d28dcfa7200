/*
 * Keeps one table of the analysis indices, tying each name to its member of AnalysisIndices and to
 * the wording of the findings about it. Filtering, listing and tracing all walk this table, so its
 * order is theirs as well. An account's or imputation's list is matched by upper-case name, and
 * values whose name is not in it are emptied.
 */
#include "accounting/common/analysis_indices.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

using Values = AnalysisIndices;
// Cuts kIndices before the two divisions, so these must stay its last rows and a new standard
// index must raise the count.
constexpr std::size_t kStandardIndices = 12;

// clang-format off
constexpr AnalysisIndex kIndices[] = {
    // name         value                 missing         extra           unknown
    {"Ubicacion",   &Values::UBICACION,   "UBICACIÓN",    "UBICACION",    " LA UBICACION "},
    {"Tercero",     &Values::IDTERCERO,   "TERCERO",      "TERCERO",      " EL TERCERO "},
    {"Ccosto",      &Values::CCOSTO,      "CCOSTO",       "CCOSTO",       " EL CCOSTO "},
    {"Area",        &Values::AREA,        "AREA",         "AREA",         " EL AREA "},
    {"Depto",       &Values::DPTO,        "DEPARTAMENTO", "DEPARTAMENTO", " ELE DEPARTAMENTO "},
    {"Grupo",       &Values::GRUPO,       "GRUPO",        "GRUPO",        "EL GRUPO "},
    {"SubGrupo",    &Values::SUBGRUPO,    "SUBGRUPO",     "SUBGRUPO",     " EL SUBGRUPO "},
    {"Producto",    &Values::PRODUCTO,    "PRODUCTO",     "PRODUCTO",     " EL PRODUCTO "},
    {"Seccion",     &Values::SECCION,     "SECCION",      "SECCION",      " LA SECCION "},
    {"Sucursal",    &Values::SUCURSAL,    "SUCURSAL",     "SUCURSAL",     " LA SUCURSAL "},
    {"Proyecto",    &Values::PROYECTO,    "PROYECTO",     "PROYECTO",     " EL PROYECTO "},
    {"Nivel",       &Values::NIVEL,       "NIVEL",        "NIVEL",        " NIVEL "},
    {"Division",    &Values::DIVISION,    "division",     "Division",     " Division "},
    {"SubDivision", &Values::SUBDIVISION, "Subdivision",  "SubDivision",  " SubDivision "},
};
// clang-format on

}  // namespace

// Only the name is put in upper case here; the list has to be so already, as IndexList makes it.
bool AnalysisIndex::ListedIn(std::string_view list) const {
  return list.find(Upper(name)) != std::string_view::npos;
}

std::span<const AnalysisIndex> AllIndices(bool with_divisions) {
  return {kIndices, with_divisions ? std::size(kIndices) : kStandardIndices};
}

// Works on its own copy of the values. With a list of "AREACCOSTO", the area and cost centre stay
// and a group is emptied. When with_divisions is false the loop ends before the divisions, so a
// list that is not empty leaves them as they came, listed or not.
AnalysisIndices FilterIndices(AnalysisIndices values, std::string_view list, bool with_divisions) {
  if (list.empty()) return {};
  for (const AnalysisIndex& index : AllIndices(with_divisions)) {
    Text<20>& value = values.*index.value;
    if (!value.empty() && !index.ListedIn(list)) value.clear();
  }
  return values;
}

// IDTERCERO stays empty, as the codes have no third party; the branch is called SUC_CIA there and
// SUCURSAL here.
AnalysisIndices IndicesOf(const OrganisationCodes& codes) {
  AnalysisIndices values;
  values.UBICACION = codes.UBICACION;
  values.CCOSTO = codes.CCOSTO;
  values.AREA = codes.AREA;
  values.DPTO = codes.DPTO;
  values.GRUPO = codes.GRUPO;
  values.SUBGRUPO = codes.SUBGRUPO;
  values.PRODUCTO = codes.PRODUCTO;
  values.SECCION = codes.SECCION;
  values.SUCURSAL = codes.SUC_CIA;
  values.PROYECTO = codes.PROYECTO;
  values.NIVEL = codes.NIVEL;
  values.DIVISION = codes.DIVISION;
  values.SUBDIVISION = codes.SUBDIVISION;
  return values;
}

Sql IndicesOfImputation(std::string_view company, std::string_view imputation) {
  return Sql(
      "SELECT * FROM IPFR WHERE IPFR.COMPANIA = ? AND IPFR.IMPUTACION = ? ORDER BY IPFR.INDICE",
      company, imputation);
}

// Goes through the whole table, so the divisions are written whether or not the books use them.
void AppendTo(std::string& out, const AnalysisIndices& values) {
  for (const AnalysisIndex& index : kIndices) {
    out += Concat(" ", Upper(index.name), " ", values.*index.value);
  }
}

}  // namespace kevo
