/*
 * Carries a session's messages to the screen or the run log, reads its period, and tells whether
 * two paths name one file. The stopping messages pass a check of Hushed and then NoteWhatWasSaid,
 * which sees that the loss of the database gets into the log once.
 */
#include "frame/session.h"

#include <utility>

namespace kevo {
namespace {

constexpr std::size_t kLogLineWidth = 1500;

// Absolute, with every link followed, even one to a file that does not exist yet.
std::filesystem::path FullPath(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;
  std::error_code ignored;
  std::filesystem::path full =
      std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
  // weakly_canonical resolves only what exists, so a link to a missing file is still a link here
  // and is followed by hand. The limit ends a circle of links.
  for (int links = 0; links < kMostLinks && std::filesystem::is_symlink(full, ignored); ++links) {
    const std::filesystem::path named = std::filesystem::read_symlink(full, ignored);
    // A relative target counts from the link's own folder; an absolute one replaces that folder
    // when joined.
    full = std::filesystem::weakly_canonical(full.parent_path() / named, ignored);
  }
  return full;
}

// Case and trailing blanks name the same file where the application is at home.
bool SameFile(const std::filesystem::path& full, const std::filesystem::path& other) {
  const std::filesystem::path other_full = FullPath(other);
  std::error_code ignored;
  // Comparing the names works for files that do not exist yet; `equivalent` finds one existing
  // file under two different names.
  return SameWord(full.string(), other_full.string()) ||
         std::filesystem::equivalent(full, other_full, ignored);
}

}  // namespace

bool NameOneFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  return SameFile(FullPath(one), other);
}

Status CheckLogFile(Database& db, const std::filesystem::path& file,
                    const std::filesystem::path& log) {
  const std::filesystem::path full = FullPath(file);
  for (const std::filesystem::path& kept : db.driver().Files()) {
    if (SameFile(full, kept)) return Status::Error("es un archivo de la base de datos");
  }
  if (!log.empty() && SameFile(full, log)) return Status::Error("es el registro de la ejecución");
  return {};
}

Session::Session(Database& database, Screen& screen, const Clock& clock,
                 std::filesystem::path log_file)
    : db(database),
      screen(screen),
      clock(clock),
      stamps(database, clock),
      rru(std::move(log_file), kLogLineWidth) {}

void Session::Inform(std::string text, std::string caption, Icon icon) {
  if (interactive()) screen.Ask({std::move(text), std::move(caption), icon});
}

void Session::Stop(std::string_view text) {
  if (!interactive() || !screen.attended()) return Log(text);
  if (Hushed()) return;
  screen.Stop(text);
  // The text went only to the screen, so the empty argument lets the loss itself be written to the
  // log.
  NoteWhatWasSaid("");
}

void Session::CopyAndStop(std::string_view clipboard, std::string_view text) {
  // Hushed is asked before the copy, so a silenced message does not overwrite the user's
  // clipboard.
  if (interactive() && !Hushed()) screen.CopyToClipboard(clipboard);
  Stop(text);
}

void Session::LogAndStop(std::string_view clipboard, std::string_view line) {
  if (Hushed()) return;
  // The line is logged before the screen stops on it, so it is on record while the message waits.
  rru.Append(line);
  if (interactive() && screen.attended()) {
    screen.CopyToClipboard(clipboard);
    screen.Stop(line);
  }
  NoteWhatWasSaid(line);
}

void Session::NoteWhatWasSaid(std::string_view logged) {
  // The exchange comes last, so loss_told is set only when a procedure is running and the database
  // is lost. Later calls then return here.
  if (procedures_running == 0 || !db.lost() || std::exchange(loss_told, true)) return;
  const std::string& loss = db.loss().detail();
  // A line that already quotes the loss is not followed by a second copy of it.
  if (logged.find(loss) == std::string_view::npos) rru.Append(Concat(" ", loss));
  loss_logged = true;
}

Status Session::FetchPeriod() {
  const Result<Cpr> period = db.Fetch<Cpr>(glo.TIPO_NOM, glo.CLASE_NOM, glo.ANO, glo.MES, glo.PRD);
  // cpr is replaced even when the read failed, so check the status before relying on it.
  cpr = *period;
  return period.status();
}

}  // namespace kevo
