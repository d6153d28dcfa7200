#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/session.h"
#include "platform/runtime/window.h"

namespace kevo {

// What the module's windows share: the right to open, the rights of each control, the two hot keys,
// and the name under which their failures are reported.
class SecuredWindow : public Window {
 public:
  ~SecuredWindow() override;
  SecuredWindow(const SecuredWindow&) = delete;
  SecuredWindow& operator=(const SecuredWindow&) = delete;

  std::string_view name() const override { return name_; }
  ControlState State(std::string_view control) const override;
  std::string TakeFocusRequest() override;
  bool busy() const override { return busy_; }
  bool done() const override { return done_; }
  void Press(HotKey key) override;

 protected:
  // Asks whether the user may open the window `name`.
  SecuredWindow(Session& session, std::string_view name);

  bool allowed() const { return allowed_; }
  // A user with none of the rights to add, change, delete or view may look at lists but not choose.
  bool view_only() const { return view_only_; }

  // Applies the user's rights to `controls` and shows the window until it closes.
  void Show(std::vector<std::string> controls);

  void Focus(std::string_view control) { focus_ = control; }
  void Close() { done_ = true; }

  Session& session_;
  Globals& glo_;
  bool busy_ = false;

 private:
  void ApplyControlRights();
  void ShowHelp();
  void OfferRightsEditor();

  std::string_view name_;
  std::string outer_procedure_;
  bool allowed_ = false;
  bool view_only_ = false;
  bool done_ = false;
  std::string focus_;
  std::vector<std::string> controls_;
  std::map<std::string, ControlState, std::less<>> restricted_;
};

}  // namespace kevo
