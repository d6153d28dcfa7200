/*
 * Raises the accumulated amount of open aids by what was paid on them, and takes those changes
 * back when the process is reversed. AidClosing::Run either replays the register's entries through
 * kJournal or walks the aids that may still be open, one at a time: find the aid's type, work out
 * the payment for the type's concept, convert its currency, then write the row through the
 * register. Both directions rely on kJournal, which settles what an entry keeps and what comes
 * back from it.
 */
#include "processes/aids/aid_closing.h"

#include <algorithm>

#include "platform/data/row_cache.h"
#include "platform/support/currency.h"
#include "platform/support/variables.h"
#include "processes/common/journal_map.h"
#include "processes/common/process.h"

namespace kevo {
namespace {

// Undoing finds the aid by EMPLEADO and N_AUXILIO and puts back the saved ACUMULADO. Subtracting
// the payment instead would go wrong wherever AfterPayment had cut it at the granted amount.
const JournalMap<Axe> kJournal{
    "AXE",
    Names(&Axe::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Axe::N_AUXILIO, &Pcid::CNSDEMODULO),
    Saves(&Axe::ACUMULADO, &Pcid::ACUM_PAG),
    Notes(&Axe::NROCONTRATO, &Pcid::NROCONTRATO),
};

// Decided again on the row read, since the statement also takes the aids whose amounts no
// comparison in SQL can judge.
bool IsOpen(const Axe& aid) { return aid.MONTO > 0 && Decimal(aid.ACUMULADO) < aid.MONTO; }

// With MONTO 100 and ACUMULADO 80, a payment of 30 makes 110 and is cut to 100, so the aid then
// fails IsOpen and later runs pass it over.
Axe AfterPayment(Axe aid, Decimal paid) {
  aid.ACUMULADO = std::min<Decimal>(aid.ACUMULADO + paid, aid.MONTO).ToDouble();
  return aid;
}

class AidClosing : public Process {
 public:
  explicit AidClosing(Session& session) : Process(session, Clears::kCount) {}

  void Run();
  void CheckSqlResult(const Status& status, const Sql& sql) override;

 private:
  void AccumulateAids();
  Sql AidsThatMayBeOpen() const;
  void AccumulateAid(const Axe& aid);
  Decimal ComputeAidPayment(const Axe& aid, std::string_view concept_code);
  Result<Decimal> ConvertAidCurrency(Decimal paid, std::string_view concept_code);
  void UpdateAid(const Axe& aid, Decimal paid);

