#include <cstdlib>
#include <iostream>

#include "host/program/commands.h"
#include "host/program/workplace.h"
#include "kevo/kevo.h"
#include "platform/runtime/desktop.h"

namespace kevo {
namespace {

// For when there is no way back through the callers. Nothing is destroyed, since they still use it.
[[noreturn]] void ExitNow(ExitStatus status) {
  std::cout.flush();
  std::_Exit(status);
}

[[noreturn]] void EndWithoutDisplay() {
  ExitNow(Complain(kUnusable, "No hay una pantalla donde abrir la ventana; use kevo close"));
}

// Whatever else the running process has not made durable is dropped with the connection.
[[noreturn]] void EndApplication(Workplace& workplace, std::string_view error) {
  Session& session = workplace.session();
  session.db.Rollback().Unreported();
  session.Log(" Aplicacion terminada por el usuario tras el error: ", error);
  KEVO_KILL();
  ExitNow(workplace.Report(kRefused, "Aplicación terminada: el cierre NO se completó"));
}

// The log holds the latest closing alone, and a failure of an earlier one explains nothing.
ExitStatus ShowClosingWindow(Workplace& workplace) {
  ::LIQ2601("");
  const Session& session = workplace.session();
  if (!session.closing_started) return kDone;
  return session.closing_satisfactory
             ? workplace.Report(kDone, "Proceso satisfactorio")
             : workplace.Report(kRefused, "Proceso NO satisfactorio", session.closing_failure);
}

}  // namespace

ExitStatus OpenWindow(const Options& options) {
  const std::filesystem::path library = ProgramFolder() / KEVO_WINDOWS_LIBRARY;
  auto* open_desktop =
      reinterpret_cast<decltype(kevo_open_desktop)*>(LoadSymbol(library, "kevo_open_desktop"));
  if (open_desktop == nullptr) {
    return Complain(kUnusable, Concat("No se pueden cargar las ventanas (", library.string(),
                                      "), que necesitan Qt 6; use ./run window"));
  }
  std::unique_ptr<Screen> screen;
  Workplace workplace;
  screen.reset(open_desktop({Module::Loaded().preferences(), EndWithoutDisplay,
                             [&](std::string_view error) { EndApplication(workplace, error); }}));
  ExitStatus status = workplace.Open(options, *screen, Workplace::Host::kDesktop);
  if (status == kDone) status = workplace.CheckRight("LIQ2601");
  return status == kDone ? ShowClosingWindow(workplace) : status;
}

}  // namespace kevo
