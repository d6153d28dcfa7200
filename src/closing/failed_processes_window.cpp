/*
 * Lists the lines held in glo_.QTX, one per row, in a window that offers a close button as its one
 * control. Nothing is shown when access is not allowed or the session is not interactive.
 */
#include "closing/failed_processes_window.h"

#include "closing/secured_window.h"

namespace kevo {
namespace {

class FailedProcessesWindow final : public SecuredWindow {
 public:
  explicit FailedProcessesWindow(Session& session) : SecuredWindow(session, "Rivo:ProcQtx") {}

  void Open() {
    if (allowed() && session_.interactive()) Show({"?Close"});
  }

  std::string caption() const override { return "Proceso de Cierre no Satisfactorios"; }
  std::string Value(std::string_view /*control*/) const override { return ""; }

  std::vector<ListRow> Rows() const override {
    std::vector<ListRow> rows;
    for (const Text<255>& line : glo_.QTX) rows.push_back({line.str()});
    return rows;
  }

  void Edit(std::string_view /*control*/, std::string_view /*value*/) override {}
  void Accept(std::string_view control) override {
    // The state is checked as well, so an event for a disabled or hidden button does not close the
    // window.
    if (control == "?Close" && State(control) == ControlState::kEnabled) Close();
  }
};

}  // namespace

void PROCQTX(Session& session) { FailedProcessesWindow(session).Open(); }

}  // namespace kevo
