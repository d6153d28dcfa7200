/*
 * Builds Qt widgets and ties each to a named control of the window through WindowView. Values
 * travel from the window to the widget through the function given to Bind; the user's typing,
 * choices and clicks travel back through Typed, Chose, Pressed and Dismissed. Setting a widget
 * from the window must not count as user input, so the two directions are kept from echoing each
 * other.
 */
#include "platform/qt/controls.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/common.h"

namespace kevo {
namespace {

// The choices of one group must differ in this letter, since Check marks by it and the window is
// told nothing else.
std::string LetterOf(const QAbstractButton& choice) { return choice.text().left(1).toStdString(); }

// Tab stops at the checked radio alone, from where the arrow keys change the choice.
void Check(QButtonGroup& radios, const std::string& letter) {
  // Blocking the group silences buttonToggled, which would otherwise report the window's own value
  // back as a choice.
  const QSignalBlocker not_the_user(radios);
  for (QAbstractButton* radio : radios.buttons()) {
    const bool chosen = LetterOf(*radio) == letter;
    radio->setChecked(chosen);
    radio->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// Greyed out, but still easy to read.
void ShadeAsDisplayOnly(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
    // The disabled text is the active colour at 70 % opacity, in place of the style's own fainter
    // grey.
    QColor text = palette.color(QPalette::Active, role);
    text.setAlphaF(0.7F);
    palette.setColor(QPalette::Disabled, role, text);
  }
  widget.setPalette(palette);
}

}  // namespace

QLineEdit* Controls::Entry(const char* name, int characters, Use use) {
  auto* entry = new QLineEdit;
  entry->setMaxLength(characters);
  // A code may be all capitals, which are wider than ordinary text.
  entry->setFixedWidth(WidthOf(characters + 4, *entry));
  entry->setReadOnly(use == kDisplayOnly);
  if (use == kDisplayOnly) ShadeAsDisplayOnly(*entry);
  view_.Bind(entry, name, [entry](const std::string& value) {
    // Setting equal text would still move the cursor to the end, in the middle of the user's
    // typing.
    if (entry->text() != ToQt(value)) entry->setText(ToQt(value));
  });
  // textEdited, unlike textChanged, stays silent on setText. The capture refers to the view
  // itself, because this Controls may be gone by the time the user types.
  QObject::connect(entry, &QLineEdit::textEdited, [&view = view_, entry] { view.Typed(entry); });
  return entry;
}

QGroupBox* Controls::Option(const char* name, const QString& title, const QStringList& choices,
                            Use use) {
  auto* box = new QGroupBox(title);
  auto* radios = new QButtonGroup(box);
  auto* column = new QVBoxLayout(box);
  for (const QString& choice : choices) {
    auto* radio = new QRadioButton(choice);
    radios->addButton(radio);
    column->addWidget(radio);
  }
  box->setEnabled(use == kEditable);
  if (use == kDisplayOnly) ShadeAsDisplayOnly(*box);
  view_.Bind(box, name, [radios](const std::string& letter) { Check(*radios, letter); });
  QObject::connect(radios, &QButtonGroup::buttonToggled,
                   [&view = view_, name](QAbstractButton* radio, bool checked) {
                     // A change toggles two radios, the old one off and the new one on; only the
                     // latter is the choice. `name` is captured as a pointer, so it must outlive
                     // the box, as a literal does.
                     if (checked) view.Chose(name, LetterOf(*radio));
                   });
  return box;
}

QLabel* Controls::String(const char* name) {
  auto* label = new QLabel;
  // Otherwise Qt might take a value with tags in it for rich text.
  label->setTextFormat(Qt::PlainText);
  // The layout would otherwise shift with every new text.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  view_.Bind(label, name, [label](const std::string& value) { label->setText(ToQt(value)); });
  return label;
}

QProgressBar* Controls::Bar(const char* name, int maximum) {
  auto* bar = new QProgressBar;
  bar->setRange(0, maximum);
  view_.Bind(bar, name, [bar](const std::string& value) {
    // QProgressBar ignores a value outside its range and would stay where it was. With a maximum
    // of 1000, "1200" fills the bar; text that is no whole number counts as 0.
    bar->setValue(std::clamp(ToQt(value).toInt(), 0, bar->maximum()));
  });
  return bar;
}

ListView* Controls::List(const char* name, std::vector<ListColumn> columns, QHeaderView* header) {
  auto* list = new ListView(std::move(columns), header);
  view_.Bind(list, name,
             [list, &window = view_.model()](const std::string&) { list->SetRows(window.Rows()); });
  return list;
}

QPushButton* Controls::Button(const char* name, const QString& text, QStyle::StandardPixmap icon) {
  return NewButton(name, text, StyleIcon(icon), &WindowView::Pressed);
}

QPushButton* Controls::LookupButton(const char* name, const QString& tip) {
  QPushButton* button = NewButton(name, "...", {}, &WindowView::Pressed);
  button->setFixedWidth(WidthOf(4, *button));
  button->setToolTip(tip);
  // A screen reader would otherwise have only the dots to read out.
  button->setAccessibleName(tip);
  return button;
}

QPushButton* Controls::ExitButton(const char* name, const QString& text,
                                  QStyle::StandardPixmap icon) {
  QPushButton* button = NewButton(name, text, StyleIcon(icon), &WindowView::Dismissed);
  // A click that took the focus would first have a half-typed entry looked up.
  button->setFocusPolicy(Qt::TabFocus);
  view_.EscapeBy(button);
  return button;
}

QPushButton* Controls::NewButton(const char* name, const QString& text, const QIcon& icon,
                                 Action action) {
  auto* button = new QPushButton(icon, text);
  // In a QDialog, Enter can press an auto-default button that the user never aimed at.
  button->setAutoDefault(false);
  view_.Bind(button, name);
  QObject::connect(button, &QPushButton::clicked,
                   [&view = view_, action, name] { (view.*action)(name); });
  return button;
}

}  // namespace kevo
