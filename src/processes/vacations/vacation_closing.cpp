/*
 * Runs the vacation closing of a period, or its reversal, from the entry point CESTA. Run loads
 * the calendar and parameters, and Close then books extralegal payments, gathers vacation rows in
 * `selection_` and passes them to VacationBooking. Payroll kind "P" selects rows directly, while
 * the other kinds go through each employee's settlements and first liquidation.
 */
#include "processes/vacations/vacation_closing.h"

#include <set>

#include "processes/common/employees.h"
#include "processes/vacations/vacation_booking.h"
#include "processes/vacations/vacation_reversal.h"
#include "processes/vacations/vacation_selection.h"

namespace kevo {
namespace {

class VacationClosing : public VacationProcess {
 public:
  using VacationProcess::VacationProcess;

  void Run();

 private:
  void Close(PeriodSettlements& settlements);
  void ReviewEmployees(PeriodSettlements& settlements);
  std::set<Text<20>> CollectEmployees();
  void ReviewEmployee(const Emp& employee, PeriodSettlements& settlements);

  // Declared before `first_liquidation_`, whose initializer takes a reference to it.
  ExtralegalVacations extralegal_{*this};
  FirstLiquidation first_liquidation_{*this, extralegal_};
  VacationSelection selection_{*this};
};

void VacationClosing::Run() {
  if (db_.CountRows(Emp::table()) == 0) return Log("Cesta - NO HAY EMPLEADOS DISPONIBLES");
  if (!FetchCalendar("Cesta")) return;
  // Stored in the session because later steps read it there, such as CLASE_DNH when non-working
  // days are counted.
  if (const Result<Vsy> system = Parameters<Vsy>()) session_.vsy = *system;
  const Pss social_security = *Parameters<Pss>();
  PeriodSettlements settlements(*this, social_security, *Parameters<Pce>());
  Trace(" INICIA PROCESO CESTA Glo:TipNmn ", glo_.TIPNMN, " PCI:REVERSAR ", session_.pci.REVERSAR);
  if (reversing()) return ReverseVacationClosing(*this, first_liquidation_, settlements);
  Close(settlements);
}

void VacationClosing::Close(PeriodSettlements& settlements) {
  extralegal_.GRAB_VAC_EXT();
  if (glo_.TIPNMN == "P") {
    selection_.POR_VAC();
  } else {
    ReviewEmployees(settlements);
  }
  // Booking waits until the selection is complete, as it works from the finished list of row
  // numbers.
  VacationBooking(*this, extralegal_).ACTULIZARVAC(selection_.chosen());
  if (SameWord(settings().ManjCambioReg, "S")) settlements.CloseRegimeChangeLiquidations();
  register_.WriteRunMarker();
}

void VacationClosing::ReviewEmployees(PeriodSettlements& settlements) {
  for (const Text<20>& code : CollectEmployees()) {
    // The employee is fetched again by code, so the review sees the current row and the list is
    // not being read while employees change.
    if (const Result<Emp> employee = db_.Fetch<Emp>(code)) {
      ReviewEmployee(*employee, settlements);
    } else {
      Log("Empleado no existe ", code);
    }
  }
}

std::set<Text<20>> VacationClosing::CollectEmployees() {
  progress_.Start(db_.CountRows(Emp::table()));
  // No AND stands between the two placeholders, so a condition from OnlyThosePaid must bring its
  // own.
  const Sql of_payroll("SELECT * FROM EMP WHERE ?? ORDER BY EMP.EMPLEADO",
                       InPayroll("EMP", period_), OnlyThosePaid());
  const Selection<Emp> employees = db_.Select<Emp>(of_payroll);
  if (const Status& status = employees.status(); status.failed()) {
    Log(" error ", status.text(), " ", status.detail(), " ", of_payroll);
  }
  std::set<Text<20>> codes;
  for (const Emp& employee : employees) {
    progress_.Yield();
    progress_.StepEmployee(employee);
    codes.insert(employee.EMPLEADO);
  }
  return codes;
}

void VacationClosing::ReviewEmployee(const Emp& employee, PeriodSettlements& settlements) {
  Trace(" 1-. EMPLEADO ", employee.EMPLEADO, " EMP:Ind_P_Liq ", employee.Ind_P_Liq,
        " EMP:F_ANTIGUEDAD ", employee.F_ANTIGUEDAD, " CPR:F_FIN ", session_.cpr.F_FIN,
        " Glo:TipNmn ", glo_.TIPNMN, " CESTA:MoveIndPliq ", settings().MoveIndPliq,
        " CESTA:ValidarPL ", settings().ValidarPL);
  settlements.ACTUALIECELQE(employee);
  // An employee not paid before gets the first liquidation instead of a vacation review;
  // settlements are handled above in either case.
  if (!PaidBefore(employee)) return first_liquidation_.Consider(employee);
  if (glo_.TIPNMN != "V") selection_.ReviewEmployeeVacations(employee);
}

}  // namespace

void CESTA(Session& session) {
  session.zul.PROCESO = "Cesta";
  VacationClosing(session).Run();
}

}  // namespace kevo
