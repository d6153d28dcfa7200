/*
 * Finds a bank-format library by name in the configured folder and calls its procedure, telling
 * both the user and the log when that cannot be done.
 */
#include "accounting/standard/bank_format.h"

#include "platform/runtime/system.h"

namespace kevo {
namespace {

void Complain(Session& session, const std::string& text, const std::string& caption) {
  session.Inform(text, caption);
  session.Log(text, " ", caption);
}

}  // namespace

void CallEgressFormat(Session& session, std::string_view name) {
  // Without vouchers or a format name there is nothing to make, and nothing is reported.
  if (session.glo.QTX.empty() || name.empty()) return;
  const std::string path = Concat(Clip(session.glo.PATHDLL), name, ".Dll");
  // For "ECH37" the file is ECH37.Dll and the procedure names passed are "ECH37@F" and "ECH37".
  const std::string entry = Upper(name);
  const std::string subject = Concat("EL FORMATO : ", path, entry);
  // A name that is not plain could lead out of the library folder.
  if (!Identifier::From(name) || !FileExists(LocalPath(path))) {
    return Complain(session, subject, "No existe Atencion");
  }
  if (!CallLibraryProcedure(LocalPath(path), {entry + "@F", entry})) {
    Complain(session, subject, "No se pudo ejecutar Atencion");
  }
}

}  // namespace kevo
