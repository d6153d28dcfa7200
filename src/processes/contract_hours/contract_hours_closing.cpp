/*
 * Adds up the hours paid for each contract, then fills the contract's rows with them, in two
 * passes that share the map qecnc_. The first pass reads the rows paid by hours and collects the
 * movements of those that have a contract number and room left. The second begins once the first
 * is over, because it writes ACUM_PAG, from which the first judges the room. A row that takes
 * hours is changed together with a journal entry, and a reversal works from those entries instead
 * of running the passes.
 */
#include "processes/contract_hours/contract_hours_closing.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/support/variables.h"
#include "processes/common/journal_map.h"
#include "processes/common/process.h"

namespace kevo {
namespace {

// ACUM_PAG enters the entry as it stood before the hours were added, since FillContractRow builds
// the entry from the row as read.
const JournalMap<Ecnc> kJournal{
    "PUTECNC",
    Names(&Ecnc::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ecnc::NROCONTRATO, &Pcid::CNSDEMODULO),
    Notes(&Ecnc::TP_CONTR, &Pcid::CLASEMODULO),
    Notes(&Ecnc::F_CONTRATO, &Pcid::F1),
    Saves(&Ecnc::ACUM_PAG, &Pcid::ACUM_PAG),
    Names(&Ecnc::ID, &Pcid::CNS),
};

// Key of qecnc_. The defaulted order compares the employee first, so equal contract numbers of two
// employees stay apart.
struct Contract {
  Text<20> EMPLEADO;
  Text<20> NROCONTRATO;

  friend auto operator<=>(const Contract&, const Contract&) = default;
};

// Each unfilled row of a contract finds the contract's movements anew; they count only once.
struct PaidHours {
  // A movement of 8 hours found through three rows of a contract adds 8, not 24, because insert
  // reports a CNSMLQ already present. Rows with different AGRUPACION add the union of their
  // movements.
  void Add(const Mlq& movement) {
    if (counted.insert(movement.CNSMLQ).second) W_HRS += movement.HORAS;
  }

  Decimal W_HRS;
  std::set<int> counted;
};

// Hours the row can still take: 100 less 70 accumulated leaves 30. Zero or less means full, so
// callers test for more than zero.
Decimal Capacity(const Ecnc& row) { return Decimal(row.HORAS) - row.ACUM_PAG; }

class ContractHoursClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  void AccumulateContractHours();
  void VisitContractRow(const Ecnc& row);
  void SumContractMovements(const Ecnc& row);
  void DistributeContractHours(const Contract& contract, Decimal hours);
  Decimal FillContractRow(const Ecnc& row, Decimal hours);
  bool RestoreContractHours(const Pcid& entry);

