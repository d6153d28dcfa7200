/*
 * Holds the tables of values and SQL fragments from which a random company is made to differ from
 * the sample. Settings are plain text, so D'AGRUP has one quote, while the other tables except the
 * trace switches hold SET clauses for SQLite, where a quote inside a string is doubled. A comma
 * inside one string sets several columns together; a comma between strings separates alternatives.
 * The header's extern declarations give these constants external linkage, so it must stay included
 * here. The vectors are filled during dynamic initialisation, so no global object of another
 * source file may read them in its constructor.
 */
#include "tests/system/variations.h"

namespace kevo {

// clang-format off
const std::vector<SettingValues> kSettingValues = {
    {"CPRES:SumInt",        {"S", "N"}},
    {"CPRES:LibSaldo",      {"S", "N"}},
    {"CPRES:Especie",       {"S", ""}},
    {"CAUSE:CIERRARET",     {"S", "N"}},
    {"CINCA:CIERRARET",     {"S", "N"}},
    {"CINCA:Especie",       {"S", "N"}},
    {"CINCA:ACUMPAG",       {"S", "N"}},
    {"CINCA:AGRUP_CPTS",    {"", "EXTRAS", "D'AGRUP"}},
    {"Inc:IneAcumPag",      {"S", "N"}},
    {"Liq:AnticipaAus",     {"S", "N"}},
    {"liq:MnjAlias",        {"S", ""}},
    {"Liq:LiquidaCont",     {"S", "N"}},
    {"Vand:ManjCambioReg",  {"S", "N"}},
    {"CESTA:VacAtrasadas",  {"S", ""}},
    {"CESTA:BlanIndPer",    {"S", "N"}},
    {"CESTA:VerTipoPrd",    {"S", ""}},
    {"CESTA:ValidarPL",     {"S", "N"}},
    {"CESTA:ACT_RET",       {"S", "N"}},
    {"CESTA:CPTO_RET",      {"2004", ""}},
    {"CESTA:MoveIndPliq",   {"", "P,V"}},
    {"VAC:CNSEXTRALEGALES", {"8", "2", "0"}},
    {"VAC:DIA31C",          {"", "1", "2", "3"}},
    {"CES:FNCFONDO",        {"XX", "Ñ'", "LARGO"}},
    {"Vesk:Agrup_Ces_Ant",  {"", "CESANTIAS", "CESANTIAS"}},
    {"Cacum:Motor",         {"MSSQL", "INFORMIX", ""}},
    {"Rimba:RotaDias",      {"S", "N"}},
    {"DACA:AGRUP_OGR",      {"TEMPORAL", "REPARTO", ""}},
    {"Fisp:MonedaPais",     {"", "COP"}},
    {"Daca:TpNativa",       {"", "B"}},
    {"SYS:MENU",            {"1", "0"}},
    {"CCNIF:CtolPrdDef",    {"S", "N"}},
    {"CCNIF:GRBCERO",       {"S", "N"}},
    {"CCNIF:McnRedondeo",   {"D", "U"}},
};

// Names without values, unlike the settings above: whoever uses the list supplies the value. Some
// prefixes have two switches, such as CPRES:Debug and CPRES:P96Debug, so a prefix alone does not
// identify one. None of these names occurs in kSettingValues, so the two lists never decide the
// same entry.
const std::vector<std::string_view> kTraceSwitches = {
    "Cacum:Debug", "CAUSE:DEBUG", "CAUXI:Debug", "CCESA:Debug", "CECNC:Debug",    "CESTA:DEBUG",
    "CHHE:DEBUG",  "CHORR:Debug", "CINCA:DEBUG", "CPEND:Debug", "CPRES:Debug",    "CPRES:P96Debug",
    "CREMP:DEBUG", "CCNIF:DEBUG", "CCNOM:DEBUG", "CCNIF:DEBUGEST", "CCNOM:DEBUGEST",
};

// Long texts are built with SQLite's printf, where the precision of %c repeats the character:
// printf('%.159c', 'x') || 'é' has 160 characters but 161 bytes in UTF-8, which tells a limit in
// characters from one in bytes. Likewise 'Año d''or ' has 9 characters and the 51 after it make
// 60. The IIF clauses change VALOR only where VARIABLE is MspTp_Amortiza and write the old value
// back elsewhere, so they can be applied to any row of VCP.
const std::vector<Variation> kStartingStates = {
    {"EMP",  {"APELLIDO = 'D''Ávila \"Ñ\" 100%; --'", "NOMBRE = printf('%.159c', 'x') || 'é'",
              "NROCONTRATO = ''", "CLASE_DNH = 'M'", "PROCEDIMTO = '2', PORC_RFTE = 3.5",
              "TIPO_NOM = 'M', CLASE_NOM = 'X'"}},
    {"CPT",  {"DESCRIPCION = 'Año d''or ' || printf('%.51c', 'x')"}},
    {"PMP",  {"DEL_PREST = 'S'", "GEN_AUX = ''"}},
    {"MAM",  {"DLL_ABO = 'PACCT'", "DLL_ABO = 'PATKP'", "DLL_ABO = 'PAFIN'", "DLL_ABO = 'PAP96'"}},
    {"CMP",  {"CPTO_KC = '2007'", "CPTO_S = '2005'", "CPTO_PAG = '1200'"}},
    {"VCP",  {"VALOR = IIF(VARIABLE = 'MspTp_Amortiza', 'CONSUMO', VALOR)",
              "VALOR = IIF(VARIABLE = 'MspTp_Amortiza', 'VIVIENDA', VALOR)"}},
    {"MSP",  {"MONTO = CUOTA, MONTO_T = CUOTA, ACUM_PAG = 0", "REFERENCIA = 'Pagaré d''Ñ'"}},
    {"LIB",  {"VALOR = 0", "VALOR = VALOR / 2", "TP_CUOTA = '2'", "CPTO_ASOC = '1001'",
              "CPTO_ASOC = '1001', TP_ASOC = 'R'", "CPTO_ASOC = '1001', VAL_POR = 'P'"}},
    {"OGR",  {"PORCENTAJE = 33.33", "PORCENTAJE = 120", "PORCENTAJE = 0", "DESCRIPCION = 'L''año'"}},
    {"CES",  {"FNCFONDO = 'F1'", "ESTADO = '3'", "CES_PAG = 0", "F_LIQ = '2026-12-31'"}},
    {"NVN",  {"ANO_ACU = ''", "MES_ACU = '11'", "VALOR = -VALOR", "HORAS = 0"}},
    {"AJE",  {"REF_MLQ = '1'"}},
    {"LQE",  {"ESTADO = ''", "PER_PRO_ACUM = ''"}},
    {"ESE",  {"NPRDMAS = '1'", "VLR_BASE = 0"}},
};

// SQLite evaluates the right-hand sides of a SET before it assigns, so a clause sees the row as it
// was: the last VAC entry gives F_IS and F_FS the same old F_SAL_R, a suspension of one day.
// Clauses that build on the present value add up when a row is picked again in a later period: ANO
// = ANO - 1 applied twice takes 2026 to 2024. Arithmetic and date() on NULL leave NULL.
const std::vector<Variation> kChangesBetweenPeriods = {
    {"EMP",  {"Ind_P_Liq = ''", "REL_SINDICAL = 'Sí''ndical'", "CCOSTO = 'CC02'"}},
    {"MSP",  {"IND_PAG = '1'", "IND_PAG = ''", "ACUM_SEG = 0", "F_ULT_INT = '2026-11-15'"}},
    {"EBE",  {"SLD_MXM = 0", "VLR_ACUM = -0.1", "VLR_ACUM = SLD_MXM", "ESTADO = ''"}},
    {"APE",  {"HORAS = 0", "ACUM_PAG = -8", "HORAS = 400", "F_INI = date(F_INI, '+20 days')"}},
    {"AXE",  {"MONTO = 0", "ACUMULADO = -0.01", "FORMAPAGO = ''", "ACUMULADO = MONTO"}},
    {"AHE",  {"ESTADO = 'D'", "ESTADO = 'S'", "ACUMULADO = 0", "ACUMULADO = -5.55"}},
    {"ECNC", {"HORAS = 0", "ACUM_PAG = -1", "AGRUPACION = 'EXTRAS'", "F_VCMT_CONTR = NULL"}},
    {"INE",  {"F_FIN = NULL", "F_FIN = date(F_FIN, '+20 days')", "ESTADO = ''", "ACUM_PAG = 24"}},
    {"REE",  {"F_FIN = NULL", "F_INI = date(F_INI, '+15 days')", "ESTADO = ''"}},
    {"PTU",  {"CANT_PRD = 0", "IND_REPITE = 'N'", "ACUM_PRD = -1", "CNS = 1"}},
    {"VAC",  {"DIAS_P = 0", "DIAS_T = -1", "IND_DINERO = '1', DIAS_DIN = 2.5", "INDPER = '1'",
              "IND_VAC = '1'", "ANO = ANO - 1", "CNS = NULL",
              "ESTADO = '1', IND_VAC = '1', F_SAL_R = '2026-12-20', F_REG_R = '2027-01-12'",
              "IND_SUSP = '1', SUSP = '1', DIAS_SUSP = 1, F_IS = F_SAL_R, F_FS = F_SAL_R"}},
};

// These have no table name, so their columns must exist in whichever table the caller updates. The
// amounts reach zero, one cent, negative, tripled and NULL; a VALOR of 10.25 tripled becomes
// 30.75.
const std::vector<std::string_view> kOddMovements = {
    "VALOR = 0", "VALOR = 0.01", "VALOR = -VALOR", "VALOR = ROUND(VALOR * 3, 2)", "VALOR = NULL",
    "HORAS = -HORAS", "HORAS = NULL", "CANTIDAD = 1.5", "ESTADO = '1'", "ESTADO = '2'",
    "ESTADO = NULL", "ACUMULA = 'N'", "NROCONTRATO = ''", "CCOSTO = 'CC02'", "N_PRESTAMO = 'd''ñ'",
    "CPTO_ASOC = '1001'", "CPTO_ASOC = '1001', VALOR = 0.1",
};

// SQLite does not check dates, so the impossible 2026-02-30 is stored as it is and can be noticed
// only by whoever reads it. The clauses with || lengthen what is there: '-DEMASIADO' adds 10
// characters and '9' turns a CUOTA_P of 12 into 129, but a NULL stays NULL.
const std::vector<Variation> kDamage = {
    {"TNM",  {"DIAS_PERIODO = 0", "HRS_DIA = 0", "HRS_DIA = NULL"}},
    {"CCU",  {"CUENTA = 'NO''EXISTE'", "TIPO = 'D'", "CONCEPTO = ''", "NIT = NULL"}},
    {"MLQ",  {"CCOSTO = 'Ñ''' || printf('%.30c', 'c')", "CCOSTO = NULL", "TIPO_C = NULL",
              "EMPLEADO = 'NADIE'"}},
    {"EMP",  {"F_ANTIGUEDAD = NULL", "CNSHSL = 0", "NROCONTRATO = printf('%.30c', '9')"}},
    {"HSL",  {"MONEDA = 'USD', OTRAMND = 1"}},
    {"VAC",  {"F_SAL_R = NULL", "F_REG_R = '2026-02-30'"}},
    {"EBE",  {"VLR_ACUM = 'mucho'", "EMBARGO = 'ALIMENTOS'"}},
    {"AHE",  {"N_AHORRO = N_AHORRO || '-DEMASIADO'", "CLASE_AHE = NULL"}},
    {"AXE",  {"N_AUXILIO = N_AUXILIO || '-DEMASIADO'"}},
    {"LIB",  {"CUOTA_P = CUOTA_P || '9'"}},
    {"CAT",  {"TIPO_CAT = ''"}},
};
// clang-format on

}  // namespace kevo
