#include "platform/qt/window_view.h"

#include <QKeyEvent>
#include <QShortcut>
#include <utility>

#include "platform/qt/common.h"

namespace kevo {

WindowView::WindowView(Window& window, QWidget* owner) : QDialog(owner), window_(window) {
  setObjectName(ToQt(window.name()));
  new QShortcut(Qt::ALT | Qt::Key_F11, this,
                [this] { Tell([&] { window_.Press(HotKey::kAltF11); }); });
  new QShortcut(Qt::ALT | Qt::Key_F12, this,
                [this] { Tell([&] { window_.Press(HotKey::kAltF12); }); });

  // Queued, because an entry may open a window, which must not happen while the focus is moving.
  const auto accept_entry_left = [this] {
    if (typed_ != focusWidget()) AcceptTypedEntry();
  };
  connect(qApp, &QApplication::focusChanged, this, accept_entry_left, Qt::QueuedConnection);
}

void WindowView::Bind(QWidget* widget, std::string control, Display display) {
  widget->setObjectName(ToQt(control));
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  bindings_.push_back({widget, std::move(control), std::move(display)});
}

void WindowView::Refresh() {
  setWindowTitle(ToQt(window_.caption()));
  for (const Binding& binding : bindings_) Refresh(binding);
}

// Only buttons and entries can act, so the rest is not greyed out: a run is there to be watched.
void WindowView::Refresh(const Binding& binding) {
  QWidget* widget = binding.widget;
  const ControlState state = window_.State(binding.control);
  const bool acts = widget->inherits("QPushButton") || widget->inherits("QLineEdit");
  widget->setHidden(state == ControlState::kHidden);
  if (acts) widget->setEnabled(state == ControlState::kEnabled);
  if (binding.display && widget != typed_) binding.display(window_.Value(binding.control));
}

void WindowView::Typed(QLineEdit* entry) {
  if (typed_ != entry) AcceptTypedEntry();
  typed_ = entry;
}

void WindowView::Chose(const std::string& control, const std::string& value) {
  AcceptTypedEntry();
  Tell([&] {
    window_.Edit(control, value);
    window_.Accept(control);
  });
}

// When the entry left behind opens a window, the user's answer there overtakes the press.
void WindowView::Pressed(const std::string& control) {
  const int covered_before = times_covered_;
  AcceptTypedEntry();
  if (times_covered_ == covered_before) Tell([&] { window_.Accept(control); });
}

void WindowView::Dismissed(const std::string& control) {
  typed_ = nullptr;
  Pressed(control);
}

void WindowView::AcceptTypedEntry() {
  if (typed_ == nullptr || telling_) return;
  const QLineEdit* entry = std::exchange(typed_, nullptr);
  const std::string control = entry->objectName().toStdString();
  Chose(control, entry->text().toStdString());
}

void WindowView::Tell(const std::function<void()>& event) {
  if (std::exchange(telling_, true)) return;
  QWidget* focused = focusWidget();
  event();
  Refresh();
  telling_ = false;
  window_.done() ? accept() : PlaceFocus(focused);
}

// A control loses the focus while the window is busy, and gets it back afterwards.
void WindowView::PlaceFocus(QWidget* before) {
  const std::string request = window_.TakeFocusRequest();
  QWidget* wanted = request.empty() ? before : findChild<QWidget*>(ToQt(request));
  if (wanted != nullptr && wanted->isVisible()) wanted->setFocus(Qt::TabFocusReason);
}

bool WindowView::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) ++times_covered_;
  return QDialog::event(event);
}

// Enter presses the button that has the focus and otherwise moves on, as Tab does. No button is the
// default: a closing must not start by a key meant for an entry.
void WindowView::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return QDialog::keyPressEvent(event);
  }
  if (event->isAutoRepeat()) return;
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) return button->click();
  focusNextChild();
}

// Escape and the title bar's close button come here. Both are withheld with the button that they
// stand for, by the same right.
void WindowView::reject() {
  if (telling_ || window_.busy()) return;
  if (escape_ != nullptr) {
    if (escape_->isVisible() && escape_->isEnabled()) escape_->click();
    return;
  }
  typed_ = nullptr;
  QDialog::reject();
}

}  // namespace kevo
