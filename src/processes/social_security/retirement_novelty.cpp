/*
 * Retires an employee's affiliations and reports the retirement to social security as novelties.
 * SEG_SOC settles the date and the calendar period once, then takes the affiliations one by one.
 * RetireAffiliation marks each as retired, asks the alias check whether the person stays in the
 * service, and if not has novedad_ss insert the rows. The options decide the order, the wording
 * and whether a journal is kept, so the period closing and the settlement share this path.
 */
#include "processes/social_security/retirement_novelty.h"

#include <algorithm>

namespace kevo {

RetirementNovelty::RetirementNovelty(Procedure& procedure, const NoveltyOptions& options,
                                     const NoveltySettings& settings, Pss parameters)
    : procedure_(procedure),
      db_(procedure.db()),
      options_(options),
      settings_(settings),
      parameters_(std::move(parameters)),
      aliases_(procedure, options, settings.MnjAlias) {
  // Whether journal_ holds a value is what later decides between a journalled change and a plain
  // update.
  if (options.journal != nullptr) journal_.emplace(procedure, *options.journal);
}

template <typename Row>
Selection<Row> RetirementNovelty::Select(const Sql& sql) {
  if (options_.worded_for_settlement()) return procedure_.Select<Row>(sql);
  procedure_.Trace(" SEG_SOC ", sql);
  return procedure_.Select<Row>(sql, kShowsErrorCode);
}

void RetirementNovelty::SEG_SOC(const Emp& employee, const Lqe& settlement) {
  TraceStart(employee, settlement);
  if (!AffectsSocialSecurity(settlement, employee, SameWord(settings_.LiquidaCont, "S"))) return;
  // The adjusted date, not the settlement's own, is used from here on to find the period, count
  // the days and fill the row.
  const Date date = ReportedRetirementDate(settlement);
  procedure_.Trace(" f_retiro$ ", date, " lqe:f_retiro ", settlement.F_RETIRO,
                   " LQE:FCH_RETAUTO_DATE ", settlement.FCH_RETAUTO_DATE);
  const Cat* calendar = ReadSocialSecurityCalendar(date);
  if (calendar == nullptr) return ReportMissingCalendar(date);
  procedure_.Trace("PERIODO AUTOLIQUIDACION ANO ", calendar->ANO, " MES ", calendar->MES);

  // Holds references to the employee, to parameters_ and to an element of calendar_, so it must
  // not outlive this call, nor may calendar_ be reloaded while it is in use.
  const Retirement retirement{employee, parameters_, *calendar, FirstDay(employee, *calendar),
                              date};
  for (const Ese& affiliation : Affiliations(employee)) {
    if (affiliation.ESTADO == "R" && !options_.reports_retired_affiliations) continue;
    RetireAffiliation(retirement, affiliation);
  }
}

void RetirementNovelty::TraceStart(const Emp& employee, const Lqe& settlement) {
  procedure_.Trace(" SEG_SOC LQE:INDRELIQ ", settlement.INDRELIQ, " lqe:f_retiro ",
                   settlement.F_RETIRO, " LQE:FCH_RETAUTO_DATE ", settlement.FCH_RETAUTO_DATE,
                   " Liq:LiquidaCont ", settings_.LiquidaCont, " EMP:F_ANTIGUEDAD ",
                   employee.F_ANTIGUEDAD);
  if (!options_.worded_for_settlement()) {
    procedure_.Trace(" LQE:INDAFECTSS ", settlement.INDAFECTSS, " LQE:F_REFERENCIA ",
                     settlement.F_CONTRATO);
  }
}

const Cat* RetirementNovelty::ReadSocialSecurityCalendar(Date date) {
  // Read when first needed and kept for later employees. If no rows came back, the next call reads
  // again.
  if (calendar_.empty()) {
    calendar_ = db_.Select<Cat>(Sql("SELECT * FROM CAT ORDER BY CAT.CNSCAT")).ToVector();
  }
  // Both limits belong to the period. Should two periods hold the date, the one with the lower
  // CNSCAT wins, by the order of the query.
  const auto found = std::ranges::find_if(calendar_, [date](const Cat& period) {
    return period.TIPO_CAT == "I" && period.F_INI <= date && date <= period.F_FIN;
  });
  return found == calendar_.end() ? nullptr : &*found;
}

void RetirementNovelty::ReportMissingCalendar(Date date) {
  if (options_.worded_for_settlement()) {
    procedure_.Log("PERIODO AUTOLIQUIDACION PARA LA FECHA ", date,
                   " NO ENCONTRADO Novedad no generada");
  } else {
    procedure_.Log("CALENDARIO DE de Seguridad Social NO ENCONTRADO Revise CAT");
  }
}

Date RetirementNovelty::FirstDay(const Emp& employee, const Cat& calendar) {
  if (!options_.counts_days_from_hiring) return calendar.F_INI;
  // For a period from 1 March and a hiring on 10 March, a retirement on the 20th counts 11 days.
  // Counted from the start of the period it would be 20.
  const Date first = std::max(calendar.F_INI, employee.F_ANTIGUEDAD);
  procedure_.Trace(" CALCULANDO FECHA INICIAL ", first, " CAT:F_INI ", calendar.F_INI,
                   " EMP:F_ANTIGUEDAD ", employee.F_ANTIGUEDAD);
  return first;
}

Selection<Ese> RetirementNovelty::Affiliations(const Emp& employee) {
  // The optional columns end in a comma because ESE.SERVICIO follows them.
  const Sql sql("SELECT * FROM ESE WHERE ESE.EMPLEADO = ? ORDER BY ?ESE.SERVICIO",
                employee.EMPLEADO,
                options_.in_order_of_entity ? Sql("ESE.EMP_SS,ESE.SUCURSAL,") : Sql());
  return Select<Ese>(sql);
}

void RetirementNovelty::RetireAffiliation(const Retirement& retirement, const Ese& affiliation) {
  Ese retired = affiliation;
  retired.ESTADO = "R";
  const Status written = journal_ ? journal_->Change(retirement, affiliation, retired)
                                  : db_.Update(affiliation, retired);
  // Where a journal is kept, a failed Change has either written no entry or already completed it,
  // so nothing is left to close.
  if (written.failed() && journal_) return;
  procedure_.Trace("MODIFICA ESE  ", retired.EMPLEADO);

  // Asked after the row is marked, so the affiliation is retired under this code even when an
  // alias keeps the person in the service and no novelty is written.
  const bool kept = aliases_.StillAffiliated(retirement.employee, retired.SERVICIO);
  procedure_.Trace(" EMPRESA ", retired.EMP_SS, " SERVICIO ", retired.SERVICIO, " SUCURSAL ",
                   retired.SUCURSAL, " ESTADO ", retired.ESTADO, " ACTIVO# ", kept);
  if (!kept) novedad_ss(retirement, retired);
  // Must come after the novelties, so that their numbers fall within the entry's range. It is
  // needed without novelties too: an entry left open would also claim rows added later.
  if (journal_) journal_->Complete(retired);
}

void RetirementNovelty::novedad_ss(const Retirement& retirement, const Ese& affiliation) {
  const Nvs novelty = RetirementRow(retirement, affiliation, procedure_.session().glo.USUARIO);
  // A retirement already reported adds nothing, not even the rows of further periods.
  if (!IsNew(novelty)) return;
  procedure_.Trace(" CALCULANDO NVS:DIAS ", novelty.DIAS, " F_RETIRO$ ", retirement.date,
                   " catfini$ ", retirement.first_day);
  AddRetirementRow(novelty);
  AddFollowingPeriods(retirement, affiliation, novelty);
}

// Not when the question failed, lest the retirement be reported twice.
bool RetirementNovelty::IsNew(const Nvs& novelty) {
  // The date and the novelty code are part of the comparison, so a retirement on another day of
  // the same month counts as new.
  const Sql same(
      "SELECT NVS.CNSNVS FROM NVS WHERE NVS.ANO = ? AND NVS.MES = ? AND NVS.EMP_SS = ?"
      " AND NVS.SUCURSAL = ? AND NVS.SERVICIO = ? AND NVS.COD_NOVEDAD = ? AND NVS.EMPLEADO = ?"
      " AND NVS.F_INI = ?",
      novelty.ANO, novelty.MES, novelty.EMP_SS, novelty.SUCURSAL, novelty.SERVICIO,
      novelty.COD_NOVEDAD, novelty.EMPLEADO, novelty.F_INI);
  const Selection<Wdum> found = Select<Wdum>(same);
  if (options_.worded_for_settlement()) {
    procedure_.Trace(" en DACA novedad_ss ", same);
  } else {
    procedure_.Trace(" novedad_ss DOCTO_IDENT ", novelty.DOCTO_IDENT, " existenvs# ",
                     !found.empty());
  }
  // A failed query may look empty as well, hence the second test.
  return found.empty() && !found.failed();
}

void RetirementNovelty::AddRetirementRow(Nvs novelty) {
  procedure_.Trace(" CREANDO NVS EMPRESA ", novelty.EMP_SS, " SERVICIO ", novelty.SERVICIO,
                   " SUCURSAL ", novelty.SUCURSAL);
  const Status added = db_.Insert(novelty);
  if (added.ok()) {
    procedure_.Trace(" pss:noved_ret ", novelty.COD_NOVEDAD, " cat:ano ", novelty.ANO, " cat:mes ",
                     novelty.MES, " ese:emp_ss ", novelty.EMP_SS, " ese:sucursal ",
                     novelty.SUCURSAL, " ese:servicio ", novelty.SERVICIO, " crea nvs  empleado ",
                     novelty.EMPLEADO);
  } else if (options_.worded_for_settlement()) {
    procedure_.Log("ERROR ADD(NVS) EMPLEADO ", novelty.EMPLEADO, " ", added.text(), " NVS ",
                   added.code());
  } else {
    procedure_.Log("ERROR", added.text(), " NVS ", added.code(), " ", added.detail());
  }
}

void RetirementNovelty::AddFollowingPeriods(const Retirement& retirement, const Ese& affiliation,
                                            const Nvs& first) {
  // Spares the read of the entity when no further periods are asked for.
  if (affiliation.NPRDMAS.empty()) return;
  const Result<Ess> entity = db_.Fetch<Ess>(affiliation.EMP_SS);
  // Without the entity the ceiling is unknown, and rows might be written with too high a base.
  if (entity.failed()) return;
  // The first of these rows falls in the month where the calendar period begins. It stands beside
  // the retirement's own row under a different novelty code.
  for (Nvs& row : FurtherPeriodRows(retirement, affiliation, first, entity->VLR_TOPE)) {
    // One row that can't be inserted does not hold back the rest.
    db_.Insert(row).Unreported();
  }
}

}  // namespace kevo
