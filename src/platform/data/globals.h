#pragma once

#include <string>
#include <vector>

#include "platform/data/tables.h"

namespace kevo {

// The concept that a procedure is working on, for the steps that it calls.
struct ConceptSlots {
  Text<4> CONCEPTO;
  Text<1> MOD_PREST;
  Text<8> CLASE_LIQ;
  Text<8> REDONDEO;
};

// The context that the application shares with its modules.
struct Globals {
  PayrollPeriod period() const;

  // Who and where.
  Text<20> CIAUSR;  // Company.
  Text<160> EMPRESA;
  Text<30> USUARIO;
  Text<4> GRUPO;
  Text<5> IDSEDE;       // Site.
  std::string PATHDLL;  // Folder of the application's libraries, with its closing separator.

  // The closing.
  Text<4> TIPO_NOM;
  Text<4> CLASE_NOM;
  Text<4> ANO;
  Text<2> MES;
  Text<2> PRD;
  Text<4> ANO_M;  // Accounting year and month.
  Text<2> MES_M;
  Text<1> TIPNMN;  // "N" normal, "P" personnel on vacation, "V" reported values.
  int REVERSAR = 0;

  // Progress.
  Text<40> DESPROCESO;
  int TREG = 0;
  Text<160> NMBEMP;

  // Set by the application.
  Text<50> VARIABLEALFA;  // "DACA" while a final settlement calls a closing process.
  Text<250> STRING;
  std::string FILTRADO;
  Text<20> PERIODO;
  Text<10> FORMATFECHA;
  Text<4> DRIVERPEGAR = "+";  // The engine's concatenation operator.
  Text<20> TRCINDICECIA;      // "DIVISION" when divisions keep books of their own.
  Text<4> IND_CONVENIO;
  Text<20> TBW;
  Text<1> BOTON;

  // Left by one procedure for another.
  std::vector<Text<255>> QTX;
  std::vector<Text<255>> QCL;
  ConceptSlots TAB_C;
  Text<35> DSCCPT;
  Text<40> MODULO;  // The series that OGENCNS advances.
  Text<40> PREFIJOCNS;
  Text<40> CONSECUTIVO;
  Text<20> CLASEFCT;
  Text<254> OUPUT;  // The voucher report.
  Text<254> INPUT;
  Date F_INICIAL;
  Date F_FINAL;
};

// The context of the application's framework: the host program, the user and the user's rights.
struct Framework {
  bool web() const { return SameWord(PROCESO_WEB, "Qweb.exe"); }

  Text<30> USUARIO;
  Text<20> APLICACION;
  Text<20> GRUPO;
  Text<25> PROCESO;    // The running procedure.
  Text<40> CNFOPCION;  // Version.
  int A_ADI = 0;       // Rights to add, change, delete and view, as O_VERIFI leaves them.
  int A_MOD = 0;
  int A_BOR = 0;
  int A_VERONLY = 0;
  Text<40> PROCESO_WEB;  // The host program.
  std::string FILTRADO;  // Under the web host, the processes to run: ('CACUM','CEMBA').
  int ID_WEB = 0;
};

inline PayrollPeriod Globals::period() const {
  PayrollPeriod period;
  period.TIPO_NOM = TIPO_NOM;
  period.CLASE_NOM = CLASE_NOM;
  period.ANO = ANO;
  period.MES = MES;
  period.PERIODO = PRD;
  return period;
}

}  // namespace kevo
