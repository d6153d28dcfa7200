#include "closing/closing_window.h"

#include "closing/choice.h"
#include "closing/closing_start.h"
#include "closing/process_table.h"
#include "closing/secured_window.h"
#include "closing/verification.h"
#include "closing/web_entry.h"
#include "platform/support/selection_windows.h"

namespace kevo {
namespace {

class ClosingWindow final : public SecuredWindow {
 public:
  explicit ClosingWindow(Session& session) : SecuredWindow(session, "LIQ2601"), db_(session.db) {}

  void Open(std::string_view request);

  std::string caption() const override { return "Cierre de Nómina v APP"; }
  std::string Value(std::string_view control) const override {
    return ChoiceShownBy(glo_, control);
  }
  std::vector<ListRow> Rows() const override { return browse_; }
  ControlState State(std::string_view control) const override;
  void Edit(std::string_view control, std::string_view value) override;
  void Accept(std::string_view control) override;

 private:
  // Each of the three choices is typed into an entry, or looked up with the button beside it.
  enum class Via { kEntry, kButton };

  void OpenOnScreen();
  void ChoosePayroll(Via via);
  void ChoosePeriod(Via via);
  void ChooseAccountingPeriod(Via via);
  template <typename Row, typename Fetch, typename Pick>
  bool Choose(Via via, std::string_view entry, Row& current, Fetch fetch, Pick pick);

  void RefreshProcessList();
  Selection<Pci> ReadProcesses();
  bool FillProcessQueue(const Selection<Pci>& processes);
  void LoadBrowse(const Selection<Pci>& processes);
  void LoadBrowse() { LoadBrowse(ReadProcesses()); }
  void EditProcesses();
  void Continue();

