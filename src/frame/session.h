#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/stamps.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text_file.h"

namespace kevo {

// An entry of the run list.
struct QueuedProcess {
  Text<12> PROCESO;
  Text<30> DESCRIPCION;
  int PRIORIDAD = 0;
  Text<12> DESCESTADO;
  Text<12> DESCREVERSAR;
  bool failed = false;  // Something failed while it ran, whatever the run register says.
};

// An amortization type and the loan policy that closes it.
struct AmortizationType {
  Text<12> TP_AMORTIZA;
  Text<5> DLL_ABO;
};

// Everything that the procedures of one thread share. An exported entry finds its thread's session
// and passes it on; nothing below reaches for a global.
struct Session {
  Session(Database& database, Screen& screen, const Clock& clock, std::filesystem::path log_file);

  bool interactive() const { return !zul.web(); }
  Date today() const { return clock.Now().date; }

  template <typename... Pieces>
  void Log(const Pieces&... pieces) {
    if (Hushed()) return;
    const std::string line = Concat(pieces...);
    rru.Append(line);
    NoteWhatWasSaid(line);
  }

  // Logs a fault that no statement reported, such as a zero divisor, and counts it as a failure.
  template <typename... Pieces>
  void Fail(const Pieces&... pieces) {
    const std::string line = Concat(pieces...);
    Log(line);
    db.Count(Status::Error(line)).Unreported();
  }

  // A message box with an OK button. The web host shows none.
  void Inform(std::string text, std::string caption, Icon icon = Icon::kInformation);

  // The stop message, after which the user ends the application or lets it go on. With nobody to
  // ask it is a line of the run log.
  void Stop(std::string_view text);
  // The same, after putting `clipboard` on the clipboard.
  void CopyAndStop(std::string_view clipboard, std::string_view text);
  // Logs `line`, and interactively also does CopyAndStop with it.
  void LogAndStop(std::string_view clipboard, std::string_view line);

  // Once the connection is lost every statement fails, and after the first thing that a procedure
  // says of it, all that it would go on to say or show only repeats that and buries it. So it says
  // nothing more, until the outermost procedure has ended. Whatever that first thing was, the run
  // log names the loss.
  bool Hushed() const { return procedures_running > 0 && LossWasTold(); }
  // Whether the lost connection has been told of, by the procedure that met the loss or since.
  bool LossWasTold() const { return loss_told && db.lost(); }
  void NoteWhatWasSaid(std::string_view logged);

  // Makes the calendar row of the context's period current; a blank one when there is none.
  Status FetchPeriod();

  void Redraw() { screen.Redraw({glo.DESPROCESO, glo.TREG, glo.NMBEMP}); }

  Database& db;
  Screen& screen;
  const Clock& clock;
  Stamps stamps;
  TextFile rru;  // The run log.

  Globals glo;
  Framework zul;

  // The current rows: those that one procedure leaves for another.
  Pci pci;
  Nom nom;
  Cpr cpr;
  Cpc cpc;
  Tnm tnm;
  Vsy vsy;
  Pmp pmp;
  Lqe lqe;
  Emp emp;
  Fpf fpf;
  AmortizationType qmam;

  std::vector<QueuedProcess> qpci;     // The run list.
  std::string procedure;               // The name under which failures reach the error handler.
  bool closing_started = false;        // Whether the latest LIQ2601 came to start a closing.
  bool closing_satisfactory = false;   // How the latest closing or reversal ended.
  Status closing_failure;              // Its last failure, or none: what explains how it ended.
  bool settlement_unpaid = false;      // The latest DACA could not make the cheque that was due.
  int procedures_running = 0;          // Nested when one procedure calls another.
  bool loss_told = false;              // Since the outermost one started.
  bool loss_logged = false;            // Whether the log has named the loss since then.
  std::set<std::string> entries_kept;  // The journal entries that a reversal has named since then.
};

// Whether two paths name one file where the application is at home: whatever their letter case and
// trailing blanks, and through links, even to a file that does not exist yet.
bool NameOneFile(const std::filesystem::path& one, const std::filesystem::path& other);

// Fails unless a run on `db` may write `file`, which it empties at will: it may be none of the
// files that hold the database nor, when `file` is the run's report, `log`, its run log. A link
// counts as the file that it names, whether or not that exists yet. The status says why.
Status CheckLogFile(Database& db, const std::filesystem::path& file,
                    const std::filesystem::path& log = {});

}  // namespace kevo
