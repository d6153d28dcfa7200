/*
 * Implements the two commands that create a database: one leaves its tables empty, the other fills
 * them with a sample company. Both go through CreateOrComplain and turn its failure into an exit
 * status.
 */
#include <iostream>

#include "host/embedding/connection.h"
#include "host/program/commands.h"
#include "host/program/workplace.h"
#include "host/sample/sample.h"

namespace kevo {
namespace {

// The failed result is still returned after the complaint, because the caller needs its code to
// choose the exit status.
Result<std::unique_ptr<Database>> CreateOrComplain(const DatabaseName& name) {
  Result<std::unique_ptr<Database>> db = CreateDatabase(name);
  if (!db) Complain(kUnusable, db.status().detail());
  return db;
}

// Finding tables there is a refusal; anything else means that there is no database to work on.
ExitStatus ExitStatusOf(const Status& failure) {
  return failure.code() == Status::kDuplicateKey ? kRefused : kUnusable;
}

}  // namespace

ExitStatus Init(const Options& options) {
  const DatabaseName name(options.database);
  // The new database is not used further, and closes at the end of this statement.
  if (const auto db = CreateOrComplain(name); !db) return ExitStatusOf(db.status());
  std::cout << "Tablas creadas en " << Printable(name.shown()) << '\n';
  return kDone;
}

ExitStatus Sample(const Options& options) {
  const DatabaseName name(options.database);
  const auto db = CreateOrComplain(name);
  if (!db) return ExitStatusOf(db.status());
  if (const Status written = WriteSampleCompany(**db, options.employees); written.failed()) {
    return Complain(kRefused, "No se pudo escribir la empresa de ejemplo: " + written.Describe());
  }
  // The payroll and period are fixed text here, so they must agree with what WriteSampleCompany
  // writes.
  std::cout << "Empresa de ejemplo con " << options.employees << " empleados en "
            << Printable(name.shown()) << ": nómina Q M, período 2026 12 01\n";
  return kDone;
}

}  // namespace kevo
