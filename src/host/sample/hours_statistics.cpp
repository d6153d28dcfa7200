/*
 * Groups two of the regular overtime concepts, names the grouping in a variable and adds two
 * structures; it relies on movements that other parts add.
 */
#include "host/sample/parts.h"

namespace kevo {

void AddHoursStatistics(SampleCompany& company) {
  company.AddProcess("CHHE", "Estadística de horas extras", 45);
  Cad overtime;
  overtime.AGRUPACION = "EXTRAS";
  company.SetVariable("HHE:AgrupHHE", overtime.AGRUPACION);
  for (const char* code : {"1003", "1004"}) {
    overtime.CONCEPTO = code;
    company.Add(overtime);
  }

  Trc structure;
  structure.COMPANIA = SampleCompany::kCompany;
  for (const char* kind : {"Ccosto", "Depto"}) {
    structure.ESTRUCTURA = kind;
    company.Add(structure);
  }
}

}  // namespace kevo
