/*
 * Prepares a run and tells how it ended. Open takes the database, its lock, the log file and the
 * log's lock in turn, explains the first of these that fails, and only then sets the user's
 * context and starts the module. CheckRight and Report work on the session that Open creates, so
 * they come after it. For an unsuccessful run Report also prints the log lines that say something,
 * cut down by the helpers above it.
 */
#include "host/program/workplace.h"

#include <algorithm>
#include <iostream>

#include "host/embedding/connection.h"
#include "kevo/kevo.h"
#include "platform/support/rights.h"

namespace kevo {
namespace {

// How the lines begin that every run logs, and that explain nothing.
constexpr std::string_view kRoutineLines[] = {
    " **ENTRANDO A LIQ2601",
    "                      in:tipo_nom",
    " ERROR CONTINUAR_por_web",
    "Para EL CIERRE",
    "  de la Nomina ",
    "  El Usuario ",
    "  Tipo de Periodo ",
    "  Version",
    " IR PROCESO",
    " EJECUTAR PROCESO ",
    "SELECT * FROM PCID WHERE",
    "--------",
    "        PARA NOMINA ",
    "        PARA PERIODO ",
    "        SE GENERA ",
    "        VALOR DEL DOCUMENTO ",
    "        IMPRIMA ",
    " ENTRA A BUSCAR MOVIMIENTO ",
};

// The match is made on the unclipped line, so the leading blanks in the table count: the same
// words indented otherwise are kept as an explanation.
bool Explains(std::string_view line) {
  const auto begins_line = [&](std::string_view start) { return line.starts_with(start); };
  return !Clip(line).empty() && !line.ends_with(" CON REVERSION") &&
         std::ranges::none_of(kRoutineLines, begins_line);
}

// Takes the lines by value, since it removes the routine ones and may add the failure to the rest.
void PrintReasons(std::vector<std::string> lines, const Status& last_failure) {
  constexpr std::size_t kMostLines = 60;
  std::erase_if(lines, [](const std::string& line) { return !Explains(line); });
  // A disk that is full for the database has no room for the log line that says so either. The
  // log spells control characters as blanks.
  const std::string detail = Printable(last_failure.detail());
  // A line tells the failure if it contains the whole detail. An empty detail is found in any
  // line, so such a failure is added only when no line is left.
  const auto tells = [&](std::string_view line) { return line.find(detail) != line.npos; };
  if (last_failure.failed() && std::ranges::none_of(lines, tells)) {
    lines.push_back(last_failure.Describe());
  }
  // Only the latest lines are shown: 75 give a `first` of 15, and 10 give 0. The min keeps the
  // unsigned subtraction from wrapping below zero.
  const std::size_t first = lines.size() - std::min(lines.size(), kMostLines);
  if (first > 0) std::cerr << "  (" << first << " líneas anteriores en el registro)\n";
  for (std::size_t i = first; i < lines.size(); ++i) {
    std::cerr << "  " << Printable(Clip(lines[i])) << '\n';
  }
}

// A log named in the options wins. Otherwise a database file called x.db logs to x.db.log, and a
// database that is not a file logs to kevo.log.
std::filesystem::path LogFile(const Options& options, const DatabaseName& name) {
  if (!options.log_file.empty()) return LocalPath(options.log_file);
  return LocalPath(name.is_file() ? name.shown() + ".log" : "kevo.log");
}

// Every name of one file must come to the same lock.
std::filesystem::path LockFile(const DatabaseName& name) {
  std::error_code ignored;
  return std::filesystem::weakly_canonical(LocalPath(name.shown()), ignored) += ".lock";
}

// The lock is a file of the database too, for as long as a run holds it.
Status CheckLogFileOf(Database& db, const DatabaseName& name, const std::filesystem::path& log) {
  if (name.is_file() && NameOneFile(log, LockFile(name))) {
    return Status::Error("es un archivo de la base de datos");
  }
  return CheckLogFile(db, log);
}

}  // namespace

ExitStatus Complain(ExitStatus status, std::string_view reason) {
  std::cerr << "kevo: " << Printable(reason) << '\n';
  return status;
}

// Runs before the members go, so the module ends while the session still exists. The members then
// go in reverse order of declaration: the session first, then the log's lock and the database's.
Workplace::~Workplace() { KEVO_KILL(); }

ExitStatus Workplace::Open(const Options& options, Screen& screen, Host host) {
  const DatabaseName name(options.database);
  Result<std::unique_ptr<Database>> db = OpenDatabase(name);
  if (!db) return Complain(kUnusable, db.status().detail());
  // Only a database that is a file gets a lock here. The lock stays in the member, so it lasts as
  // long as the Workplace and not just this call.
  if (name.is_file() && !lock_.emplace(LockFile(name)).held()) {
    return Complain(kRefused, Concat("Otro cierre o liquidación está usando ", name.shown()));
  }
  // The session takes the database over, so from here on it is reached through session().db and no
  // longer through `db`.
  TextFile& log = hosted_.emplace(std::move(*db), screen, LogFile(options, name)).session().rru;
  // Comes before the log is opened, so that a path which names a file of the database is turned
  // down without being opened as a log.
  if (const Status usable = CheckLogFileOf(session().db, name, log.path()); usable.failed()) {
    return Complain(kUnusable, Concat("No se puede escribir el registro ", log.path().string(),
                                      ": ", usable.detail()));
  }
  if (!log.Open()) {
    return Complain(kUnusable, Concat("No se puede escribir el registro ", log.path().string()));
  }
  // Two clerks in one folder would otherwise write into each other's log.
  if (!log_lock_.emplace(log.path()).held()) {
    return Complain(kRefused, Concat("Otra ejecución de kevo está escribiendo en el registro ",
                                     log.path().string(), "; indique otro con --log"));
  }
  // Measured once the log is locked and before the module starts, so that whatever the module logs
  // while starting counts as this run's.
  log_start_ = log.size();
  host_ = host;
  SetContext(options, host);
  KEVO_INIT(nullptr, nullptr);
  return kDone;
}

void Workplace::SetContext(const Options& options, Host host) {
  Globals& glo = session().glo;
  glo.CIAUSR = glo.EMPRESA = options.company;
  glo.USUARIO = options.user;
  glo.IDSEDE = "1";
  // Joining an empty last part leaves a separator at the end of the folder.
  glo.PATHDLL = (ProgramFolder() / "libraries" / "").string();

  Framework& zul = session().zul;
  zul.USUARIO = options.user;
  zul.APLICACION = "NOMINA";
  zul.CNFOPCION = KEVO_VERSION;
  zul.PROCESO_WEB = host == Host::kWeb ? "Qweb.exe" : "kevo";
}

ExitStatus Workplace::CheckRight(std::string_view procedure) {
  Framework& zul = session().zul;
  if (O_VERIFI(session().db, zul, procedure)) return kDone;
  return Complain(kRefused,
                  Concat("El usuario ", zul.USUARIO, " no tiene permiso para ", procedure));
}

ExitStatus Workplace::Report(ExitStatus status, std::string_view outcome, const Status& failure) {
  const std::filesystem::path& log = session().rru.path();
  std::ostream& out = status == kDone ? std::cout : std::cerr;
  out << Printable(outcome) << '\n';
  // A closing on screen begins the log anew; until one does, the log holds earlier runs' lines.
  const bool begun_anew = host_ == Host::kDesktop && session().closing_started;
  // After a log is begun anew the old size means nothing, so reading starts at 0; otherwise it
  // skips what earlier runs wrote.
  if (status != kDone) PrintReasons(ReadLines(log, begun_anew ? 0 : log_start_), failure);
  out << "Registro: " << Printable(log.string()) << '\n';
  return status;
}

}  // namespace kevo
