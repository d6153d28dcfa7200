#include "processes/accumulation/movement_pass.h"

#include <utility>

namespace kevo {
namespace {

// Enough to spread the cost of a statement, and well within what any engine lets one bind.
constexpr std::size_t kBatchSize = 200;

}  // namespace

MovementPass::MovementPass(Process& process, std::string_view country_currency,
                           HistoryOptions histories)
    : process_(process),
      concepts_(process.db()),
      variables_(process.db()),
      accumulated_(process, variables_, country_currency),
      histories_(process, std::move(histories)),
      loans_(process, variables_) {}

void MovementPass::Run() {
  const Sql numbers("SELECT MLQ.CNSMLQ FROM MLQ WHERE ? ORDER BY MLQ.EMPLEADO,MLQ.CNSMLQ",
                    InPeriod("MLQ", process_.period()));
  const Column& number_column = *Mlq::table().row_number();
  std::vector<int> batch;
  for (const Wdum& number : process_.Select<Wdum>(numbers)) {
    // Made to fit, a number would fetch another movement or none.
    const Result<int> movement = process_.db().CheckedWholeIn(number_column, number.C1);
    if (movement.failed()) {
      process_.CheckSqlResult(movement.status(), numbers);
      continue;
    }
    batch.push_back(*movement);
    if (batch.size() == kBatchSize) CloseMovements(std::exchange(batch, {}));
  }
  if (!batch.empty()) CloseMovements(batch);
  AddMovementSummary();
  histories_.Write();
}

void MovementPass::CloseMovements(const std::vector<int>& numbers) {
  const Sql batch("SELECT * FROM MLQ WHERE MLQ.CNSMLQ IN (?) ORDER BY MLQ.EMPLEADO,MLQ.CNSMLQ",
                  Sql::List(numbers));
  const Selection<Mlq> movements = process_.db().Select<Mlq>(batch);
  if (movements.failed()) process_.CheckSqlResult(movements.status(), batch);
  for (const Mlq& movement : movements) CloseMovement(movement);
}

void MovementPass::CloseMovement(const Mlq& movement) {
  process_.progress().Yield();
  process_.progress().Step("Acumulando ", movement.EMPLEADO, " Concepto ", movement.CONCEPTO);
  const Result<Cpt>& concept_row = concepts_.Fetch(movement.CONCEPTO);
  if (!concept_row) return;
  ConceptSlots& slots = process_.session().glo.TAB_C;
  slots.CONCEPTO = concept_row->CONCEPTO;
  slots.MOD_PREST = concept_row->MOD_PREST;

  if (!SameWord(summary_.employee, movement.EMPLEADO)) StartMovementSummary(movement);
  if (movement.ESTADO.empty() || movement.ESTADO == "2") Accumulate(movement);
  loans_.CreateAutomaticLoan(movement, slots);
}

void MovementPass::Accumulate(const Mlq& movement) {
  if (movement.ACUMULA != "N") accumulated_.AddAccumulation(movement);
  const Posting posting = {movement.CANTIDAD, movement.HORAS, movement.VALOR};
  histories_.PostCostCentreHistories(movement.CCOSTO, movement.CONCEPTO, posting);
  (ToInt(movement.TIPO_C) == 1 ? summary_.earnings : summary_.deductions) += posting.value;
}

void MovementPass::StartMovementSummary(const Mlq& first) {
  AddMovementSummary();
  summary_ = {first.EMPLEADO, first.CNSMLQ};
}

void MovementPass::AddMovementSummary() {
  if (summary_.employee.empty()) return;
  const Session& session = process_.session();
  Mlqe row;
  row.period() = process_.period();
  row.EMPLEADO = summary_.employee;
  row.VALOR_DEV = summary_.earnings.ToDouble();
  row.VALOR_DED = summary_.deductions.ToDouble();
  row.USUARIO = session.glo.USUARIO;
  row.FECHA = session.today();
  row.ID_WEB = session.zul.ID_WEB;
  row.TABLA = kSummarisedTable;
  row.CNSMLQ = summary_.first_movement;
  process_.db().Insert(row).Unreported();
}

}  // namespace kevo
