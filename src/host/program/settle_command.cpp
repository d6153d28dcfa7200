#include "host/embedding/settlement_module.h"
#include "host/program/commands.h"
#include "host/program/workplace.h"

namespace kevo {

ExitStatus Settle(const Options& options) {
  Screen no_screen;
  Workplace workplace;
  const ExitStatus status = workplace.Open(options, no_screen, Workplace::Host::kWeb);
  if (status != kDone) return status;

  const bool closed = CloseSettlement(workplace.session(), options.settlement);
  return workplace.Report(
      closed ? kDone : kRefused,
      Concat("Liquidación ", options.settlement, ": ", closed ? "cerrada" : "NO cerrada"));
}

}  // namespace kevo