  RowCache<Axt> types_{db_};
  ConceptVariables variables_{db_};
};

void AidClosing::Run() {
  ReadSettings(db_, {{"CAUXI:Debug", "Visualizar CAUXI", kNumerica, "0", tracing_}});
  if (reversing()) {
    return register_.ReverseProcessRun(
        {[this](const Pcid& entry) { return kJournal.Undo(register_, entry); }});
  }
  AccumulateAids();
  register_.WriteRunMarker();
}

void AidClosing::CheckSqlResult(const Status& status, const Sql& sql) {
  ShowAndLogFailure(status);
  Trace(sql);
}

void AidClosing::AccumulateAids() {
  progress_.Start(db_.CountRows(Axe::table()));
  for (const Axe& aid : Select<Axe>(AidsThatMayBeOpen())) {
    if (!IsOpen(aid)) continue;
    progress_.Step("Auxilio ", aid.N_AUXILIO);
    Trace("");
    Trace(" EMPLEADO ", aid.EMPLEADO, " TIPO DE AUXILIO ", aid.AUXILIO, " AXE:N_AUXILIO ",
          aid.N_AUXILIO);
    Trace(" MONTO ", aid.MONTO, " ACUMULADO ", aid.ACUMULADO, " AXE.CUOTA ", aid.CUOTA);
    AccumulateAid(aid);
  }
}

// Those open, and those whose amounts cannot be read, which then fail the process. An aid of no
// amount, or paid in full, is left out whatever else it holds.
Sql AidClosing::AidsThatMayBeOpen() const {
  return Sql(
      "SELECT * FROM AXE,EMP WHERE ? AND (? OR AXE.MONTO > 0 AND"
      " (? OR COALESCE(AXE.ACUMULADO, 0) < AXE.MONTO))?"
      " ORDER BY EMP.APELLIDO,AXE.EMPLEADO,AXE.AUXILIO,AXE.N_AUXILIO",
      OfPayrollEmployees("AXE"), NoAmount("AXE.MONTO"), NoAmount("AXE.ACUMULADO"), OnlyThosePaid());
}

void AidClosing::AccumulateAid(const Axe& aid) {
  const Result<Axt>& type = types_.Fetch(aid.AUXILIO);
  if (!type) {
    return Trace(" ATENCION para EMPLEADO ", aid.EMPLEADO, " AUXILIO ", aid.AUXILIO,
                 " no encontrado en AXT");
  }
  glo_.TAB_C.CONCEPTO = type->CONCEPTO;
  const Decimal paid = ComputeAidPayment(aid, type->CONCEPTO);
  // Covers both an aid whose applied movements sum to nothing and one paid outside the payroll
  // whose CNSFCT is still empty.
  if (paid <= 0) {
    return Trace(" ATENCION Pago no encontrado EMPLEADO ", aid.EMPLEADO, " AUXILIO ", aid.AUXILIO,
                 " MONTO ", aid.MONTO, " ACUMULADO ", aid.ACUMULADO);
  }
  const Result<Decimal> converted = ConvertAidCurrency(paid, type->CONCEPTO);
  // A failed conversion leaves the aid unchanged and without a register entry, since UpdateAid
  // makes both.
  if (!converted) return Log("CAUXI - Auxilio ", aid.N_AUXILIO, ": ", converted.status().detail());
  UpdateAid(aid, *converted);
}

// An aid that is not paid through the payroll is paid whole, by a payable.
Decimal AidClosing::ComputeAidPayment(const Axe& aid, std::string_view concept_code) {
  if (aid.FORMAPAGO.empty() || SameWord(aid.FORMAPAGO, "N")) {
    return SumMovements(AppliedMovements(aid.EMPLEADO, aid.N_AUXILIO, concept_code)).value;
  }
  return aid.CNSFCT.empty() ? 0 : aid.MONTO;
}

// Converts only when OtraMoneda is not 0 and both MND_PATRON and MND_PAGO are filled; otherwise
// the amount goes on as paid. It runs before the cap in AfterPayment, so what is held against
// MONTO is the converted amount.
Result<Decimal> AidClosing::ConvertAidCurrency(Decimal paid, std::string_view concept_code) {
  const Decimal other_currency = Decimal::Parse(variables_.VARCPTGEN(concept_code, "OtraMoneda"));
  Trace(" multiplemonedas tbc:concepto ", concept_code, " loc:OtraMoneda ", other_currency);
  if (other_currency == 0) return paid;
  const Text<20> of_employer = variables_.VARCPTGEN(concept_code, "MND_PATRON");
  Trace(" tbc:concepto ", concept_code, " MND_PATRON ", of_employer);
  if (of_employer.empty()) return paid;
  const Text<20> of_payment = variables_.VARCPTGEN(concept_code, "MND_PAGO");
  Trace(" tbc:concepto ", concept_code, " MND_PAGO ", of_payment, " PagAcm$ ", paid);
  if (of_payment.empty()) return paid;

  glo_.TAB_C.REDONDEO = variables_.VARCPTGEN(concept_code, "Redondeo");
  auto converted = O_MULTIPLEMND(db_, paid, of_payment, of_employer, glo_.TAB_C.REDONDEO);
  Trace(" Para el concepto ", concept_code, " MND_PAGO ", of_payment, " convertido PagAcm$ ",
        *converted);
  return converted;
}

void AidClosing::UpdateAid(const Axe& aid, Decimal paid) {
  const Axe after = AfterPayment(aid, paid);
  // The entry is built from `aid`, the row before the payment. Built from `after`, it would save
  // the new ACUMULADO and the undoing would change nothing.
  register_.Change(kJournal.EntryFor(aid), aid, after).Unreported();
  Trace(" MODIFICA AXE, axe:acumulado ", after.ACUMULADO, " AXE:MONTO ", after.MONTO, " PagAcm$ ",
        paid);
}

}  // namespace

void CAUXI(Session& session) { AidClosing(session).Run(); }

}  // namespace kevo
