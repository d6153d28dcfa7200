#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QTableWidget>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace kevo {

// A user at the real widgets, who expects windows in a certain order and knows what to do in each.
// A window that is not expected, or that never comes, fails the test.
class Clerk final : private QObject {
 public:
  using Work = std::function<void(QDialog&)>;

  Clerk() { LookAgain(); }
  ~Clerk() override;

  // A window that the work leaves open is then closed.
  void Expect(const QString& caption, Work work);
  // A message box that has this text among its own, and the button to click in it.
  void Answer(const QString& caption, const QString& text, const QString& button = "Aceptar");

 private:
  struct Step {
    QString caption;
    Work work;
  };

  void LookAgain();
  void Attend(QDialog& dialog);

  std::deque<Step> steps_;
  std::set<const QDialog*> attended_;
};

template <typename Widget = QWidget>
Widget& Control(const QDialog& dialog, const char* name) {
  return *dialog.findChild<Widget*>(name);
}

QTableWidget& ListOf(const QDialog& dialog);
void Click(QDialog& dialog, const QString& text);
// Keys for whatever has the focus, written as in "Q, Tab, Alt+F12".
void Press(const QString& keys);
// The close button of the window's title bar, whose click the window system passes on as a request
// to close.
void CloseByTitleBar(QDialog& dialog);
// The name of the control that has the focus.
std::string Focused(const QDialog& dialog);

}  // namespace kevo
