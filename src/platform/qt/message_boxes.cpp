#include "platform/qt/message_boxes.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/common.h"

namespace kevo {
namespace {

// A failed statement can be longer than a monitor is high. The whole is then among the details.
constexpr qsizetype kLongestStopText = 600;
// What the icon and the buttons of a title bar take from its caption, in characters.
constexpr int kTitleBarFittings = 22;

QMessageBox::Icon IconFor(Icon icon) {
  switch (icon) {
    case Icon::kQuestion: return QMessageBox::Question;
    case Icon::kExclamation: return QMessageBox::Warning;
    case Icon::kInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The texts are ours, so that they are Spanish even where Qt's translations are not installed.
QPushButton* AddButton(QMessageBox& box, Button button) {
  switch (button) {
    case Button::kOk: return box.addButton("&Aceptar", QMessageBox::AcceptRole);
    case Button::kYes: return box.addButton("&Sí", QMessageBox::AcceptRole);
    case Button::kNo: return box.addButton("&No", QMessageBox::RejectRole);
    default: return box.addButton("&Cancelar", QMessageBox::RejectRole);
  }
}

// A box is as wide as its text, but often it is the caption that says what happened. The box lays
// itself out anew at each change, so this comes last.
void MakeRoomForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const int width = WidthOf(static_cast<int>(box.windowTitle().size()) + kTitleBarFittings, box);
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
  grid->setColumnStretch(grid->columnCount() - 1, 1);
}

}  // namespace

Button ShowMessage(const Message& message, QWidget* owner) {
  const QString text = ToQt(message.text).remove('\r').replace('|', '\n');
  QMessageBox box(IconFor(message.icon), ToQt(message.caption), text, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  Button answer = message.buttons.back();
  for (const Button button : message.buttons) {
    QPushButton* added = AddButton(box, button);
    QObject::connect(added, &QPushButton::clicked, [&answer, button] { answer = button; });
    if (button == message.preferred) box.setDefaultButton(added);
    if (button == message.buttons.back()) box.setEscapeButton(added);
  }
  MakeRoomForCaption(box);
  RunModal(box);
  return answer;
}

bool ShowStopMessage(std::string_view text, QWidget* owner) {
  const QString whole = ToQt(text);
  QMessageBox box(QMessageBox::Critical, "Error", whole, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  if (whole.size() > kLongestStopText) {
    box.setText(whole.left(kLongestStopText) + "…");
    box.setDetailedText(whole);
  }
  QPushButton* go_on = box.addButton("&Continuar", QMessageBox::AcceptRole);
  const QPushButton* end = box.addButton("&Terminar la aplicación", QMessageBox::DestructiveRole);
  box.setDefaultButton(go_on);
  box.setEscapeButton(go_on);
  RunModal(box);
  return box.clickedButton() != end;
}

}  // namespace kevo
