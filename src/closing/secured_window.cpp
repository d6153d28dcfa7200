/*
 * Gives a window its name, its rights and its hot keys. Construction enters the name in the
 * session and asks for the right to open; Show then looks up the right of each control before
 * handing over to the screen, and State reports the outcome. The destructor puts the former
 * procedure name back, so nested windows must end in reverse order.
 */
#include "closing/secured_window.h"

#include <algorithm>
#include <utility>

#include "platform/support/rights.h"

namespace kevo {

// name_ is only a view, so the text given as `name` must outlive the window, as a literal does.
SecuredWindow::SecuredWindow(Session& session, std::string_view name)
    : session_(session),
      glo_(session.glo),
      name_(name),
      outer_procedure_(std::exchange(session.procedure, name)) {
  Framework& zul = session.zul;
  zul.PROCESO = name;
  allowed_ = O_VERIFI(session.db, zul, name);
  view_only_ = ViewOnly(zul);
}

SecuredWindow::~SecuredWindow() { session_.procedure = outer_procedure_; }

void SecuredWindow::Show(std::vector<std::string> controls) {
  controls_ = std::move(controls);
  ApplyControlRights();
  session_.screen.Show(*this);
}

ControlState SecuredWindow::State(std::string_view control) const {
  const auto restriction = restricted_.find(control);
  const ControlState state =
      restriction == restricted_.end() ? ControlState::kEnabled : restriction->second;
  // Being busy lowers only enabled controls; a hidden one stays hidden.
  return busy_ && state == ControlState::kEnabled ? ControlState::kDisabled : state;
}

// The exchange empties the request, so each one is handed out once.
std::string SecuredWindow::TakeFocusRequest() { return std::exchange(focus_, ""); }

void SecuredWindow::Press(HotKey key) {
  if (!busy_) key == HotKey::kAltF11 ? ShowHelp() : OfferRightsEditor();
}

// A right that starts with "2" restricts a window opened to change a record, which none of ours is.
void SecuredWindow::ApplyControlRights() {
  const Framework& zul = session_.zul;
  if (LEERSPR(session_.db, zul.APLICACION, name_) != "1") return;
  for (const std::string& control : controls_) {
    // After Upper, "1d" counts as "1D" and disables the control. Another right that starts with 1,
    // such as "1", hides it, and one such as "0" leaves it enabled.
    const std::string right =
        Upper(LEERSCC(session_.db, zul.APLICACION, name_, control, zul.GRUPO));
    if (!right.starts_with('1')) continue;
    restricted_[control] = right == "1D" ? ControlState::kDisabled : ControlState::kHidden;
  }
}

void SecuredWindow::ShowHelp() {
  std::string topic(name_);
  std::replace(topic.begin(), topic.end(), ':', '_');
  O_TRAERTF(session_.db, session_.screen, topic, session_.zul.APLICACION, "KEVO", name_);
}

void SecuredWindow::OfferRightsEditor() {
  Framework& zul = session_.zul;
  const Message question = {Concat("Define Seguridad en KEVO| para el Procedimiento :| ? ", name_),
                            Concat("KEVO VERSION ", zul.CNFOPCION),
                            Icon::kInformation,
                            {Button::kYes, Button::kCancel},
                            Button::kCancel};
  if (session_.screen.Ask(question) != Button::kYes) return;
  // A window opened from this one leaves its own name in PROCESO, which the destructor does not
  // restore, so it is set again before the check.
  zul.PROCESO = name_;
  if (O_VERIFI(session_.db, zul, "ZUL045")) ZUL045(session_.db, session_.screen, zul, controls_);
}

}  // namespace kevo
