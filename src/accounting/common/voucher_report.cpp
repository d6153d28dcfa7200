#include "accounting/common/voucher_report.h"

#include <algorithm>

#include "platform/runtime/shell.h"

namespace kevo {
namespace {

constexpr std::size_t kLineWidth = 255;
constexpr std::string_view kDefaultPath = ".\\DATOS\\COMPROBANTE.TXT";

// A part of only dots and blanks may lead to the parent folder, as Windows reads it.
bool ClimbsOut(std::string_view part) {
  return std::ranges::count(part, '.') >= 2 && part.find_first_not_of(". ") == part.npos;
}

// Neither from the root, nor up out of the working folder by either kind of slash, nor with a
// colon, which names a drive or another stream of a file where the application is at home.
bool StaysInWorkingFolder(std::string_view path) {
  if (path.starts_with('/') || path.starts_with('\\') || path.find(':') != path.npos) return false;
  for (std::size_t begin = 0; begin <= path.size();) {
    const std::size_t end = std::min(path.find_first_of("\\/", begin), path.size());
    if (ClimbsOut(path.substr(begin, end - begin))) return false;
    begin = end + 1;
  }
  return true;
}

}  // namespace

std::vector<std::string> VoucherNotice::Block() const {
  std::vector<std::string> lines = {std::string(86, '-'),
                                    Blanks(35),
                                    Concat("        PARA NOMINA           ", payroll),
                                    Concat("        PARA PERIODO          ", period),
                                    Concat("        SE GENERA COMPROBANTE ", header.COMPROBANTE),
                                    Concat("        SE GENERA DOCUMENTO   ", header.DOCUMENTO)};
  if (shows_value) lines.push_back(Concat("        VALOR DEL DOCUMENTO   ", header.TOTALDEBITO));
  lines.push_back("        IMPRIMA INFORMACION DE COMPRONTE CONTABLE ");
  lines.push_back(Blanks(35));
  return lines;
}

void VoucherNotice::Announce(Session& session) const {
  session.Inform(Concat("PARA LA NOMINA ", payroll, " PERRIODO ", period, " DEL COMPROBANTE ",
                        header.COMPROBANTE, " GENERANDO DOCUMENTO ", header.DOCUMENTO),
                 " CONTINUAR");
}

void VoucherReport::RecreateAt(std::string_view path) {
  std::string chosen(path);
  Status usable = CheckPath(chosen);
  if (usable.failed() && chosen != kDefaultPath) {
    session_.Log(" La ruta del informe de comprobantes ", chosen, " ", usable.detail(), "; se usa ",
                 kDefaultPath);
    chosen = kDefaultPath;
    usable = CheckPath(chosen);
  }
  if (usable.failed()) {
    // The line says why there is no report; no other need follow it.
    session_.Log(" La ruta del informe de comprobantes ", chosen, " ", usable.detail());
    complained_ = true;
    chosen.clear();
  }
  session_.glo.OUPUT = chosen;
  file_.reset();
  if (!chosen.empty()) file_.emplace(LocalPath(chosen), kLineWidth);
  NoteOutcome(file_ && file_->Recreate());
}

void VoucherReport::AddLine(std::string_view line) {
  if (file_) NoteOutcome(file_->Append(line));
}

void VoucherReport::AddAndLog(const VoucherNotice& notice) {
  for (const std::string& line : notice.Block()) {
    AddLine(line);
    session_.Log(line);
  }
}

void VoucherReport::ShowVoucherReport() {
  const std::filesystem::path path = LocalPath(session_.glo.OUPUT);
  if (!FileExists(path)) return;
  if (file_) file_->Close();
  session_.glo.INPUT = session_.glo.OUPUT;
  if (session_.interactive()) OpenWithShell(session_.screen, path);
}

Status VoucherReport::CheckPath(std::string_view path) const {
  if (!StaysInWorkingFolder(path)) return Status::Error("sale de la carpeta de trabajo");
  return CheckLogFile(session_.db, LocalPath(path), session_.rru.path());
}

void VoucherReport::NoteOutcome(bool written) {
  if (written || std::exchange(complained_, true)) return;
  session_.Log(" No se puede escribir el informe de comprobantes ", session_.glo.OUPUT);
}

}  // namespace kevo
