#pragma once

#include <QHeaderView>

namespace kevo {

// Column headings in two tiers: the columns from `first` to `last` stand under a common `title`.
class GroupedHeader final : public QHeaderView {
 public:
  GroupedHeader(QString title, int first, int last);

  QSize sizeHint() const override;

 private:
  void paintSection(QPainter* painter, const QRect& area, int column) const override;
  void PaintTitle(QPainter& painter, int height) const;

  QString title_;
  int first_;
  int last_;
};

}  // namespace kevo
