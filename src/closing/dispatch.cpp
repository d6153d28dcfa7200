#include "closing/dispatch.h"

#include "loans/loan_closing.h"
#include "processes/absences/absence_closing.h"
#include "processes/accumulation/accumulation_closing.h"
#include "processes/adjustments/adjustment_closing.h"
#include "processes/aids/aid_closing.h"
#include "processes/garnishments/garnishment_closing.h"
#include "processes/hours_statistics/hours_statistics_closing.h"
#include "processes/severance/severance_closing.h"

namespace kevo {
namespace {

struct ClosingProcess {
  std::string_view name;
  void (*run)(Session&);
};

constexpr ClosingProcess kProcesses[] = {
    {"CACUM", CACUM},  // Accumulation.
    {"CAJUS", CAJUS},  // Adjustments.
    {"CAUSE", CAUSE},  // Absences.
    {"CAUXI", CAUXI},  // Aids.
    {"CCESA", CCESA},  // Severance.
    {"CEMBA", CEMBA},  // Garnishments.
    {"CHHE", CHHE},    // Hours statistics.
    {"CPRES", CPRES},  // Loans.
};

}  // namespace

void DispatchClosingProcess(Session& session) {
  for (const ClosingProcess& process : kProcesses) {
    if (SameWord(process.name, session.pci.PROCESO)) return process.run(session);
  }
  session.Log(" PROCESO DE CIERRE PCI:PROCESO ", session.pci.PROCESO, " NO EXISTE, NO SE EJECUTO");
}

}  // namespace kevo
