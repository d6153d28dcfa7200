#include "platform/support/rights.h"

#include "platform/runtime/format.h"
#include "platform/support/payroll.h"

namespace kevo {
namespace {

// The rows of a rights table for one procedure, whose name is matched case-blind.
template <typename Row>
Selection<Row> RightsTo(Database& db, std::string_view application, std::string_view procedure,
                        const Sql& more = {}) {
  return db.Select<Row>(Sql("SELECT * FROM ? WHERE APLICACION = ? AND UPPER(RTRIM(PROCESO)) = ? ?",
                            Identifier::From(Row::table().name).value(), application,
                            Upper(procedure), more));
}

// The row of a group's right to a control, found as the windows find it. Where there is none it is
// keyed as the window spells the procedure and the control, for the editor to add it so.
Result<Scc> StoredRight(Database& db, std::string_view application, std::string_view procedure,
                        std::string_view control, std::string_view group) {
  const Sql of_group(" AND UPPER(RTRIM(CONTROL)) = ? AND GRUPO = ?", Upper(control), group);
  Result<Scc> right = RightsTo<Scc>(db, application, procedure, of_group).First();
  if (!right) {
    right->APLICACION = application;
    right->PROCESO = procedure;
    right->CONTROL = control;
    right->GRUPO = group;
  }
  return right;
}

// Rights that could not be read open nothing.
bool OpenToEveryone(const Selection<Spu>& rights) { return rights.empty() && !rights.failed(); }

Spu RightOfUser(Database& db, const Framework& zul, std::string_view procedure) {
  const Selection<Spu> rights = RightsTo<Spu>(db, zul.APLICACION, procedure);
  for (const Spu& right : rights) {
    if (SameWord(right.USUARIO, zul.USUARIO)) return right;
  }
  Spu right;
  if (OpenToEveryone(rights)) {
    right.PERMITIDO = right.A_ADI = right.A_MOD = right.A_BOR = right.A_VERONLY = 1;
  }
  return right;
}

// The right that a row of the editor stands for: hidden wins over disabled.
std::string_view RightOfRow(const ListRow& row) {
  return row[1] == "1" ? "1H" : row[2] == "1" ? "1D" : "";
}

// Gives the procedure's controls rights of their own, in the row that names it already if there is
// one, since the windows read the first that they find in any letter case.
void MarkControlRights(Database& db, const Framework& zul) {
  Result<Spr> mode = RightsTo<Spr>(db, zul.APLICACION, zul.PROCESO).First();
  if (mode.failed()) return;
  if (!mode) {
    mode->APLICACION = zul.APLICACION;
    mode->PROCESO = zul.PROCESO;
  }
  mode->MODO = "1";
  db.Put(*mode).Unreported();
}

// Writes the rights of the controls whose row the user changed to stand for another right, each in
// the row that the editor showed. A right that the editor does not show as it is stored ("2D",
// "1X") stays as it was until then.
Status SaveControlRights(Database& db, const Framework& zul, const std::vector<Scc>& stored,
                         const Grid& shown, const Grid& edited) {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < edited.rows.size(); ++i) {
    if (RightOfRow(edited.rows[i]) != RightOfRow(shown.rows[i])) changed.push_back(i);
  }
  if (changed.empty()) return {};
  if (Status begun = db.Begin(); begun.failed()) return begun;
  MarkControlRights(db, zul);
  for (const std::size_t i : changed) {
    Scc right = stored[i];
    right.DERECHO = RightOfRow(edited.rows[i]);
    (right.DERECHO.empty() ? db.DeleteIfPresent(right).status() : db.Put(right)).Unreported();
  }
  return db.Commit();
}

}  // namespace

bool O_VERIFI(Database& db, Framework& zul, std::string_view procedure) {
  const Spu right = RightOfUser(db, zul, procedure);
  zul.A_ADI = right.A_ADI;
  zul.A_MOD = right.A_MOD;
  zul.A_BOR = right.A_BOR;
  zul.A_VERONLY = right.A_VERONLY;
  return right.PERMITIDO != 0;
}

bool HasRights(Database& db, const Framework& zul, std::string_view procedure) {
  return !OpenToEveryone(RightsTo<Spu>(db, zul.APLICACION, procedure));
}

Text<1> LEERSPR(Database& db, std::string_view application, std::string_view procedure) {
  const Result<Spr> mode = RightsTo<Spr>(db, application, procedure).First();
  return mode.failed() ? Text<1>("1") : mode->MODO;
}

Text<2> LEERSCC(Database& db, std::string_view application, std::string_view procedure,
                std::string_view control, std::string_view group) {
  const Result<Scc> right = StoredRight(db, application, procedure, control, group);
  return right.failed() ? Text<2>("1D") : right->DERECHO;
}

void ZUL045(Database& db, Screen& screen, const Framework& zul,
            const std::vector<std::string>& controls) {
  Grid grid = {
      Concat("Seguridad de ", zul.PROCESO, zul.GRUPO.empty() ? "" : " - Grupo ", zul.GRUPO),
      {{"Control"}, {"Ocultar", Grid::Cell::kCheckBox}, {"Deshabilitar", Grid::Cell::kCheckBox}}};
  std::vector<Scc> stored;
  for (const std::string& control : controls) {
    const Result<Scc> row = StoredRight(db, zul.APLICACION, zul.PROCESO, control, zul.GRUPO);
    const std::string right = row.failed() ? "1D" : Upper(row->DERECHO);
    const bool disabled = right == "1D";
    grid.rows.push_back({control, Concat(right.starts_with('1') && !disabled), Concat(disabled)});
    stored.push_back(*row);
  }
  // A user who may only view the editor sees the rights and changes none.
  grid.view_only = ViewOnly(zul);
  Grid edited = grid;
  if (!screen.Edit(edited) || grid.view_only) return;
  if (const Status saved = SaveControlRights(db, zul, stored, grid, edited); saved.failed()) {
    screen.Stop(saved.Describe());
  }
}

void O_TRAERTF(Database& db, Screen& screen, std::string_view topic, std::string_view application,
               std::string_view module, std::string_view procedure) {
  const Result<Tge> help = db.Fetch<Tge>("Tge:Ayuda", topic, module);
  const std::string text =
      help.failed()
          ? Concat("No se puede leer la ayuda de ", procedure, ": ", help.status().Describe())
      : help->VALOR.empty() ? Concat("No hay ayuda registrada para ", procedure)
                            : help->VALOR.str();
  screen.Ask({text, Concat("Ayuda ", application, " - ", module), Icon::kInformation});
}

}  // namespace kevo
