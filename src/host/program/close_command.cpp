#include <algorithm>

#include "closing/process_table.h"
#include "closing/web_entry.h"
#include "host/program/commands.h"
#include "host/program/terminal_screen.h"
#include "host/program/workplace.h"
#include "kevo/kevo.h"

namespace kevo {
namespace {

WebRequest RequestFor(const Options& options) {
  const auto& accounting = options.accounting.empty() ? options.period : options.accounting;
  return {options.payroll[0], options.payroll[1], options.period[0], options.period[1],
          options.period[2],  accounting[0],      accounting[1],     options.reverse ? "1" : "0"};
}

std::string OutcomeOf(const Options& options, bool satisfactory) {
  const WebRequest request = RequestFor(options);
  const char* outcome = options.reverse ? (satisfactory ? "reversado" : "NO reversado")
                                        : (satisfactory ? "cerrado" : "NO cerrado");
  return Concat("Nómina ", request.TIPO_NOM, " ", request.CLASE_NOM, ", período ", request.ANO, " ",
                request.MES, " ", request.PRD, ": ", outcome);
}

// The module passes over a name that is not an active process, and would then close the period
// without it. So a mistyped name is refused here. A process table that cannot be read is the
// clerk's to mend, as in the module, and its log says why.
ExitStatus ListProcesses(Workplace& workplace, const Options& options) {
  Session& session = workplace.session();
  const Selection<Pci> processes = SelectProcesses(session);
  if (processes.failed()) return workplace.Report(kRefused, OutcomeOf(options, false));
  std::vector<std::string> active;
  for (const Pci& process : processes) {
    if (IsActive(process)) active.push_back(process.PROCESO.str());
  }
  for (const std::string& name : options.only) {
    if (std::ranges::find(active, name) != active.end()) continue;
    return Complain(kUnusable, Concat("--only: ", name, " no es un proceso de cierre activo"));
  }
  if (active.empty()) return Complain(kRefused, "No hay Procesos Activos Para el Cierre");
  session.zul.FILTRADO = FormatProcessList(options.only.empty() ? active : options.only);
  return kDone;
}

}  // namespace

ExitStatus Close(const Options& options) {
  TerminalScreen screen;
  Workplace workplace;
  ExitStatus status = workplace.Open(options, screen, Workplace::Host::kWeb);
  if (status == kDone) status = workplace.CheckRight("LIQ2601");
  if (status == kDone) status = workplace.CheckRight("Kevo:WinCierre");
  if (status == kDone) status = ListProcesses(workplace, options);
  if (status != kDone) return status;

  ::LIQ2601(RequestFor(options).Pack().c_str());
  screen.Clear();

  const bool satisfactory = workplace.session().closing_satisfactory;
  return workplace.Report(satisfactory ? kDone : kRefused, OutcomeOf(options, satisfactory));
}

}  // namespace kevo
