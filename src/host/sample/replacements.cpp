/*
 * Writes a process and a replacement for every twentieth employee, without movements.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddReplacements(SampleCompany& company) {
  company.AddProcess("CREMP", "Reemplazos", 70);
  int replacements = 0;
  for (const Emp& employee : company.Every(20)) {
    Ree replacement;
    replacement.EMPLEADO = employee.EMPLEADO;
    replacement.F_INI = company.period().F_INI + 3;
    // The first one ends on December 11, and the second on January 3, after the open period.
    replacement.F_FIN = replacement.F_INI + (++replacements % 2 == 0 ? 30 : 7);
    company.Add(replacement);
  }
}

}  // namespace kevo
