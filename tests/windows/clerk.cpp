/*
 * Plays the user for windows that block their caller. A timer keeps looking for the active modal
 * dialog, also inside the event loop of such a dialog, and hands it to the first step in the
 * queue, whose caption must match. Steps must therefore be queued before the call or key that
 * opens their window. The free functions send mouse and key events to the widgets and let Qt
 * process them before they return.
 */
#include "tests/windows/clerk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace kevo {

Clerk::~Clerk() {
  // Steps still queued at the end belong to windows that never came.
  for (const Step& step : steps_) ADD_FAILURE() << "never shown: " << step.caption.toStdString();
}

void Clerk::Expect(const QString& caption, Work work) {
  steps_.push_back({caption, std::move(work)});
}

void Clerk::Answer(const QString& caption, const QString& text, const QString& button) {
  // The text and button are captured by copy, since the step runs after this call has returned.
  Expect(caption, [=](QDialog& dialog) {
    const QString shown = dynamic_cast<QMessageBox&>(dialog).text();
    EXPECT_TRUE(shown.contains(text)) << shown.toStdString();
    Click(dialog, button);
  });
}

// The next look is arranged first, because the work in one window waits for those that it opens.
void Clerk::LookAgain() {
  // With this object as its context, the timer is dropped when the clerk is destroyed.
  QTimer::singleShot(1, this, [this] {
    LookAgain();
    auto* front = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // While a step works in a dialog, the timer finds that same dialog again; attended_ keeps it
    // from taking a second step.
    if (front != nullptr && front->isActiveWindow() && !attended_.contains(front)) Attend(*front);
  });
}

void Clerk::Attend(QDialog& dialog) {
  attended_.insert(&dialog);
  if (steps_.empty() || steps_.front().caption != dialog.windowTitle()) {
    ADD_FAILURE() << "not expected: " << dialog.windowTitle().toStdString();
  } else {
    // The step leaves the queue before it runs, because its work may open windows whose steps are
    // next in line.
    const Work work = std::move(steps_.front().work);
    steps_.pop_front();
    work(dialog);
  }
  // Closing also the unexpected dialog lets the blocked caller go on, so the test fails instead of
  // hanging.
  if (dialog.isVisible()) dialog.done(QDialog::Rejected);
  // A later dialog may get the same address, and would be ignored if this one stayed in the set.
  attended_.erase(&dialog);
}

QTableWidget& ListOf(const QDialog& dialog) { return *dialog.findChild<QTableWidget*>(); }

void Click(QDialog& dialog, const QString& text) {
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->text().remove('&') != text || !button->isVisible()) continue;
    // A radio button or check box takes clicks only on its indicator and text, so the click goes
    // near the left edge, not to the centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    return QApplication::processEvents();
  }
  ADD_FAILURE() << "no button " << text.toStdString();
}

void Press(const QString& keys) {
  for (const QString& name : keys.split(", ")) {
    QApplication::processEvents();
    // The focus is looked up anew for each key, since the key before may have moved it or opened
    // or closed a window.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
        << "no focus";
    QWidget* focused = QApplication::focusWidget();
    const QKeyCombination key = QKeySequence(name)[0];
    // A single character is typed as text and keeps its letter case; a longer name such as Alt+F12
    // is split into key and modifiers.
    name.size() == 1 ? QTest::keyClicks(focused, name)
                     : QTest::keyClick(focused, key.key(), key.keyboardModifiers());
  }
  QApplication::processEvents();
}

void CloseByTitleBar(QDialog& dialog) {
  dialog.windowHandle()->close();
  QApplication::processEvents();
}

std::string Focused(const QDialog& dialog) {
  const QWidget* widget = dialog.focusWidget();
  while (widget->objectName().isEmpty()) widget = widget->parentWidget();
  return widget->objectName().toStdString();
}

}  // namespace kevo
