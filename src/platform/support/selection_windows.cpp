/*
 * Opens grids of database rows from which the user picks one, or in which the user edits them. The
 * choosers share one path: Load reads the rows, and Pick turns them into display text, suggests
 * one and maps the chosen position back to its row. BRWPCI edits its grid in place instead and
 * writes back the rows that differ from what was shown. Failed reads and writes are reported on
 * the screen rather than returned.
 */
#include "platform/support/selection_windows.h"

#include "platform/data/conditions.h"
#include "platform/runtime/format.h"
#include "platform/support/rights.h"

namespace kevo {
namespace {

void Report(Screen& screen, const Status& status) {
  if (status.failed()) screen.Stop(status.Describe());
}

template <typename Row>
std::vector<Row> Load(Database& db, Screen& screen, const Sql& sql) {
  const Selection<Row> rows = db.Select<Row>(sql);
  Report(screen, rows.status());
  return rows.ToVector();
}

// FirstOpen compares with this same text, so state columns must be built with it.
std::string StateText(bool closed) { return closed ? "Cerrado" : "Abierto"; }

// A calendar begins with years of closed periods, and the user is after the one that follows them.
std::size_t FirstOpen(const std::vector<ListRow>& rows) {
  // The state must be the last column. With the states Cerrado, Cerrado, Abierto the suggestion is
  // row 2, counting from 0; if all are closed or there are no rows it is 0. Payrolls have no state
  // column, so their description is compared instead.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].back() != StateText(true)) return i;
  }
  return 0;
}

// The grid must arrive without rows: the chosen position is used as an index into `rows`, so both
// lists have to run in step.
template <typename Row, typename Show>
std::optional<Row> Pick(Screen& screen, Grid grid, const std::vector<Row>& rows, Show show) {
  for (const Row& row : rows) grid.rows.push_back(show(row));
  grid.suggested = FirstOpen(grid.rows);
  const std::optional<std::size_t> chosen = screen.Choose(grid);
  if (!chosen || grid.view_only) return std::nullopt;
  return rows[*chosen];
}

}  // namespace

std::optional<Nom> SLCNOM(Database& db, Screen& screen, bool view_only) {
  const Sql all("SELECT * FROM NOM ORDER BY NOM.TIPO_NOM,NOM.CLASE_NOM");
  const Grid grid = {"Nóminas", {{"Tipo"}, {"Clase"}, {"Descripción"}}, {}, view_only};
  return Pick(screen, grid, Load<Nom>(db, screen, all), [](const Nom& payroll) {
    return ListRow{payroll.TIPO_NOM.str(), payroll.CLASE_NOM.str(), payroll.DESCRIPCION.str()};
  });
}

std::optional<Cpr> SLCCPR(Database& db, Screen& screen, const PayrollPeriod& payroll,
                          bool view_only) {
  // The order by year, month and period makes the first open row the earliest open period.
  const Sql periods("SELECT * FROM CPR WHERE ? ORDER BY CPR.ANO,CPR.MES,CPR.PERIODO",
                    InPayroll("CPR", payroll));
  const Grid grid = {"Períodos de Nómina",
                     {{"Año"}, {"Mes"}, {"Período"}, {"Desde"}, {"Hasta"}, {"Tipo"}, {"Estado"}},
                     {},
                     view_only};
  return Pick(screen, grid, Load<Cpr>(db, screen, periods), [](const Cpr& period) {
    // Any text in ESTADO counts as closed here, whereas an accounting period is closed only when
    // CERRADO is 1.
    return ListRow{period.ANO.str(),
                   period.MES.str(),
                   period.PERIODO.str(),
                   period.F_INI.Dotted(),
                   period.F_FIN.Dotted(),
                   period.TIPOPERIODO.str(),
                   StateText(!period.ESTADO.empty())};
  });
}

std::optional<Cpc> BRWCPC(Database& db, Screen& screen, std::string_view company, bool view_only) {
  const Sql periods("SELECT * FROM CPC WHERE CPC.COMPANIA = ? ORDER BY CPC.ANO,CPC.MES", company);
  const Grid grid = {
      "Períodos Contables", {{"Año"}, {"Mes"}, {"Desde"}, {"Hasta"}, {"Estado"}}, {}, view_only};
  return Pick(screen, grid, Load<Cpc>(db, screen, periods), [](const Cpc& period) {
    return ListRow{period.ANO.str(), period.MES.str(), period.FECHAINI.Dotted(),
                   period.FECHAFIN.Dotted(), StateText(period.CERRADO == 1)};
  });
}

// `zul` is a copy, so the flags that O_VERIFI sets for this procedure do not replace those of the
// calling window.
void BRWPCI(Database& db, Screen& screen, Framework zul, bool view_only) {
  constexpr std::string_view kProcedure = "CO3:BRWPCI";
  // If the rights cannot be read, HasRights answers true and O_VERIFI then refuses, so the window
  // does not open.
  const bool own_rights = HasRights(db, zul, kProcedure);
  if (own_rights && !O_VERIFI(db, zul, kProcedure)) return;
  const std::vector<Pci> processes =
      Load<Pci>(db, screen, Sql("SELECT * FROM PCI ORDER BY PCI.PRIORIDAD,PCI.PROCESO"));
  Grid grid = {"Procesos de Cierre",
               {{"Proceso"},
                {"Descripción"},
                {"Prioridad"},
                {"Inactivo", Grid::Cell::kCheckBox},
                {"Reversar", Grid::Cell::kCheckBox}},
               {},
               own_rights ? ViewOnly(zul) : view_only};
  for (const Pci& process : processes) {
    grid.rows.push_back({process.PROCESO.str(), process.DESCRIPCION.str(),
                         Concat(process.PRIORIDAD), Concat(process.ESTADO == 1),
                         Concat(ToInt(process.REVERSAR) == 1)});
  }
  // Edit changes the grid in place, so the rows as shown are kept to tell which ones the user
  // touched.
  const std::vector<ListRow> shown = grid.rows;
  if (!screen.Edit(grid) || grid.view_only) return;
  for (std::size_t i = 0; i < processes.size(); ++i) {
    // An ESTADO such as 2 shows as unticked. Skipping untouched rows keeps that value from being
    // overwritten with 0.
    if (grid.rows[i] == shown[i]) continue;
    Pci changed = processes[i];
    // Positions 3 and 4 are the two check boxes and must follow the order of the grid's columns.
    changed.ESTADO = ToInt(grid.rows[i][3]);
    changed.REVERSAR = grid.rows[i][4];
    Report(screen, db.Update(processes[i], changed));
  }
}

}  // namespace kevo
