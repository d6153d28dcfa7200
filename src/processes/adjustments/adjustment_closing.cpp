#include "processes/adjustments/adjustment_closing.h"

#include "platform/data/row_cache.h"
#include "processes/adjustments/adjustment_journal.h"
#include "processes/adjustments/adjustment_rows.h"

namespace kevo {
namespace {

class AdjustmentClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  void ApplyAdjustments();
  void ApplyAdjustment(const Nvn& novelty);
  bool AddAdjustmentRows(const Nvn& novelty, const Aje& pending, const Cpt& concept_row);
  void AddAdjustmentAccumulation(const Adjustment& adjustment);
  void AddAdjustmentMovement(const Adjustment& adjustment);

  RowCache<Cpt> concepts_{db_};
  RowCache<Faces> reporting_codes_{db_};
};

void AdjustmentClosing::Run() {
  session_.vsy = *Parameters<Vsy>(CopiesAndStops("{statement} {error} VSY{detail}"));
  if (!FetchCalendar("Cajus")) return;
  if (reversing()) {
    return register_.ReverseProcessRun(
        {[this](const Pcid& entry) { return UndoAdjustmentEntry(*this, entry); }});
  }
  ApplyAdjustments();
  register_.WriteRunMarker();
}

void AdjustmentClosing::ApplyAdjustments() {
  const Sql novelties("FROM NVN WHERE ? AND NVN.OPERACION = ?", InPeriod("NVN", period_), "5");
  const int total = WholeScalar(Sql("SELECT COUNT(*) ?", novelties));
  if (total < 1) return;
  progress_.Start(total);
  for (const Nvn& novelty : Select<Nvn>(Sql("SELECT * ? ORDER BY NVN.ID", novelties))) {
    progress_.Step(" Ajustes  ", novelty.EMPLEADO);
    ApplyAdjustment(novelty);
  }
}

void AdjustmentClosing::ApplyAdjustment(const Nvn& novelty) {
  const Result<Aje> pending = db_.Fetch<Aje>(novelty.N_AUXILIO);
  if (!pending || !pending->ESTADO.empty()) return;
  const Result<Cpt>& concept_row = concepts_.Fetch(novelty.CONCEPTO);
  if (!concept_row) return;
  if (concept_row->ACUMULA != "N" && !AddAdjustmentRows(novelty, *pending, *concept_row)) return;

  Aje applied = *pending;
  applied.ESTADO = "2";
  register_.Change(StateEntry(novelty, *pending), *pending, applied).Unreported();
}

// False when they cannot be worked out, and the adjustment must stay pending.
bool AdjustmentClosing::AddAdjustmentRows(const Nvn& novelty, const Aje& pending,
                                          const Cpt& concept_row) {
  const Result<Emp> employee = db_.Fetch<Emp>(novelty.EMPLEADO);
  const Decimal salary = employee ? db_.Fetch<Hsl>(employee->CNSHSL)->SALARIO : 0;
  const std::optional<HourFigures> figures = HourFiguresOf(salary, novelty.HORAS, session_.tnm);
  if (!figures) {
    session_.Fail("Cajus - Ajuste ", novelty.N_AUXILIO, ": el tipo de nómina ", glo_.TIPO_NOM,
                  " no tiene DIAS_PERIODO u HRS_DIA");
    return false;
  }
  const Faces& reporting_code = *reporting_codes_.Fetch(concept_row.CNS_FACES);
  const Adjustment adjustment = {novelty, concept_row, reporting_code, *employee, *figures};
  if (employee) AddAdjustmentAccumulation(adjustment);
  if (pending.REF_MLQ.empty()) AddAdjustmentMovement(adjustment);
  return true;
}

void AdjustmentClosing::AddAdjustmentAccumulation(const Adjustment& adjustment) {
  Acu row = AccumulationOf(adjustment, session_);
  LogFailedWrite(register_.AddNumbered(row, AccumulationEntry), " CAJUS ACU ");
}

void AdjustmentClosing::AddAdjustmentMovement(const Adjustment& adjustment) {
  Mlq row = MovementOf(adjustment, session_);
  register_.AddNumbered(row, MovementEntry).Unreported();
}

}  // namespace

void CAJUS(Session& session) { AdjustmentClosing(session).Run(); }

}  // namespace kevo
