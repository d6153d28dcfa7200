/*
 * Closes one settlement through CloseSettlement and reports how it ended, in words and as an exit
 * status.
 */
#include "host/embedding/settlement_module.h"
#include "host/program/commands.h"
#include "host/program/workplace.h"

namespace kevo {

ExitStatus Settle(const Options& options) {
  // Declared before the workplace, so that it is destroyed after it.
  Screen no_screen;
  Workplace workplace;
  const ExitStatus status = workplace.Open(options, no_screen, Workplace::Host::kWeb);
  if (status != kDone) return status;

  Session& session = workplace.session();
  const std::string subject = Concat("Liquidación ", options.settlement, ": ");
  if (!CloseSettlement(session, options.settlement)) {
    return workplace.Report(kRefused, subject + "NO cerrada");
  }
  // The settlement stays closed here; kRefused only signals that the payment document is missing.
  if (session.settlement_unpaid) {
    return workplace.Report(kRefused, subject + "cerrada, pero NO se generó el documento de pago");
  }
  return workplace.Report(kDone, subject + "cerrada");
}

}  // namespace kevo
