#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/window.h"

namespace kevo {

// The dialog that shows a Window. It passes on what the user does and then shows what the window
// says; it decides nothing. Its controls are made by Controls.
class WindowView final : public QDialog {
 public:
  // Makes a widget show the value of its control.
  using Display = std::function<void(const std::string& value)>;

  WindowView(Window& window, QWidget* owner);

  const Window& model() const { return window_; }

  // From now on `widget` is hidden, disabled, focused and filled as the window says of `control`.
  void Bind(QWidget* widget, std::string control, Display display = {});
  // Escape and the title bar's close button press `button`, the one that leaves the window, while
  // the user could press it.
  void EscapeBy(QPushButton* button) { escape_ = button; }
  void Refresh();

  // What the user does. An entry that is being typed in is accepted once the user leaves it.
  void Typed(QLineEdit* entry);
  void Chose(const std::string& control, const std::string& value);
  void Pressed(const std::string& control);
  // The same for a button that leaves the window, which has no use for what was being typed.
  void Dismissed(const std::string& control);

 private:
  struct Binding {
    QWidget* widget;
    std::string control;
    Display display;
  };

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

  void AcceptTypedEntry();
  void Tell(const std::function<void()>& event);
  void Refresh(const Binding& binding);
  void PlaceFocus(QWidget* before);

  Window& window_;
  std::vector<Binding> bindings_;
  QLineEdit* typed_ = nullptr;
  QPushButton* escape_ = nullptr;  // None: Escape and the title bar close the window.
  int times_covered_ = 0;          // By a window of its own.
  bool telling_ = false;           // A run lets events in, and none of them may reach the window.
};

}  // namespace kevo
