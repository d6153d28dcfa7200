/*
 * Spreads the amount of one movement over the matching instalments of its loan, in order of date
 * and number, until nothing remains. Each step is given what is left of the movement and returns
 * what is left after it, and writes its changes through the journal. Recurring instalments met on
 * the way are collected as they were, and added again at the end under the numbers after the
 * loan's last. That list and the last number are members, so the list is emptied at the start of
 * each movement.
 */
#include "loans/instalment_plan.h"

#include <algorithm>

namespace kevo {
namespace {

constexpr int kGreatestNumber = 999;

Decimal Pending(const Lib& instalment) { return Decimal(instalment.VALOR) - instalment.ACUM_PAG; }
bool IsRecurring(const Lib& instalment) { return instalment.TP_ASOC == "R"; }

// Only an instalment of a fixed amount is done with once that amount is paid.
bool IsFixed(const Lib& instalment) {
  return !IsRecurring(instalment) && instalment.VAL_POR != "P";
}

Sql AssociatedWith(std::string_view concept_code) {
  const Sql same("= ?", concept_code);
  // Equality alone passes over a null column, so an empty code takes the condition that OrNull
  // builds.
  return concept_code.empty() ? OrNull("LIB.CPTO_ASOC", same) : Sql("LIB.CPTO_ASOC ?", same);
}

// Without a kind, no later movement selects it.
Lib SettledAt(Lib instalment, double value) {
  instalment.VALOR = instalment.ACUM_PAG = value;
  instalment.TP_ASOC.clear();
  instalment.TP_CUOTA.clear();
  instalment.VAL_POR.clear();
  instalment.PORCENT = 0;
  return instalment;
}

}  // namespace

void InstalmentPlan::ACT_PLAN_PP(const Mlq& movement) {
  recurring_.clear();
  Decimal remaining = movement.VALOR;
  for (const Lib& instalment : SelectInstalments(movement)) {
    if (remaining <= 0) break;
    remaining = Spend(instalment, movement, remaining);
  }
  TraceStep(" MIRAR COLA  LIBT  LOC:NROCUOTA ", last_number_.padded(), " RECORDS(LIBT) ",
            recurring_.size());
  // Renewal waits for the end of the loop, so that this movement does not pay the instalments it
  // adds.
  Renew(movement);
}

Selection<Lib> InstalmentPlan::SelectInstalments(const Mlq& movement) {
  const Sql sql = InstalmentsOf(movement.EMPLEADO, movement.N_PRESTAMO) +
                  Sql(" AND LIB.CONCEPTO = ? AND ? AND LIB.TP_CUOTA = ?"
                      " ORDER BY LIB.FECHA,LIB.CUOTA_P",
                      movement.CONCEPTO, AssociatedWith(movement.CPTO_ASOC), "1");
  if (options_.traces == Traces::kStatement) process_.Trace("FILTRADO LIB ", sql);
  TraceStep(" MIRAR LIB  VALOR_A$ ", movement.VALOR, " FILTRO ", sql);
  return process_.Select<Lib>(sql, options_.on_failure);
}

Decimal InstalmentPlan::Spend(const Lib& instalment, const Mlq& movement, Decimal remaining) {
  TraceStep(" RECORRE LIB  SALD# ", IsFixed(instalment), " S$ ", Pending(instalment),
            " LIB:TP_ASOC ", instalment.TP_ASOC, " LIB:VAL_POR ", instalment.VAL_POR,
            " LIB:Cpto_Asoc ", instalment.CPTO_ASOC, " LIB:Acum_Pag ", instalment.ACUM_PAG,
            " CPRES:LibSaldo ", options_.LibSaldo.padded());
  // Recurring and percentage instalments go on from here even with nothing pending.
  if (IsFixed(instalment) && Pending(instalment) <= 0) return remaining;
  if (instalment.CPTO_ASOC.empty()) return Pay(instalment, remaining);

  const bool keeps_value = options_.LibSaldo == "S";
  if (instalment.ACUM_PAG <= 0) {
    journal_.Change(instalment, keeps_value ? instalment : SettledAt(instalment, movement.VALOR));
    // Kept with its kind and value still in place, since SettledAt clears the kind in the stored
    // row and the renewed one needs it.
    if (IsRecurring(instalment)) recurring_.push_back(instalment);
  }
  // Zero ends the loop in ACT_PLAN_PP, so without LibSaldo the movement goes no further than this
  // instalment.
  return keeps_value ? Pay(instalment, remaining) : Decimal();
}

// An overpaid instalment takes a negative share, and so gives its excess to the following ones.
Decimal InstalmentPlan::Pay(const Lib& instalment, Decimal remaining) {
  // A recurring instalment of 100 with 120 paid and 50 remaining takes -20: its paid total falls
  // to 100 and 70 goes on. With 30 paid it takes all 50, reaches 80 and leaves nothing.
  const Decimal share = std::min(Pending(instalment), remaining);
  Lib paid = instalment;
  paid.ACUM_PAG = std::min((instalment.ACUM_PAG + share).ToDouble(), instalment.VALOR);
  journal_.Change(instalment, paid);
  return remaining - share;
}

void InstalmentPlan::Renew(const Mlq& movement) {
  if (recurring_.empty() || !FindLastInstalmentNumber(movement)) return;
  for (const Lib& instalment : recurring_) AddUnderNextNumber(instalment);
}

bool InstalmentPlan::FindLastInstalmentNumber(const Mlq& movement) {
  const Sql by_number =
      InstalmentsOf(movement.EMPLEADO, movement.N_PRESTAMO) + Sql(" ORDER BY LIB.CUOTA_P");
  const Selection<Lib> plan = process_.Select<Lib>(by_number, kReadingInstalments);
  last_number_.clear();
  // The rows come in order of CUOTA_P, so the last one assigned has the greatest number.
  for (const Lib& instalment : plan) last_number_ = instalment.CUOTA_P;
  return !plan.failed();
}

void InstalmentPlan::AddUnderNextNumber(Lib instalment) {
  const int number = ToInt(last_number_) + 1;
  const auto refuse = [&](std::string_view reason) {
    process_.session().Fail("No se pudo crear la cuota ", number, " del préstamo ",
                            instalment.N_PRESTAMO, ": ", reason);
  };
  if (number < 0 || number > kGreatestNumber) return refuse("el número no cabe en tres dígitos");
  // The number moves on before the addition is tried, so the next recurring instalment gets a
  // fresh one even if this one is refused. After 007 the first takes 008 and the second 009.
  instalment.CUOTA_P = last_number_ = Digits(number, 3);
  const Result<Lib> taken = process_.db().Fetch<Lib>(instalment.N_PRESTAMO, instalment.CUOTA_P);
  if (taken) return refuse("el número ya existe");
  const Status added = taken.failed() ? taken.status() : journal_.Add(instalment);
  if (added.failed()) refuse(added.Describe());
}

}  // namespace kevo
