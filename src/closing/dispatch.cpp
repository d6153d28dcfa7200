/*
 * Maps the process name in the current PCI row to its function, through a table built from
 * frame/processes.def at compile time; a name without a match is logged and nothing runs.
 */
#include "closing/dispatch.h"

#include "processes/common/run_register.h"

namespace kevo {
namespace {

struct ClosingProcess {
  std::string_view name;
  void (*run)(Session&);
};

constexpr ClosingProcess kProcesses[] = {
#define PROCESS(name) {#name, name},
#include "frame/processes.def"
};

}  // namespace

void DispatchClosingProcess(Session& session) {
  for (const ClosingProcess& process : kProcesses) {
    if (ProcessName(session.pci.PROCESO) == process.name) return process.run(session);
  }
  session.Log(" PROCESO DE CIERRE PCI:PROCESO ", session.pci.PROCESO, " NO EXISTE, NO SE EJECUTO");
}

}  // namespace kevo
