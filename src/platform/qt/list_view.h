#pragma once

#include <QTableWidget>
#include <vector>

#include "platform/runtime/window.h"

namespace kevo {

struct ListColumn {
  enum Kind { kText, kCode, kIcon, kCheckBox };  // All but a text are centred.

  QString heading;
  Kind kind = kText;
  int characters = 0;  // The least room it gets, however short its cells.
};

// Rows under headings. The column with the most characters takes up the room that is left over.
class ListView final : public QTableWidget {
 public:
  explicit ListView(std::vector<ListColumn> columns, QHeaderView* header = nullptr);

  // Typing moves to the next row whose cell in `column` begins so. At first that is column 0.
  void LocateBy(int column) { locator_ = column; }

  // Keeps the user's place, and does nothing when the rows are those already shown.
  void SetRows(const std::vector<ListRow>& rows);
  // The rows, with the check boxes as the user has left them.
  std::vector<ListRow> Rows() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  void keyboardSearch(const QString& typed) override;
  void resizeEvent(QResizeEvent* event) override;

  void FitColumns();
  int WidthWanted(int column) const;
  QSize SizeFor(int rows) const;

  std::vector<ListColumn> columns_;
  std::vector<ListRow> rows_;
  int locator_ = 0;
};

}  // namespace kevo
