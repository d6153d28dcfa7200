#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "platform/qt/list_view.h"
#include "platform/qt/window_view.h"

namespace kevo {

// Makes the controls of a view, each bound to the control of the window that has its name. The
// caller puts them in a layout, which then owns them.
class Controls {
 public:
  enum Use { kEditable, kDisplayOnly };

  explicit Controls(WindowView& view) : view_(view) {}

  QLineEdit* Entry(const char* name, int characters, Use use);
  // Each choice stands for the first letter of its text.
  QGroupBox* Option(const char* name, const QString& title, const QStringList& choices, Use use);
  QLabel* String(const char* name);
  QProgressBar* Bar(const char* name, int maximum);
  ListView* List(const char* name, std::vector<ListColumn> columns, QHeaderView* header = nullptr);

  QPushButton* Button(const char* name, const QString& text, QStyle::StandardPixmap icon);
  QPushButton* LookupButton(const char* name, const QString& tip);
  // A button that leaves the window, and that Escape presses.
  QPushButton* ExitButton(const char* name, const QString& text, QStyle::StandardPixmap icon);

 private:
  using Action = void (WindowView::*)(const std::string& control);

  QPushButton* NewButton(const char* name, const QString& text, const QIcon& icon, Action action);

  WindowView& view_;
};

}  // namespace kevo
