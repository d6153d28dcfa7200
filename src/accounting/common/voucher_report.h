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

  // Starts the file anew and names it in GLO:OUPUT. A bare name goes in the folder DATOS, and a
  // path with a folder is taken as it stands. One that is absolute or leads out of the working
  // folder is said in the run log, and the file is ".\DATOS\COMPROBANTE.TXT" instead.
  void Recreate(std::string_view name);

  void AddLine(std::string_view line);
  void AddFinding(std::string_view text) { AddLine(Concat(Blanks(8), text)); }
  // The voucher's block, here and in the run log.
  void AddAndLog(const VoucherNotice& notice);

  // Opens the file that GLO:OUPUT names, if there is one and a user to see it.
  void ShowVoucherReport();

 private:
  void NoteOutcome(bool written);

  Session& session_;
  std::optional<TextFile> file_;
  bool complained_ = false;
};

}  // namespace kevo
