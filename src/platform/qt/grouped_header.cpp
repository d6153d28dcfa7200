/*
 * Paints a table header of double height, where a range of columns shares a title in the upper
 * half and keeps its own headings in the lower half.
 */
#include "platform/qt/grouped_header.h"

#include <QPainter>

namespace kevo {

GroupedHeader::GroupedHeader(QString title, int first, int last)
    : QHeaderView(Qt::Horizontal), title_(std::move(title)), first_(first), last_(last) {}

QSize GroupedHeader::sizeHint() const {
  const QSize tier = QHeaderView::sizeHint();
  return {tier.width(), 2 * tier.height()};
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& area, int column) const {
  if (column < first_ || column > last_) return QHeaderView::paintSection(painter, area, column);
  const int tier = area.height() / 2;
  painter->save();
  // The base class may alter the painter, which the title needs unaltered. Every column of the
  // range repaints the whole title, so it is complete whichever of them Qt redraws.
  QHeaderView::paintSection(painter, area.adjusted(0, tier, 0, 0), column);
  painter->restore();
  PaintTitle(*painter, tier);
}

void GroupedHeader::PaintTitle(QPainter& painter, int height) const {
  const int left = sectionViewportPosition(first_);
  // With the first column at 200 and the last at 320, 60 wide, the title spans 200 to 380.
  const int right = sectionViewportPosition(last_) + sectionSize(last_);
  QStyleOptionHeader title;
  initStyleOption(&title);
  title.rect = QRect(left, 0, right - left, height);
  title.text = title_;
  title.textAlignment = Qt::AlignCenter;
  title.position = QStyleOptionHeader::Middle;
  style()->drawControl(QStyle::CE_Header, &title, &painter, this);
}

}  // namespace kevo