  std::map<Contract, PaidHours> qecnc_;
};

void ContractHoursClosing::Run() {
  ReadSettings(db_, {{"CECNC:Debug", "Visualizar CECNC", kNumerica, "0", tracing_}});
  if (!FetchCalendar("CECNC")) return;
  if (reversing()) {
    return register_.ReverseProcessRun(
        {.restore = [this](const Pcid& entry) { return RestoreContractHours(entry); },
         .traces_entries = true,
         .trace_select = " FILTRADO PCID REVERSAR "});
  }
  AccumulateContractHours();
  register_.WriteRunMarker();
}

void ContractHoursClosing::AccumulateContractHours() {
  progress_.Start(db_.CountRows(Ecnc::table()));
  const Sql by_hours(
      "SELECT * FROM ECNC,EMP WHERE ? AND ECNC.PAGAHORAS = ??"
      " ORDER BY EMP.APELLIDO,EMP.EMPLEADO,ECNC.F_VCMT_CONTR",
      OfPayrollEmployees("ECNC"), "1", OnlyThosePaid());
  Trace("Filtro ECNC ", by_hours);
  for (const Ecnc& row :
       Select<Ecnc>(by_hours, CopiesAndStops("{error} ecnc {detail} {statement}"))) {
    VisitContractRow(row);
  }

  // An empty map is no failure: nothing is distributed, and Run still writes its marker.
  if (qecnc_.empty()) Trace(" Este Filtro ECNC No produjo ninguna respuesta ", by_hours);
  for (const auto& [contract, paid] : qecnc_) {
    progress_.YieldInAnyMode();
    progress_.Show();
    DistributeContractHours(contract, paid.W_HRS);
  }
}

void ContractHoursClosing::VisitContractRow(const Ecnc& row) {
  progress_.YieldInAnyMode();
  // A contract whose rows are all full gets no place in the map, so its hours are not distributed.
  if (row.NROCONTRATO.empty() || Capacity(row) <= 0) return;
  if (VisitEmployee(row.EMPLEADO)) SumContractMovements(row);
}

void ContractHoursClosing::SumContractMovements(const Ecnc& row) {
  const Sql movements =
      MovementsPaying(row.EMPLEADO, row.NROCONTRATO) +
      Sql(" AND MLQ.CONCEPTO IN (SELECT CONCEPTO FROM CAD WHERE AGRUPACION = ?)", row.AGRUPACION);
  Trace(" LIQ FILTRADO MLQ ", movements);
  for (const Mlq& movement : Select<Mlq>(movements)) {
    // The contract enters the map at its first payment; one without payments stays out.
    if (IsPayment(movement)) qecnc_[{row.EMPLEADO, row.NROCONTRATO}].Add(movement);
  }
  Trace(" records(QECNC) ", qecnc_.size());
}

// Reads the contract's rows afresh, with ID settling equal expiry dates. With 40 hours and rows
// with room for 0, 30 and 50, the first is passed over, the second takes 30, the third takes 10,
// and any later row is left unread.
void ContractHoursClosing::DistributeContractHours(const Contract& contract, Decimal hours) {
  const Sql rows(
      "SELECT * FROM ECNC WHERE ECNC.EMPLEADO = ? AND ECNC.NROCONTRATO = ? AND ECNC.PAGAHORAS = ?"
      " ORDER BY ECNC.F_VCMT_CONTR,ECNC.ID",
      contract.EMPLEADO, contract.NROCONTRATO, "1");
  Trace("Filtro para actualizacion del ECNC ", rows);
  for (const Ecnc& row : Select<Ecnc>(rows, kShowsStatement)) {
    if (hours <= 0) return;
    if (Capacity(row) > 0) hours = FillContractRow(row, hours);
  }
}

// Returns the hours that did not fit.
Decimal ContractHoursClosing::FillContractRow(const Ecnc& row, Decimal hours) {
  Trace(" ANTES DE ACUMULAR ECNC:EMPLEADO ", row.EMPLEADO, " ECNC:NROCONTRATOO ", row.NROCONTRATO,
        " ECNC:ACUM_PAG ", row.ACUM_PAG, " HORASDISTRIBUIR$ ", hours);
  const Decimal taken = std::min(Capacity(row), hours);
  // The change goes into a copy because Change needs the row both before and after it.
  Ecnc filled = row;
  AddTo(filled.ACUM_PAG, taken);
  register_.Change(kJournal.EntryFor(row), row, filled).Unreported();
  Trace(" dESPUES DE ACUMULAR ECNC:EMPLEADO ", row.EMPLEADO, " ECNC:NROCONTRATO ", row.NROCONTRATO,
        " ECNC:ACUM_PAG ", filled.ACUM_PAG, " HORASDISTRIBUIR$ ", hours - taken,
        " HORASAACUMULAR$ ", taken);
  return hours - taken;
}

bool ContractHoursClosing::RestoreContractHours(const Pcid& entry) {
  // Shows the accumulated hours of the row handed over first, then those kept in the entry with
  // the outcome of the write.
  const auto traces = [this, &entry](const Ecnc& row, const Ecnc&, const Status& written) {
    Trace(" ANTES UPDATE ECNC ECNC:EMPLEADO ", row.EMPLEADO, " ECNC:ACUM_PAG ", row.ACUM_PAG);
    Trace(" UPDATE ECNC PCID:EMPLEADO ", entry.EMPLEADO, " PCID:ACUM_PAG ", entry.ACUM_PAG,
          " ERROR ", written.text());
  };
  return kJournal.Undo(
      register_, entry,
      {.stops = kShowsStatement,
       .looks = [this](const Sql& rows) { Trace("Filtro para Reversion del ECNC ", rows); },
       .gives_back = traces});
}

}  // namespace

void CECNC(Session& session) { ContractHoursClosing(session).Run(); }

}  // namespace kevo
