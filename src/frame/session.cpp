#include "frame/session.h"

namespace kevo {
namespace {

constexpr std::size_t kLogLineWidth = 1500;

}  // namespace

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
  NoteWhatWasSaid();
}

void Session::CopyAndStop(std::string_view clipboard, std::string_view text) {
  if (interactive() && !Hushed()) screen.CopyToClipboard(clipboard);
  Stop(text);
}

void Session::LogAndStop(std::string_view clipboard, std::string_view line) {
  if (Hushed()) return;
  rru.Append(line);
  if (interactive() && screen.attended()) {
    screen.CopyToClipboard(clipboard);
    screen.Stop(line);
  }
  NoteWhatWasSaid();
}

Status Session::FetchPeriod() {
  const Result<Cpr> period = db.Fetch<Cpr>(glo.TIPO_NOM, glo.CLASE_NOM, glo.ANO, glo.MES, glo.PRD);
  cpr = *period;
  return period.status();
}

}  // namespace kevo