  Database& db_;
  bool ready_ = false;  // The choice is valid and there is something to run.
  std::vector<ListRow> browse_;
};

void ClosingWindow::Open(std::string_view request) {
  session_.closing_started = session_.closing_satisfactory = false;
  if (!allowed()) return;
  session_.interactive() ? OpenOnScreen() : WebEntry(session_, request);
  session_.qpci.clear();
  glo_.QTX.clear();
  glo_.BOTON.clear();
}

void ClosingWindow::OpenOnScreen() {
  glo_.TIPO_NOM = glo_.CLASE_NOM = glo_.ANO = glo_.MES = glo_.ANO_M = glo_.MES_M = "";
  glo_.REVERSAR = 0;
  glo_.TIPNMN = DeriveClosingKind(session_.cpr);
  RefreshProcessList();
  ReadBorrarExv(db_);  // Reading creates it, so that it can be set before the first closing.
  Show({"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup", "?GLO:ANO", "?GLO:MES", "?GLO:PRD",
        "?CallLookup:2", "?glo:ano_m", "?glo:mes_m", "?CallLookup:3", "?Button6", "?OkButton",
        "?Cancel"});
}

ControlState ClosingWindow::State(std::string_view control) const {
  return control == "?OkButton" && !ready_ ? ControlState::kHidden : SecuredWindow::State(control);
}

void ClosingWindow::Edit(std::string_view control, std::string_view value) {
  if (State(control) != ControlState::kEnabled) return;
  if (control == "?GLO:TIPO_NOM") glo_.TIPO_NOM = value;
  if (control == "?GLO:ANO") glo_.ANO = value;
  if (control == "?glo:ano_m") glo_.ANO_M = value;
  if (control == "?GLO:TIPNMN") glo_.TIPNMN = value;
}

void ClosingWindow::Accept(std::string_view control) {
  if (done() || State(control) != ControlState::kEnabled) return;
  if (control == "?GLO:TIPO_NOM") ChoosePayroll(Via::kEntry);
  if (control == "?CallLookup") ChoosePayroll(Via::kButton);
  if (control == "?GLO:ANO") ChoosePeriod(Via::kEntry);
  if (control == "?CallLookup:2") ChoosePeriod(Via::kButton);
  if (control == "?glo:ano_m") ChooseAccountingPeriod(Via::kEntry);
  if (control == "?CallLookup:3") ChooseAccountingPeriod(Via::kButton);
  if (control == "?GLO:TIPNMN") RefreshProcessList();
  if (control == "?Button6") EditProcesses();
  if (control == "?OkButton") Continue();
  if (control == "?Cancel") Close();
}

// Makes current the row that the entry names, or else the one that the user picks. False when a
// typed value names none and none is picked: the user then stays in the entry.
template <typename Row, typename Fetch, typename Pick>
bool ClosingWindow::Choose(Via via, std::string_view entry, Row& current, Fetch fetch, Pick pick) {
  if (via == Via::kEntry && Value(entry).empty()) return true;
  const Result<Row> named = via == Via::kEntry ? fetch() : Status::NotFound();
  const std::optional<Row> chosen = named ? *named : pick();
  if (chosen) current = *chosen;
  if (chosen || via == Via::kButton) return true;
  Focus(entry);
  return false;
}

void ClosingWindow::ChoosePayroll(Via via) {
  Nom& payroll = session_.nom;
  payroll.TIPO_NOM = glo_.TIPO_NOM;
  const auto fetch = [&] { return db_.Fetch<Nom>(payroll.TIPO_NOM, payroll.CLASE_NOM); };
  const auto pick = [&] { return SLCNOM(db_, session_.screen, view_only()); };
  if (!Choose(via, "?GLO:TIPO_NOM", payroll, fetch, pick)) return;
  glo_.TIPO_NOM = payroll.TIPO_NOM;
  glo_.CLASE_NOM = payroll.CLASE_NOM;
  RefreshProcessList();
}

void ClosingWindow::ChoosePeriod(Via via) {
  Cpr& period = session_.cpr;
  period.ANO = glo_.ANO;
  const auto fetch = [&] {
    return db_.Fetch<Cpr>(period.TIPO_NOM, period.CLASE_NOM, period.ANO, period.MES,
                          period.PERIODO);
  };
  const auto pick = [&] { return SLCCPR(db_, session_.screen, glo_.period(), view_only()); };
  if (!Choose(via, "?GLO:ANO", period, fetch, pick)) return;
  glo_.ANO_M = glo_.ANO = period.ANO;
  glo_.MES_M = glo_.MES = period.MES;
  glo_.PRD = period.PERIODO;
  glo_.TIPNMN = DeriveClosingKind(period);
  RefreshProcessList();
}

void ClosingWindow::ChooseAccountingPeriod(Via via) {
  Cpc& period = session_.cpc;
  period.COMPANIA = glo_.CIAUSR;
  period.ANO = glo_.ANO_M;
  period.MES = glo_.MES_M;
  const auto fetch = [&] { return db_.Fetch<Cpc>(period.COMPANIA, period.ANO, period.MES); };
  const auto pick = [&] { return BRWCPC(db_, session_.screen, glo_.CIAUSR, view_only()); };
  if (!Choose(via, "?glo:ano_m", period, fetch, pick)) return;
  glo_.ANO_M = period.ANO;
  glo_.MES_M = period.MES;
  RefreshProcessList();
}

// One reading of the process table fills both the run list and the browse, so that a failure to
// read it is said once.
void ClosingWindow::RefreshProcessList() {
  session_.qpci.clear();
  const bool valid = ValidateClosingParameters(session_);
  const Selection<Pci> processes = ReadProcesses();
  ready_ = valid && FillProcessQueue(processes);
  LoadBrowse(processes);
}

// Once a closing has told that the connection is lost, every read fails, and saying so again for
// each would only bury what it told.
Selection<Pci> ClosingWindow::ReadProcesses() {
  Selection<Pci> processes = db_.Select<Pci>(ProcessesInOrder());
  if (!session_.LossWasTold()) ReportFailedRead(session_, processes.status(), "PCI");
  return processes;
}

// A table that could not be read has said so, and is no table without active processes.
bool ClosingWindow::FillProcessQueue(const Selection<Pci>& processes) {
  if (processes.failed()) return false;
  for (const Pci& process : processes) {
    if (IsActive(process)) session_.qpci.push_back(QueueEntryFor(process));
  }
  if (!session_.qpci.empty()) return true;
  session_.Inform(Concat("No hay Procesos Activos Para el Cierre ", "0", " ", glo_.REVERSAR),
                  " Revise", Icon::kQuestion);
  return false;
}

// The check marks a process that the next start will act on: one to run that has not run, or one to
// reverse that has.
void ClosingWindow::LoadBrowse(const Selection<Pci>& processes) {
  browse_.clear();
  for (const Pci& process : processes) {
    const int ran = *ProcessRan(session_, process.PROCESO) ? 1 : 0;
    const bool estadoa = std::int64_t{process.ESTADO} + ToInt(process.REVERSAR) - ran == 0;
    browse_.push_back({process.PROCESO.str(), process.DESCRIPCION.str(),
                       std::string(estadoa ? kCheckIcon : ""), Concat(process.ESTADO),
                       process.REVERSAR.str(), Concat(process.PRIORIDAD)});
  }
}

void ClosingWindow::EditProcesses() {
  BRWPCI(db_, session_.screen, session_.zul, view_only());
  RefreshProcessList();
}

void ClosingWindow::Continue() {
  busy_ = true;
  const WindowRequests requests = RunClosing(session_);
  busy_ = false;
  if (requests.choose_again) ready_ = false;
  if (requests.focus_payroll) Focus("?GLO:TIPO_NOM");
  requests.close ? Close() : LoadBrowse();
}

}  // namespace

void LIQ2601(Session& session, std::string_view request) { ClosingWindow(session).Open(request); }

}  // namespace kevo
