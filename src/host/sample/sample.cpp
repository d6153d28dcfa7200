/*
 * Runs the parts that write the sample company, in one fixed order inside one transaction. Moving
 * a part changes the amounts drawn after it.
 */
#include "host/sample/sample.h"

#include "host/sample/parts.h"

namespace kevo {

Status WriteSampleCompany(Database& db, int employees) {
  if (Status begun = db.Begin(); begun.failed()) return begun;
  SampleCompany company(db, employees);
  AddRegularPay(company);
  AddAccumulation(company);
  AddAdjustments(company);
  AddAbsences(company);
  AddAids(company);
  AddGarnishments(company);
  AddLoans(company);
  AddHoursStatistics(company);
  AddSeverance(company);
  AddContractHours(company);
  AddSavings(company);
  AddSickLeave(company);
  AddPendingItems(company);
  AddReplacements(company);
  AddShifts(company);
  AddVacations(company);
  // Its lines name concepts 1001, 2001, 1300 and 1301, which AddRegularPay and AddSeverance have
  // stored by now.
  AddSettlement(company);
  AddStaffChanges(company);
  AddAccounting(company);
  AddPayments(company);
  return db.Commit();
}

}  // namespace kevo
