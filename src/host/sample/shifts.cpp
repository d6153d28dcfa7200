#include "host/sample/parts.h"

namespace kevo {

// Two periods of one shift and one of another, with the employees at every point of that cycle.
void AddShifts(SampleCompany& company) {
  company.AddProcess("CTURN", "Turnos", 75);
  int rotations = 0;
  for (const Emp& employee : company.Every(10)) {
    Ptu shift;
    shift.EMPLEADO = employee.EMPLEADO;
    shift.NROCONTRATO = employee.NROCONTRATO;
    shift.TIPO_PRO = "T";
    shift.IND_REPITE = "S";
    shift.CNS = 1;
    shift.CANT_PRD = 2;
    shift.ACUM_PRD = rotations++ % 3;
    company.Add(shift);
    shift.CNS = 2;
    shift.CANT_PRD = 1;
    shift.ACUM_PRD = 0;
    company.Add(shift);
  }
}

}  // namespace kevo
