/*
 * Moves each active employee's rotating shifts on by one period and sets the counts back to zero
 * when the cycle is full. The employee's shifts are loaded together, totalled, counted and, if
 * need be, restarted, all on one vector that SaveShift keeps in step with the table. Writes go
 * through the run register, so a reversal can restore the shifts from their entries.
 */
#include "processes/shifts/shift_closing.h"

#include <span>

#include "processes/common/journal_map.h"
#include "processes/common/process.h"

namespace kevo {
namespace {

const JournalMap<Ptu> kJournal{
    "PTU",
    Names(&Ptu::EMPLEADO, &Pcid::EMPLEADO),
    Saves(&Ptu::ESTADO, &Pcid::ESTADO),
    Saves(&Ptu::CANT_PRD, &Pcid::MONTO_T),
    Saves(&Ptu::ACUM_PRD, &Pcid::ACUM_PAG),
    Names(&Ptu::ID, &Pcid::CNS),
};

constexpr std::string_view kRotation = "T";

// The periods that a whole rotation lasts, and those of them already worked.
struct Cycle {
  std::int64_t length = 0;
  std::int64_t worked = 0;
};

Cycle CycleOf(std::span<const Ptu> shifts) {
  Cycle cycle;
  for (const Ptu& shift : shifts) {
    cycle.length += shift.CANT_PRD;
    cycle.worked += shift.ACUM_PRD;
  }
  return cycle;
}

Ptu WithCount(Ptu shift, int periods) {
  shift.ACUM_PRD = periods;
  return shift;
}

// State "R" hides the shift from the queries here, which ask for a blank one, so later cycles
// leave it out.
Ptu OutOfRotation(Ptu shift) {
  shift.CANT_PRD = shift.ACUM_PRD = 0;
  shift.ESTADO = "R";
  return shift;
}

class ShiftClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  void RotateShifts();
  void RotateEmployeeShifts(const Emp& employee);
  void CountPeriod(std::span<Ptu> shifts, Cycle& cycle);
  void RestartShiftCycle(std::span<Ptu> shifts);
  void SaveShift(Pcid entry, Ptu& shift, const Ptu& updated);
  bool RestoreShift(const Pcid& entry);
};

void ShiftClosing::Run() {
  if (reversing()) {
    return register_.ReverseProcessRun({[this](const Pcid& entry) { return RestoreShift(entry); }});
  }
  // A run of another TIPNMN rotates nothing but still writes its marker.
  if (glo_.TIPNMN == "N") RotateShifts();
  register_.WriteRunMarker();
}

void ShiftClosing::RotateShifts() {
  const Sql in_rotation("SELECT COUNT(*) FROM PTU,EMP WHERE ? AND PTU.TIPO_PRO = ? AND ? AND ?",
                        OfPayrollEmployees("PTU"), kRotation, IsBlank("PTU.ESTADO"),
                        IsBlank("EMP.ESTADO"));
  const int shifts = WholeScalar(in_rotation);
  if (shifts < 1) return;
  progress_.Start(shifts);
  const Sql active("SELECT * FROM EMP WHERE ? AND ? ORDER BY EMP.APELLIDO,EMP.EMPLEADO",
                   IsBlank("EMP.ESTADO"), InPayroll("EMP", period_));
  for (const Emp& employee : Select<Emp>(active)) {
    progress_.Step();
    RotateEmployeeShifts(employee);
  }
}

void ShiftClosing::RotateEmployeeShifts(const Emp& employee) {
  const Sql rotation(
      "SELECT * FROM PTU WHERE PTU.TIPO_PRO = ? AND PTU.EMPLEADO = ? AND ?"
      " ORDER BY PTU.CNS,PTU.ID",
      kRotation, employee.EMPLEADO, IsBlank("PTU.ESTADO"));
  // Read whole before any write: the totals need all the shifts, and a shift that leaves the
  // rotation changes the state this query filters on.
  std::vector<Ptu> shifts = Select<Ptu>(rotation).ToVector();
  Cycle cycle = CycleOf(shifts);
  CountPeriod(shifts, cycle);
  // Checked after counting, so the run that fills the last shift also restarts the cycle. An
  // employee with no shifts has 0 of 0, and restarting an empty list writes nothing.
  if (cycle.worked == cycle.length) RestartShiftCycle(shifts);
}

// The period goes to the first shift with room for it. One that ends and does not repeat leaves the
// rotation, and the next counts the period too.
void ShiftClosing::CountPeriod(std::span<Ptu> shifts, Cycle& cycle) {
  for (Ptu& shift : shifts) {
    // What would remain after this period. For a repeating shift with CANT_PRD 3, a count of 1
    // leaves 1 and becomes 2, a count of 2 leaves 0 and fills the shift, and a count of 3 gives
    // -1, so the period passes to the next one. A rotation one period long is not counted, as
    // filling it would restart it at once.
    const std::int64_t left = std::int64_t{shift.CANT_PRD} - shift.ACUM_PRD - 1;
    if (left <= 0 && SameWord(shift.IND_REPITE, "N")) {
      SaveShift(kJournal.EntryFor(shift), shift, OutOfRotation(shift));
    } else if (left > 0 || (left == 0 && cycle.length > 1)) {
      // The cycle cannot be complete while this shift has room, so the total matters just when it
      // fills. With shifts of 2 and 1 periods standing at 2 and 0, the second fills, the total
      // goes from 2 to 3 and the restart follows.
      if (left == 0) ++cycle.worked;
      return SaveShift(kJournal.EntryFor(shift), shift, WithCount(shift, shift.ACUM_PRD + 1));
    }
  }
}

void ShiftClosing::RestartShiftCycle(std::span<Ptu> shifts) {
  for (Ptu& shift : shifts) {
    // This also passes over shifts that have just left the rotation, whose count is zero already.
    if (shift.ACUM_PRD == 0) continue;
    Pcid entry = kJournal.EntryFor(shift);
    // Carried for information: kJournal has no pair for the contract, so the undo does not put it
    // back.
    entry.NROCONTRATO = shift.NROCONTRATO;
    SaveShift(std::move(entry), shift, WithCount(shift, 0));
  }
}

// `shift` follows the table, so that a second entry for it never holds values that were not stored.
void ShiftClosing::SaveShift(Pcid entry, Ptu& shift, const Ptu& updated) {
  const Status written = register_.Change(std::move(entry), shift, updated);
  LogFailedWrite(written, " CTURN PTU ");
  if (written.ok()) shift = updated;
}

bool ShiftClosing::RestoreShift(const Pcid& entry) {
  // The added condition limits the undo to shifts that are still of the rotating type.
  return kJournal.Undo(register_, entry, {.only = Sql(" AND PTU.TIPO_PRO = ?", kRotation)});
}

}  // namespace

void CTURN(Session& session) { ShiftClosing(session).Run(); }

}  // namespace kevo
