#pragma once

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStyle>
#include <string_view>

namespace kevo {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QIcon StyleIcon(QStyle::StandardPixmap icon) {
  return QApplication::style()->standardIcon(icon);
}

// The room that `count` characters of ordinary text take in `widget`.
inline int WidthOf(int count, const QWidget& widget) {
  return count * widget.fontMetrics().horizontalAdvance('0');
}

// Shows `dialog` until it closes. The keyboard goes to it and then back to its owner, also on a
// display that has no window manager to see to that.
inline int RunModal(QDialog& dialog) {
  QMetaObject::invokeMethod(&dialog, &QWidget::activateWindow, Qt::QueuedConnection);
  const int result = dialog.exec();
  if (QWidget* owner = dialog.parentWidget()) owner->activateWindow();
  return result;
}

}  // namespace kevo
