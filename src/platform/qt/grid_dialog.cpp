/*
 * Shows a Grid in a modal dialog, either to pick one row or to edit its check boxes. Both
 * functions build the same GridDialog, adjust its list and button, and run it through RunModal.
 * The caller's grid changes only when an edit is accepted.
 */
#include "platform/qt/grid_dialog.h"

#include <QBoxLayout>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/common.h"
#include "platform/qt/list_view.h"

namespace kevo {
namespace {

std::vector<ListColumn> ColumnsOf(const Grid& grid) {
  std::vector<ListColumn> columns;
  for (const Grid::Column& column : grid.columns) {
    const bool box = column.cell == Grid::Cell::kCheckBox;
    ListColumn shown = {ToQt(column.heading), box ? ListColumn::kCheckBox : ListColumn::kText};
    for (const ListRow& row : grid.rows) {
      // `columns` does not hold the current column yet, so its size is that column's index; each
      // row needs a cell for it. Measuring after ToQt counts "ñ" as one character, not as its two
      // bytes.
      shown.characters = std::max<int>(shown.characters, ToQt(row[columns.size()]).size());
    }
    columns.push_back(shown);
  }
  return columns;
}

// Gives column 0 when there is no check box, so the result always serves as a place for the
// cursor.
int FirstCheckBoxColumn(const Grid& grid) {
  const auto box = std::ranges::find(grid.columns, Grid::Cell::kCheckBox, &Grid::Column::cell);
  return box == grid.columns.end() ? 0 : static_cast<int>(box - grid.columns.begin());
}

// A list that is only for viewing shows its check boxes as they are.
void FreezeCheckBoxes(ListView& list) {
  for (int row = 0; row < list.rowCount(); ++row) {
    for (int column = 0; column < list.columnCount(); ++column) {
      QTableWidgetItem* cell = list.item(row, column);
      cell->setFlags(cell->flags() & ~Qt::ItemIsUserCheckable);
    }
  }
}

// The widgets are members although the layout makes the dialog their parent. They are destroyed
// before the QDialog base and detach themselves, so the base does not delete them again.
class GridDialog final : public QDialog {
 public:
  GridDialog(const Grid& grid, const QString& accept_text, QWidget* owner);

  ListView& list() { return list_; }
  QPushButton& accept_button() { return accept_; }

 private:
  ListView list_;
  QPushButton accept_;
  QPushButton cancel_{StyleIcon(QStyle::SP_DialogCancelButton), "Cancelar"};
};

GridDialog::GridDialog(const Grid& grid, const QString& accept_text, QWidget* owner)
    : QDialog(owner),
      list_(ColumnsOf(grid)),
      accept_(StyleIcon(QStyle::SP_DialogOkButton), accept_text) {
  setWindowTitle(ToQt(grid.caption));
  auto* window = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  window->addWidget(&list_);
  window->addLayout(buttons);
  buttons->addStretch();
  buttons->addWidget(&accept_);
  buttons->addWidget(&cancel_);

  list_.SetRows(grid.rows);
  // Must follow SetRows, as the flags belong to cells that have to exist.
  if (grid.view_only) FreezeCheckBoxes(list_);
  accept_.setDefault(true);
  accept_.setEnabled(!grid.view_only);
  connect(&accept_, &QPushButton::clicked, this, &QDialog::accept);
  connect(&cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace

std::optional<std::size_t> ChooseRow(const Grid& grid, QWidget* owner) {
  GridDialog dialog(grid, "&Seleccionar", owner);
  ListView& list = dialog.list();
  QPushButton& choose = dialog.accept_button();
  choose.setEnabled(false);
  QObject::connect(&list, &ListView::itemSelectionChanged, &choose,
                   [&] { choose.setEnabled(!grid.view_only && !list.selectedItems().empty()); });
  // click() does nothing on a disabled button, so a double click cannot choose from a grid that is
  // only for viewing.
  QObject::connect(&list, &ListView::doubleClicked, &choose, &QPushButton::click);
  // Comes after the connections, so that selecting the suggested row enables the button. In an
  // empty grid nothing gets selected and it stays disabled.
  list.setCurrentCell(static_cast<int>(grid.suggested), 0);
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  // Accepting takes the enabled button and thus a selected row, so the current row is not -1 here.
  return list.currentRow();
}

bool EditRows(Grid& grid, QWidget* owner) {
  GridDialog dialog(grid, "&Aceptar", owner);
  // The highlight then tells which check box the space bar will change.
  dialog.list().setSelectionBehavior(ListView::SelectItems);
  dialog.list().setCurrentCell(0, FirstCheckBoxColumn(grid));
  if (RunModal(dialog) != QDialog::Accepted) return false;
  // After a cancel this is not reached and the grid keeps its old rows.
  grid.rows = dialog.list().Rows();
  return true;
}

}  // namespace kevo
