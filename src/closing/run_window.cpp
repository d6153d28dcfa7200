/*
 * Shows the run list with its progress and starts the run. In an interactive session the screen
 * takes over, reading texts and rows through Value and Rows and passing presses to Accept;
 * otherwise the list runs at once. Both ways lead to Run, which lends figures_ to the driver, so a
 * repaint during the run shows the figures as they then stand. The response stays cancelled unless
 * Run reaches its end.
 */
#include "closing/run_window.h"

#include "closing/choice.h"
#include "closing/run_driver.h"
#include "closing/secured_window.h"

namespace kevo {
namespace {

std::string BlankWhenZero(int number) { return number == 0 ? "" : Concat(number); }

// Zero stands for a time that is not set yet, so the field stays blank instead of showing
// midnight.
std::string TimeUnlessZero(int time, std::string_view separator = ".") {
  return time == 0 ? "" : FormatTime(time, separator);
}

class RunWindow final : public SecuredWindow {
 public:
  explicit RunWindow(Session& session) : SecuredWindow(session, "Kevo:WinCierre") {}

  Response Open();

  std::string caption() const override;
  std::string Value(std::string_view control) const override;
  std::vector<ListRow> Rows() const override;
  void Edit(std::string_view /*control*/, std::string_view /*value*/) override {}
  void Accept(std::string_view control) override;

 private:
  void Run();

  RunFigures figures_;
  Response response_ = Response::kCancelled;
};

Response RunWindow::Open() {
  if (!allowed()) return response_;
  if (session_.interactive()) {
    // Only these controls have their rights looked up; State treats one left out of the list as
    // unrestricted.
    Show({"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?GLO:ANO", "?GLO:MES", "?GLO:PRD", "?glo:ano_m",
          "?glo:mes_m", "?OkButton", "?Cancel"});
  } else {
    session_.Log(" IR PROCESO");
    Run();
  }
  return response_;
}

std::string RunWindow::caption() const {
  return glo_.REVERSAR == 1 ? "Cierre Con Reversion de Nómina para"
                            : "Cierre Normal de Nómina para";
}

std::string RunWindow::Value(std::string_view control) const {
  if (control == "?NOM:DESCRIPCION") return session_.nom.DESCRIPCION.str();
  if (control == "?CPR:DESCRIPCION") return session_.cpr.DESCRIPCION.str();
  if (control == "?GLO:DESPROCESO") return glo_.DESPROCESO.str();
  if (control == "?GLO:NMBEMP") return std::string(Left(glo_.NMBEMP, 40));
  if (control == "?GLO:TREG") return Concat(glo_.TREG);
  if (control == "?LOC:TREG") return Concat(figures_.TREG);
  if (control == "?LOC:HORAINI") return TimeUnlessZero(figures_.HORAINI);
  if (control == "?LOC:HORAFIN") return TimeUnlessZero(figures_.HORAFIN);
  // The elapsed time can rightly be zero just after the start, so VAN decides whether the field is
  // blank.
  if (control == "?LOC:HRTTL") return figures_.VAN == 0 ? "" : FormatTime(figures_.HRTTL);
  if (control == "?LOC:TIEMPOTTL") return TimeUnlessZero(figures_.TIEMPOTTL, " ");
  if (control == "?LOC:PROTOTAL") return BlankWhenZero(figures_.PROTOTAL);
  if (control == "?LOC:VAN") return BlankWhenZero(figures_.VAN);
  if (control == "?LOC:DE") return BlankWhenZero(figures_.DE);
  return ChoiceShownBy(glo_, control);
}

std::vector<ListRow> RunWindow::Rows() const {
  std::vector<ListRow> rows;
  for (const QueuedProcess& queued : session_.qpci) {
    rows.push_back({queued.PROCESO.str(), queued.DESCRIPCION.str(), Concat(queued.PRIORIDAD),
                    queued.DESCESTADO.str(), queued.DESCREVERSAR.str()});
  }
  return rows;
}

void RunWindow::Accept(std::string_view control) {
  // While Run has busy_ set, State gives no control as enabled, so a second press of ?OkButton
  // cannot start a run inside the run, and ?Cancel cannot close the window under it.
  if (done() || State(control) != ControlState::kEnabled) return;
  if (control == "?OkButton") Run();
  if (control == "?Cancel") Close();
}

void RunWindow::Run() {
  busy_ = true;
  RunQueuedProcesses(session_, figures_);
  busy_ = false;
  // The driver returns nothing, so completed says only that it came back, not that the processes
  // succeeded.
  response_ = Response::kCompleted;
  Close();
}

}  // namespace

Response WINCIERRE(Session& session) { return RunWindow(session).Open(); }

}  // namespace kevo
