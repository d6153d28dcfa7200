#pragma once

#include "frame/session.h"

namespace kevo {

// The system variables of the vacation closing.
struct VacationSettings {
  Text<1> MnjAlias;
  bool debug = false;
  Text<4> VacAtrasadas;  // "S" or "A": a pending vacation starts whatever its date; "P": once paid.
  Text<20> FNCFONDO;
  Text<20> Agrup_Ces_Ant;
  Text<4> BlanIndPer;  // "S" or empty: booking unties a row from its pay period; "N": catches up.
  Text<20> Motor;
  Text<4> VerTipoPrd;  // "S": a vacation period starts a vacation but does not end it.
  Text<4> ValidarPL;   // "NO": a first liquidation needs no movements.
  Text<4> ManjCambioReg;
  Text<5> LiquidaCont;
  Text<10> ACT_RET;
  Text<10> CPTO_RET;
  Text<255> MoveIndPliq;  // The kinds of closing, besides "N", that count as a first liquidation.
  Text<4> CPTO_VAC_EXT;   // Empty: there are no extralegal vacations.
  int CNSEXTRALEGALES = 0;
  Text<4> DIA31C;  // "1": the 31st is no vacation day; "2": a return the day after is in time.
};

VacationSettings ReadVacationSettings(Session& session);

}  // namespace kevo
