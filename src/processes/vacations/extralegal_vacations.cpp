/*
 * Books payments of extralegal vacation days and grants the rows that hold those days.
 * GRAB_VAC_EXT takes the period's movements one by one, and BookPayment adds the days of each to
 * the vacation it names, records a further payment in a row of its own and then asks for next
 * year's grant. Bookings of vacations and first liquidations enter the same grant path, from
 * CREA_VAC_EXT through EXTRALEGAL_DIAS to CrearVAC, where the look for an existing row keeps
 * repeated calls from adding a second one. Rows are changed and added through the run register,
 * together with a journal entry.
 */
#include "processes/vacations/extralegal_vacations.h"

#include <algorithm>

#include "processes/vacations/vacation_journal.h"
#include "processes/vacations/vacation_lookups.h"
#include "processes/vacations/vacation_rules.h"

namespace kevo {
namespace {

// Both ends of the paid range count: 5 days in a period that starts on the 1st run from the 1st to
// the 5th.
void PayInMoney(Vac& vacation, const Cpr& period, int days) {
  AddTo(vacation.DIAS_DINERO, days);
  vacation.F_ID = period.F_INI;
  vacation.F_FD = period.F_INI + days - 1;
}

// `paid` with `days` more taken, paid in money from the period's start if none were, and returned.
Vac ACTUALIZA_VAC(Vac paid, const Cpr& period, int days) {
  // Must test DIAS_T before the next line raises it. A later payment leaves the money dates of
  // this row alone, since BookPayment gives it an additional row.
  if (paid.DIAS_T == 0) PayInMoney(paid, period, days);
  AddTo(paid.DIAS_T, days);
  paid.ESTADO = kReturned;
  return paid;
}

// The closed row that records a further payment of a vacation already in use.
Vac AdditionalRow(Vac row, int cns, const Cpr& period, int days) {
  row.CNSVAC = 0;
  row.CNS = cns;
  row.F_SAL_R = row.F_REG_R = row.F_IS = row.F_FS = Date();
  row.IND_VAC = row.IND_SUSP = row.SUSP = row.IND_DINERO = "";
  // The row starts as a copy of the paid one, so its day counts have to be zero before PayInMoney
  // adds to DIAS_DINERO; otherwise the earlier payment would count again.
  row.DIAS_VAC = row.DIAS_P = row.DIAS_T = row.DIAS_SUSP = row.DIAS_DIN = row.DIAS_DINERO = 0;
  row.ESTADO = kReturned;
  row.INDADIC = "1";
  row.INDPER = "1";
  row.ANOP = period.ANO;
  row.MESP = period.MES;
  row.PRDP = period.PERIODO;
  PayInMoney(row, period, days);
  return row;
}

// F_REG_P is the day of return, not the last day off: 5 days from 10 March give 15 March.
Vac GrantedRow(const Emp& employee, Date anniversary, int cns, int days) {
  Vac row;
  row.codes() = employee.codes();
  row.CDGCIA.clear();
  row.EMPLEADO = employee.EMPLEADO;
  row.APELLIDO = employee.APELLIDO;
  row.TIPO_NOM = employee.TIPO_NOM;
  row.CLASE_NOM = employee.CLASE_NOM;
  row.NROCONTRATO = employee.NROCONTRATO;
  row.ANO = anniversary.year();
  row.CNS = cns;
  row.F_SAL_P = row.FLIMITE = anniversary;
  row.F_REG_P = anniversary + days;
  row.DIAS_P = days;
  row.INDIAD = "1";
  row.INDPERADICIONAL = "0";
  return row;
}

// A day number, or the date written as the tables write it.
Date DateInVariable(std::string_view text) {
  // The ISO form is tried first; text that is not in that form is read as a day number.
  return Date::FromIso(text).value_or(Date::FromNumber(ToInt(text)));
}

}  // namespace

void ExtralegalVacations::GRAB_VAC_EXT() {
  process_.Trace(" GRAB_VAC_EXT CESTA:CPTO_VAC_EXT ", concept_);
  if (concept_.empty()) return;
  const Sql payments("SELECT * FROM MLQ WHERE ? AND MLQ.CONCEPTO = ? ORDER BY MLQ.CNSMLQ",
                     InPeriod("MLQ", process_.period()), concept_);
  // BookPayment fetches the vacation anew for each movement, so a second payment sees the days of
  // the first. With DIAS_T at 0 and two payments of 3 days, the first is written on the row
  // itself, and the second finds 3, raises it to 6 and adds a row for its own 3.
  for (const Mlq& movement : process_.Select<Mlq>(payments, kCountingMovements)) {
    BookPayment(movement);
  }
  process_.Trace(" FIN GRAB_VAC_EXT ");
}

template <typename Row, typename Key>
Result<Row> ExtralegalVacations::FetchOrTrace(const Key& key) {
  // A missing row and a failed read are both traced and handed back without a row, so the callers
  // need a single test to skip the movement.
  Result<Row> row = db_.Fetch<Row>(key);
  if (!row) process_.Trace(" ERROR ", Row::table().name, " ", row.status().code(), " LLAVE ", key);
  return row;
}

void ExtralegalVacations::BookPayment(const Mlq& movement) {
  const Result<Emp> employee = FetchOrTrace<Emp>(movement.EMPLEADO);
  if (!employee) return;
  // For these movements N_PRESTAMO carries the number of the vacation row being paid.
  const Result<Vac> paid = FetchOrTrace<Vac>(ToInt(movement.N_PRESTAMO));
  if (!paid) return;
  const std::optional<Decimal> exact_days = process_.HoursAsDays(movement.HORAS, *paid);
  if (!exact_days) return;
  const int days = exact_days->ToInt();
  process_.Trace(" ACTUALIZA_VAC CNSMLQ ", movement.CNSMLQ, " EMPLEADO ", paid->EMPLEADO,
                 " CNSVAC ", paid->CNSVAC, " DIAS_T ", paid->DIAS_T, " LOC:DIASVAC ", days);
  const Vac booked = ACTUALIZA_VAC(*paid, process_.closing_period(), days);
  if (register_.Change(ExtralegalPaymentEntry(*paid), *paid, booked).failed()) return;
  // `paid` still holds the row as it was before the booking, so this asks whether days had been
  // taken earlier, not whether this payment added some.
  if (paid->DIAS_T >= 1) AddExtralegalVacation(*paid, days);
  CREA_VAC_EXT(*employee, ToInt(process_.period().ANO) + 1);
}

void ExtralegalVacations::AddExtralegalVacation(const Vac& paid, int days) {
  const std::optional<int> cns = BUSCAR_CNS(paid);
  if (!cns) return;
  process_.Trace(" BUSCAR_CNS ANO ", paid.ANO, " LOC:CNS_VAC ", *cns);
  Vac additional = AdditionalRow(paid, *cns, process_.closing_period(), days);
  register_.Add(CreationEntry(additional), additional).Unreported();
}

std::optional<int> ExtralegalVacations::BUSCAR_CNS(const Vac& paid) {
  const Result<Decimal> highest =
      db_.Scalar(Sql("SELECT MAX(VAC.CNS) FROM VAC WHERE VAC.EMPLEADO = ? AND VAC.ANO = ?",
                     paid.EMPLEADO, paid.ANO));
  process_.StopOnFailure(highest.status(), Stops("{error} WDUM VAC {detail}"));
  if (!highest) return std::nullopt;
  // A highest CNS of 3 gives 4; one below zero counts as zero, so numbering starts at 1 or above.
  const Decimal next = std::max(*highest, Decimal()) + 1;
  // The number is checked against the CNS column before a row is built with it; one that does not
  // fit ends in no row.
  const Status fits = db_.Count(Vac::table().Find("CNS")->CheckFits(ToCell(next)));
  process_.StopOnFailure(fits, Stops("{error} WDUM VAC {detail}"));
  if (fits.failed()) return std::nullopt;
  return next.ToInt();
}

void ExtralegalVacations::VALIDA_VAC_EXT(const Emp& employee, const Vac& vacation,
                                         Decimal booked_days) {
  if (vacation.INDIAD != "1" || vacation.ESTADO != kReturned) return;
  // With DIAS_P 5 and DIAS_T 3, booking 2 more reaches 5 and grants the following year; booking 1
  // does not.
  if (vacation.DIAS_T + booked_days >= vacation.DIAS_P) CREA_VAC_EXT(employee, vacation.ANO + 1);
}

void ExtralegalVacations::CREA_VAC_EXT(const Emp& employee, int year) {
  if (concept_.empty()) return;
  // The lookup has two steps: the paying concept names a second concept, and the variables of that
  // one hold the kind, the hiring limit and the days.
  const Text<4> rules = process_.VARCPTGEN(concept_, "CptoVacExt");
  const std::string kind = process_.VARCPTGEN(rules, "TipVacExt");
  const std::string return_day =
      LEERVSV(db_, "Ruk:MnjDiaVac", "Manejar Dia de Regreso de Vacaciones", kAlfanumerica, "");
  process_.Trace(" CREA_VAC_EXT EMPLEADO ", employee.EMPLEADO, " ANO ", year, " CptoVacExt ", rules,
                 " TipVacExt ", kind, " Ruk:MnjDiaVac ", return_day);
  if (SameWord(kind, "FL")) EXTRALEGAL_DIAS(employee, year, rules);
}

// The variables of the concept `rules` say who is granted the vacation, and how long it is.
void ExtralegalVacations::EXTRALEGAL_DIAS(const Emp& employee, int year, std::string_view rules) {
  const Date hired = employee.F_ANTIGUEDAD;
  const Date hired_by = DateInVariable(process_.VARCPTGEN(rules, "F_tope"));
  const int days = ToInt(process_.VARCPTGEN(rules, "DiasVacExt"));
  process_.Trace(" EXTRALEGAL_DIAS F_tope ", hired_by, " DiasVacExt ", days, " dias_Ano ",
                 process_.VARCPTGEN(rules, "dias_Ano"), " F_TopeAnt ",
                 process_.VARCPTGEN(rules, "F_TopeAnt"));
  // An employee hired on the limit date itself still qualifies, and an empty limit excludes
  // nobody.
  if (!hired_by.empty() && hired_by < hired) return;
  process_.session().glo.TAB_C.CONCEPTO = rules;
  if (days <= 0) return process_.Log("ERROR Sin # de dias de vacaciones ");
  CrearVAC(employee, Date(year, hired.month(), hired.day()), days);
}

void ExtralegalVacations::CrearVAC(const Emp& employee, Date anniversary, int days) {
  const int cns = process_.settings().CNSEXTRALEGALES;
  const Result<Vac> existing = FindVacation(db_, employee.EMPLEADO, anniversary.year(), cns);
  // A failed read also ends here, because granting without knowing whether the row exists could
  // duplicate it.
  if (existing || existing.failed()) return;
  process_.Trace(" CrearVAC EMPLEADO ", employee.EMPLEADO, " F_SAL_P ", anniversary, " CNS ", cns);
  Vac granted = GrantedRow(employee, anniversary, cns, days);
  register_.Add(CreationEntry(granted), granted).Unreported();
}

}  // namespace kevo
