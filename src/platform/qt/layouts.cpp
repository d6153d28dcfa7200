/*
 * Lays out the windows of the closing, choosing the arrangement by the name of the view's model.
 * The controls come from Controls, already bound to the window, and the functions here only place
 * them in rows, sheets and grids. Widgets are made without a parent and get one when their layout
 * is set on a page or on the view. Choice is shared: the closing window lets the user edit it, the
 * run window only shows it.
 */
#include "platform/qt/layouts.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QTabWidget>
#include <array>

#include "platform/qt/common.h"
#include "platform/qt/controls.h"
#include "platform/qt/grouped_header.h"

// Tab visits the controls in the order in which they are laid out here.

namespace kevo {
namespace {

constexpr Controls::Use kDisplayOnly = Controls::kDisplayOnly;

// The widgets side by side. A null stands for the room that is left over.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  // A stretch takes up the spare width, so widgets after a null are pushed to the right and those
  // before it stay at the left.
  for (QWidget* widget : widgets) widget != nullptr ? row->addWidget(widget) : row->addStretch();
  return row;
}

// With its one tab the QTabWidget serves as a titled frame. It refuses the focus so that Tab goes
// straight to the controls inside.
QTabWidget* Sheet(const QString& tab, QLayout* contents) {
  auto* page = new QWidget;
  page->setLayout(contents);
  auto* sheet = new QTabWidget;
  sheet->addTab(page, tab);
  sheet->setFocusPolicy(Qt::NoFocus);
  return sheet;
}

// The payroll, its period, the accounting period and the kind of closing. `ends` are the widgets
// that end each of the three lines.
QLayout* Choice(Controls& make, Controls::Use use, const std::array<QWidget*, 3>& ends) {
  // `use` governs only the first entry of each line and the option; the other entries are for
  // display in both windows. An end may be null, which Row turns into one more stretch.
  auto* lines = new QFormLayout;
  lines->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lines->addRow("Nómina :", Row({make.Entry("?GLO:TIPO_NOM", 4, use),
                                 make.Entry("?GLO:CLASE_NOM", 4, kDisplayOnly), ends[0], nullptr}));
  lines->addRow("Período :",
                Row({make.Entry("?GLO:ANO", 4, use), make.Entry("?GLO:MES", 2, kDisplayOnly),
                     make.Entry("?GLO:PRD", 2, kDisplayOnly), ends[1], nullptr}));
  lines->addRow("Periodo Contable :",
                Row({make.Entry("?glo:ano_m", 4, use), make.Entry("?glo:mes_m", 2, kDisplayOnly),
                     ends[2], nullptr}));
  auto* choice = new QHBoxLayout;
  choice->addLayout(lines, 1);
  choice->addWidget(make.Option("?GLO:TIPNMN", "Tipo de Nómina ",
                                {"Normal", "Personal en Vacaciones", "Valores Reportados"}, use));
  return choice;
}

ListView* ProcessBrowse(Controls& make) {
  // The group covers "Estado", "Inactivo" and "Reversar Cierre", columns 2 to 4 counted from 0.
  // Adding or moving a column means adjusting these numbers and the one given to LocateBy.
  ListView* list = make.List("?LIST",
                             {{"Proceso", ListColumn::kText, 12},
                              {"Descripcion", ListColumn::kText, 30},
                              {"Estado", ListColumn::kIcon},
                              {"Inactivo", ListColumn::kCode},
                              {"Reversar Cierre", ListColumn::kCode},
                              {"Prioridad", ListColumn::kCode}},
                             new GroupedHeader("Estado", 2, 4));
  list->LocateBy(5);
  return list;
}

void LayOutClosing(Controls& make, QVBoxLayout& window) {
  auto* page = new QVBoxLayout;
  page->addLayout(Choice(make, Controls::kEditable,
                         {make.LookupButton("?CallLookup", "Elegir la nómina"),
                          make.LookupButton("?CallLookup:2", "Elegir el período"),
                          make.LookupButton("?CallLookup:3", "Elegir el período contable")}));
  // The factor 1 gives the list all the extra height when the window grows.
  page->addWidget(ProcessBrowse(make), 1);
  window.addWidget(Sheet("Parametros", page));
  window.addLayout(Row({make.Button("?Button6", "&Procesos", QStyle::SP_FileDialogDetailedView),
                        nullptr, make.Button("?OkButton", "&Continua", QStyle::SP_DialogOkButton),
                        make.ExitButton("?Cancel", "Cancelar", QStyle::SP_DialogCancelButton)}));
}

// The whole list above the running process, each with its text and its bar.
QLayout* Bars(Controls& make) {
  // The bars have different scales, and a value must be in the scale of its bar: 250 fills a
  // quarter of the lower one, but on the upper one is cut to 100 and shows as full.
  auto* bars = new QGridLayout;
  bars->addWidget(make.String("?GLO:DESPROCESO"), 0, 0);
  bars->addWidget(make.Bar("?LOC:TREG", 100), 0, 1);
  bars->addWidget(make.String("?GLO:NMBEMP"), 1, 0);
  bars->addWidget(make.Bar("?GLO:TREG", 1000), 1, 1);
  // Equal factors split the width in halves. The labels ask for no width of their own, so a long
  // text does not squeeze the bars.
  bars->setColumnStretch(0, 1);
  bars->setColumnStretch(1, 1);
  return bars;
}

QLayout* Figures(Controls& make) {
  constexpr int kPerLine = 4;
  constexpr std::pair<const char*, const char*> kFigures[] = {
      {"Inicio :", "?LOC:HORAINI"},    {"Inicio del proceso :", "?LOC:HORAFIN"},
      {"Tiempo :", "?LOC:HRTTL"},      {"Estimado :", "?LOC:TIEMPOTTL"},
      {"Procesos :", "?LOC:PROTOTAL"}, {"Iniciados :", "?LOC:VAN"},
      {"Terminados :", "?LOC:DE"},
  };
  auto* figures = new QGridLayout;
  for (int place = 0; const auto& [prompt, name] : kFigures) {
    // Must be worked out before the next line advances `place`.
    const int line = place / kPerLine;
    const int column = place++ % kPerLine * 2;
    figures->addWidget(new QLabel(prompt), line, column, Qt::AlignRight);
    figures->addWidget(make.String(name), line, column + 1);
    // Labels made by String claim no width, so without this factor the values would have next to
    // no room.
    figures->setColumnStretch(column + 1, 1);
  }
  return figures;
}

// Shares the name "?LIST1" with the list of failed processes; the two never meet, as they belong
// to different views.
ListView* RunList(Controls& make) {
  return make.List("?LIST1", {{"Proceso", ListColumn::kText, 12},
                              {"Descripcion", ListColumn::kText, 30},
                              {"Prioridad", ListColumn::kCode},
                              {"Estado", ListColumn::kCode, 12},
                              {"Reversion", ListColumn::kCode, 12}});
}

// Both tabs are in sight at once: the user should see which period "Aceptar" is about to close.
void LayOutRun(Controls& make, QVBoxLayout& window) {
  // Only two ends are given, so the third is null and the line for the accounting period ends in
  // empty room.
  window.addWidget(Sheet("Parametros", Choice(make, kDisplayOnly,
                                              {make.Entry("?NOM:DESCRIPCION", 30, kDisplayOnly),
                                               make.Entry("?CPR:DESCRIPCION", 30, kDisplayOnly)})));
  QPushButton* start = make.Button("?OkButton", "&Aceptar", QStyle::SP_DialogOkButton);
  auto* page = new QVBoxLayout;
  page->addWidget(RunList(make), 1);
  page->addLayout(Bars(make));
  page->addLayout(Figures(make));
  page->addLayout(
      Row({nullptr, start, make.ExitButton("?Cancel", "Cancelar", QStyle::SP_DialogCancelButton)}));
  window.addWidget(Sheet("Ejecuta", page), 1);
  // Qt records the focus of a hidden widget along its parents, so this has to wait until the
  // button has been placed in the window. It then holds the focus when the window is shown.
  start->setFocus(Qt::TabFocusReason);
}

// There is nothing to decide here, so the one button is an exit button and Escape presses it too.
void LayOutFailedProcesses(Controls& make, QVBoxLayout& window) {
  window.addWidget(new QLabel("Los Siguientes Procesos de Cierre "), 0, Qt::AlignHCenter);
  window.addWidget(new QLabel("no se realizaron Satisfactoriamente"), 0, Qt::AlignHCenter);
  window.addWidget(make.List("?LIST1", {{"Procesos No Satisfactorios", ListColumn::kText, 50}}));
  window.addLayout(
      Row({nullptr, make.ExitButton("?Close", "&Salir", QStyle::SP_DialogCloseButton)}));
}

}  // namespace

void LayOut(WindowView& view) {
  Controls make(view);
  // The view owns the layout from here on, so the reference stays valid without anyone deleting
  // it.
  QVBoxLayout& window = *new QVBoxLayout(&view);
  const std::string_view name = view.model().name();
  // The names must match to the letter. A view with any other name gets an empty layout and no
  // error.
  if (name == "LIQ2601") LayOutClosing(make, window);
  if (name == "Kevo:WinCierre") LayOutRun(make, window);
  if (name == "Rivo:ProcQtx") LayOutFailedProcesses(make, window);
}

}  // namespace kevo
