#include "platform/qt/list_view.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <algorithm>

#include "platform/qt/common.h"

namespace kevo {
namespace {

constexpr int kFewestRows = 4;
constexpr int kMostRows = 17;
constexpr int kRowPadding = 4;

// A check box or an icon is alone in its cell, and so belongs in the middle.
class CentredMarks final : public QProxyStyle {
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    QRect area = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_ItemViewItemCheckIndicator || element == SE_ItemViewItemDecoration) {
      area.moveCenter(option->rect.center());
    }
    if (element == SE_ItemViewItemFocusRect) return option->rect;
    return area;
  }
};

QTableWidgetItem* NewHeading(const ListColumn& column) {
  auto* heading = new QTableWidgetItem(column.heading);
  if (column.kind == ListColumn::kText) heading->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return heading;
}

QTableWidgetItem* NewCell(ListColumn::Kind kind, std::string_view value) {
  auto* cell = new QTableWidgetItem;
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (kind == ListColumn::kCheckBox) {
    cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
    cell->setCheckState(value == "1" ? Qt::Checked : Qt::Unchecked);
  } else if (kind == ListColumn::kIcon) {
    if (value == kCheckIcon) cell->setIcon(StyleIcon(QStyle::SP_DialogApplyButton));
  } else {
    cell->setText(ToQt(value));
    if (kind == ListColumn::kCode) cell->setTextAlignment(Qt::AlignCenter);
  }
  return cell;
}

}  // namespace

ListView::ListView(std::vector<ListColumn> columns, QHeaderView* header)
    : QTableWidget(0, static_cast<int>(columns.size())), columns_(std::move(columns)) {
  if (header != nullptr) setHorizontalHeader(header);
  for (int column = 0; column < columnCount(); ++column) {
    setHorizontalHeaderItem(column, NewHeading(columns_[column]));
  }
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);

  auto* marks = new CentredMarks;
  marks->setParent(this);
  setStyle(marks);
  setShowGrid(false);
  setWordWrap(false);
  setAlternatingRowColors(true);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setHorizontalScrollMode(ScrollPerPixel);
  setTabKeyNavigation(false);
}

void ListView::SetRows(const std::vector<ListRow>& rows) {
  if (rows == rows_) return;
  rows_ = rows;
  setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      setItem(row, column, NewCell(columns_[column].kind, rows[row][column]));
    }
  }
  FitColumns();
  updateGeometry();
}

std::vector<ListRow> ListView::Rows() const {
  std::vector<ListRow> rows = rows_;
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      if (columns_[column].kind != ListColumn::kCheckBox) continue;
      rows[row][column] = item(row, column)->checkState() == Qt::Checked ? "1" : "0";
    }
  }
  return rows;
}

// The table searches the column of its current cell.
void ListView::keyboardSearch(const QString& typed) {
  if (typed.trimmed().isEmpty()) return;
  setCurrentCell(std::max(currentRow(), 0), locator_);
  QTableWidget::keyboardSearch(typed);
}

void ListView::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  FitColumns();
}

void ListView::FitColumns() {
  for (int column = 0; column < columnCount(); ++column) {
    setColumnWidth(column, WidthWanted(column));
  }
  const auto widest = std::ranges::max_element(columns_, {}, &ListColumn::characters);
  const int column = static_cast<int>(widest - columns_.begin());
  const int spare = viewport()->width() - horizontalHeader()->length();
  if (spare > 0) setColumnWidth(column, columnWidth(column) + spare);
}

int ListView::WidthWanted(int column) const {
  const int contents =
      std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
  return std::max(contents + WidthOf(2, *this), WidthOf(columns_[column].characters, *this));
}

QSize ListView::sizeHint() const { return SizeFor(std::clamp(rowCount(), kFewestRows, kMostRows)); }

QSize ListView::minimumSizeHint() const {
  return {WidthOf(30, *this), SizeFor(kFewestRows).height()};
}

QSize ListView::SizeFor(int rows) const {
  QSize size(
      style()->pixelMetric(QStyle::PM_ScrollBarExtent),
      horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize());
  for (int column = 0; column < columnCount(); ++column) size.rwidth() += WidthWanted(column);
  return size + 2 * QSize(frameWidth(), frameWidth());
}

}  // namespace kevo
