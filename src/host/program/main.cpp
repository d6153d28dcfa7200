// kevo stands in for the payroll application that loads the library.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>
#include <limits>

#include "host/embedding/connection.h"
#include "host/program/commands.h"
#include "platform/runtime/text.h"

namespace kevo {
namespace {

using Command = ExitStatus (*)(const Options&);

// A code is never cut to fit: it might then name another payroll or period.
CLI::Validator Code(std::size_t width) {
  const auto check = [width](const std::string& code) -> std::string {
    if (!Clip(code).empty() && Left(code, width) == code) return "";
    return "\"" + code + "\" debe tener de 1 a " + std::to_string(width) + " caracteres";
  };
  return {check, ""};
}

// An option of several codes, each with its own width.
CLI::Option* AddCodes(CLI::App& command, const std::string& name, std::vector<std::string>& codes,
                      const std::vector<std::size_t>& widths, const std::string& description) {
  CLI::Option* option = command.add_option(name, codes, description);
  int index = 0;
  for (const std::size_t width : widths) option->check(Code(width).application_index(index++));
  return option->expected(index);
}

class CommandLine {
 public:
  CommandLine();

  int Run(int argc, char** argv);

 private:
  CLI::App& Add(const std::string& name, const std::string& description, Command command);
  void AddClose();

  CLI::App app_{"KEVO: cierre de períodos de nómina y de liquidaciones definitivas", "kevo"};
  Options options_;
  Command chosen_ = nullptr;
};

CommandLine::CommandLine() {
  app_.require_subcommand(1);
  app_.failure_message([](const CLI::App*, const CLI::Error& error) {
    // What was not understood may be the rest of a connection string, password and all.
    const bool extras = dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr;
    return "kevo: " + Printable(extras ? "Hay argumentos que no se reconocen" : error.what()) +
           " (vea kevo --help)\n";
  });

  Add("init", "Crea las tablas vacías", Init);

  Add("sample", "Crea las tablas y una empresa de ejemplo", Sample)
      .add_option("--employees", options_.employees, "Número de empleados")
      ->check(CLI::Range(1, 999'999))
      ->capture_default_str();

  AddClose();

  Add("settle", "Cierra una liquidación definitiva", Settle)
      .add_option("--settlement", options_.settlement, "Número de la liquidación")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->required();

  Add("window", "Abre la ventana de cierre de nómina", OpenWindow);
}

void CommandLine::AddClose() {
  CLI::App& close = Add("close", "Cierra un período de nómina, o reversa su cierre", Close);
  AddCodes(close, "--payroll", options_.payroll, {4, 4}, "Tipo y clase de nómina")->required();
  AddCodes(close, "--period", options_.period, {4, 2, 2}, "Año, mes y período")->required();
  AddCodes(close, "--accounting", options_.accounting, {4, 2},
           "Año y mes contables; por omisión, los del período");
  close
      .add_option("--only", options_.only,
                  "Procesos, separados por comas; por omisión, los activos")
      ->delimiter(',')
      ->check(Code(12));
  close.add_flag("--reverse", options_.reverse, "Reversa los procesos en vez de ejecutarlos");
}

CLI::App& CommandLine::Add(const std::string& name, const std::string& description,
                           Command command) {
  CLI::App& app = *app_.add_subcommand(name, description);
  app.callback([this, command] { chosen_ = command; });
  const auto named = [](const std::string& db) { return db.empty() ? "falta el nombre" : ""; };
  app.add_option("--db", options_.database, "Archivo SQLite, u odbc: y una cadena de conexión")
      ->envname("KEVO_DB")
      ->check(named)
      ->required();
  app.add_option("--company", options_.company, "Compañía")->check(Code(20))->capture_default_str();
  app.add_option("--user", options_.user, "Usuario")->check(Code(30))->capture_default_str();
  app.add_option("--log", options_.log_file, "Registro; por omisión, junto a la base de datos");
  return app;
}

// Every user may read a program's arguments for as long as it runs. The options hold copies.
void HidePasswordsOfArguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) HideConnectionPasswords({argv[i], std::strlen(argv[i])});
}

int CommandLine::Run(int argc, char** argv) {
  try {
    app_.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    HidePasswordsOfArguments(argc, argv);
    return app_.exit(error) == 0 ? kDone : kUnusable;
  }
  HidePasswordsOfArguments(argc, argv);
  return chosen_(options_);
}

}  // namespace
}  // namespace kevo

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A limit on the size of files then fails the write, as a full disk does, instead of ending us.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  return kevo::CommandLine().Run(argc, argv);
}
