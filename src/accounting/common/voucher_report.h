#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/session.h"

namespace kevo {

// How a new voucher is made known.
struct VoucherNotice {
  // The lines of its block, for the report and the run log.
  std::vector<std::string> Block() const;
  // Tells the user, if there is one, and waits.
  void Announce(Session& session) const;

  const Mcp& header;
  std::string payroll;  // Type and class.
  std::string period;   // Year, month and number.
  bool shows_value = true;
};

// The text file that tells of a run's vouchers and findings. The first line that cannot be written
// is said in the run log; the run goes on.
class VoucherReport {
 public:
  explicit VoucherReport(Session& session) : session_(session) {}

  // Starts the file anew and names it in GLO:OUPUT: a closing's report is `name` in the folder
  // DATOS.
  void Recreate(std::string_view name) { RecreateAt(Concat(".\\DATOS\\", name)); }
  // The same for a path taken as it stands, as a settlement's report is. One that is absolute,
  // leads out of the working folder, or names a file of the database or the run log is said in the
  // run log, and the file is ".\DATOS\COMPROBANTE.TXT" instead; where that is one of those as
  // well, there is no report.
  void RecreateAt(std::string_view path);

  void AddLine(std::string_view line);
  void AddFinding(std::string_view text) { AddLine(Concat(Blanks(8), text)); }
  // The voucher's block, here and in the run log.
  void AddAndLog(const VoucherNotice& notice);

  // Opens the file that GLO:OUPUT names, if there is one and a user to see it.
  void ShowVoucherReport();

 private:
  // Why the run may not write its report at `path`, if it may not.
  Status CheckPath(std::string_view path) const;
  void NoteOutcome(bool written);

  Session& session_;
  std::optional<TextFile> file_;
  bool complained_ = false;
};

}  // namespace kevo
