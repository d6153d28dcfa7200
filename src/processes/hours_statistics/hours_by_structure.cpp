/*
 * Builds a month's rows of HHE with statements whose column names come from data. For each kind of
 * structure of the company it works out a column of MLQ, checks that it exists, and inserts the
 * sums grouped by it with a headcount of zero. Once the kinds are inserted, a second pass counts
 * the employees of each unit and updates those rows. Both passes use movements_, so sums and
 * counts cover the same movements, and qtrc_ carries the inserted kinds from one to the other. The
 * month has to be emptied beforehand, since nothing here deletes rows.
 */
#include "processes/hours_statistics/hours_by_structure.h"

#include <optional>
#include <vector>

namespace kevo {
namespace {

constexpr StopMessage kStopsWithStatement = Stops("{error} {detail} {statement}");

// The kinds whose unit is not in a column of their own name. Without a column they are left out.
constexpr struct {
  std::string_view kind;
  std::string_view column;
} kColumnsOfKinds[] = {
    {"RelacionSindical", "REL_SINDICAL"},
    {"RelacionLaboral", "REL_LABORAL"},
    {"SUCURSAL", "SUC_CIA"},
    {"TipoNomina", "TIPO_NOM"},
    {"ClaseNomina", "CLASE_NOM"},
    {"ClaseEmpleado", "CLASE_EMP"},
    {"ContratoTrabajo", "TP_CONTR"},
    {"DEPTO", "DPTO"},
    {"Tercero", ""},
    {"Asociacion", ""},
    {"DocumentosAgrupacion", ""},
    {"SucursalSS", ""},
    {"ClaseVacaciones", ""},
    {"CentroTrabajo", ""},
    {"Producto", ""},
};

// The table decides first: "DEPTO" gives DPTO. A kind missing from it is tried under its own name
// in upper case, so "Area" gives AREA. That is a candidate only, which MovementsHave must still
// confirm.
std::optional<Identifier> ColumnOf(std::string_view kind) {
  for (const auto& known : kColumnsOfKinds) {
    if (SameWord(known.kind, kind)) return Identifier::From(known.column);
  }
  return Identifier::From(Upper(kind));
}

// A kind of structure, and the column of MLQ that holds its unit.
struct Structure {
  Text<20> INDICE;
  Identifier VAR;
};

class HoursByStructure {
 public:
  // The shared text starts at FROM so that different SELECT lists can stand before it. It filters
  // by year, month and concept but not by payroll.
  HoursByStructure(Process& process, std::string_view grouping)
      : process_(process),
        period_(process.period()),
        movements_(
            "FROM MLQ WHERE MLQ.ANO = ? AND MLQ.MES = ?"
            " AND MLQ.CONCEPTO IN (SELECT CAD.CONCEPTO FROM CAD WHERE CAD.AGRUPACION = ?)",
            period_.ANO, period_.MES, grouping) {}

  void Run();

 private:
  Selection<Trc> KindsOfCompany();
  bool MovementsHave(const Identifier& column);
  void InsertSums(const Structure& structure);
  void UpdateAllHeadcounts();
  void UpdateHoursHeadcount(const Structure& structure, const Wdum& unit_and_count);

  Process& process_;
  // Must stay declared before movements_, whose initialiser reads it: members are initialised in
  // the order of declaration.
  const PayrollPeriod& period_;
  const Sql movements_;
  std::vector<Structure> qtrc_;
};

void HoursByStructure::Run() {
  for (const Trc& kind : KindsOfCompany()) {
    const std::optional<Identifier> column = ColumnOf(kind.ESTRUCTURA);
    // The test for a column comes first, as an empty optional must not be dereferenced. A kind
    // that fails either test is skipped and the rest go on.
    if (!column || !MovementsHave(*column)) continue;
    qtrc_.push_back({kind.ESTRUCTURA, *column});
    InsertSums(qtrc_.back());
  }
  UpdateAllHeadcounts();
}

Selection<Trc> HoursByStructure::KindsOfCompany() {
  const Sql of_company("SELECT * FROM TRC WHERE TRC.COMPANIA = ? ORDER BY TRC.ESTRUCTURA",
                       process_.session().glo.CIAUSR);
  process_.Trace("TRC  ", of_company);
  return process_.Select<Trc>(of_company, Stops("{error} TRC {detail}"));
}

// Asks the database's catalogue. C2 is the second column selected, COLUMN_NAME, and is compared
// with the name asked for.
bool HoursByStructure::MovementsHave(const Identifier& column) {
  const Sql described(
      "SELECT TABLE_NAME,COLUMN_NAME FROM Information_Schema.Columns"
      " WHERE TABLE_NAME = ? AND COLUMN_NAME = ?",
      "MLQ", column.str());
  const Result<Wdum> found = process_.Select<Wdum>(described, kStopsWithStatement).First();
  return SameWord(found->C2, column.str());
}

void HoursByStructure::InsertSums(const Structure& structure) {
  // INDICE receives the kind as a value, while VAR is written as a column name: for "SUCURSAL",
  // UNIDAD_ORG takes the values of MLQ.SUC_CIA. The last zero is NUMEMP, filled in by the second
  // pass.
  const Sql insert(
      "INSERT INTO HHE (ANO,MES,INDICE,UNIDAD_ORG,HORAS,CDGCIA,VALOR,CANTIDAD,TASA,NUMEMP)"
      " SELECT MLQ.ANO,MLQ.MES,?,MLQ.?,SUM(MLQ.HORAS),?,SUM(MLQ.VALOR),SUM(MLQ.CANTIDAD),0,0"
      " ? GROUP BY MLQ.ANO,MLQ.MES,MLQ.?",
      structure.INDICE, structure.VAR, Upper(process_.session().glo.CIAUSR), movements_,
      structure.VAR);
  process_.CheckStatement(process_.db().ExecuteNumbered(insert, Hhe::table()).status(), insert,
                          kStopsWithStatement);
  process_.Trace("Creando Cola QTRC ", insert, " Loc:var ", structure.VAR.str());
}

void HoursByStructure::UpdateAllHeadcounts() {
  if (qtrc_.empty()) return process_.Log("Cola QTRC No Creada Active el debug CHHE:DEBUG");
  for (const Structure& structure : qtrc_) {
    process_.progress().Start(std::ssize(qtrc_));
    process_.progress().Show("Inicia Actualizando HHE ");
    // An employee with three movements in one unit counts once there; one with movements in two
    // units counts in both. The headcounts of a kind may therefore add up to more than its
    // employees.
    const Sql headcounts("SELECT ?,COUNT(DISTINCT EMPLEADO) ? GROUP BY ?", structure.VAR,
                         movements_, structure.VAR);
    process_.Trace("Buscando Empleados ", headcounts, " Loc:var ", structure.VAR.str());
    for (const Wdum& row : process_.Select<Wdum>(headcounts)) UpdateHoursHeadcount(structure, row);
  }
}

// The movements whose unit is NULL make a row of their own, which no "=" would find.
void HoursByStructure::UpdateHoursHeadcount(const Structure& structure,
                                            const Wdum& unit_and_count) {
  // C1 and C2 follow the order of the SELECT, unit and then count, and nulls[0] belongs to the
  // unit.
  const std::string_view unit = unit_and_count.C1;
  process_.progress().Step("Actualizando HHE ", structure.INDICE, " DE ", unit);
  // The count is checked against the column NUMEMP before it goes into the statement, and a
  // failure ends the method without an update.
  const Result<int> headcount =
      process_.db().CheckedWholeIn(*Hhe::table().Find("NUMEMP"), unit_and_count.C2);
  if (headcount.failed()) return process_.StopOnFailure(headcount.status(), kStopsWithStatement);
  const Sql update(
      "UPDATE HHE SET NUMEMP = ? WHERE INDICE = ? AND UNIDAD_ORG ? AND ANO = ? AND MES = ?",
      *headcount, structure.INDICE, unit_and_count.nulls[0] ? Sql("IS NULL") : Sql("= ?", unit),
      period_.ANO, period_.MES);
  process_.Trace("Actualizando HHE ", update);
  process_.Execute(update, kStopsWithStatement);
}

}  // namespace

void InsertHoursByStructure(Process& process, std::string_view grouping) {
  HoursByStructure(process, grouping).Run();
}

}  // namespace kevo
