#pragma once

// The parts of the sample company's business, in the order in which they are added.

#include "host/sample/sample_company.h"

namespace kevo {

// The earnings and deductions that every employee has: concepts 1001 to 1010 and 2001 to 2007.
void AddRegularPay(SampleCompany& company);
void AddAccumulation(SampleCompany& company);
void AddAdjustments(SampleCompany& company);
void AddAbsences(SampleCompany& company);
void AddAids(SampleCompany& company);
void AddGarnishments(SampleCompany& company);
void AddLoans(SampleCompany& company);
void AddHoursStatistics(SampleCompany& company);
void AddSeverance(SampleCompany& company);
void AddContractHours(SampleCompany& company);
void AddSavings(SampleCompany& company);
void AddSickLeave(SampleCompany& company);
void AddPendingItems(SampleCompany& company);
void AddReplacements(SampleCompany& company);
void AddShifts(SampleCompany& company);
void AddVacations(SampleCompany& company);
// Settlement 1, which accumulates in the next period and is ready to close at any time.
void AddSettlement(SampleCompany& company);
// Social security, and the newcomers and retirements that the vacation closing sees to.
void AddStaffChanges(SampleCompany& company);

// Someone else in the same post as `employee`; `letter` begins the code and `series` the numbers.
Emp Colleague(Emp employee, std::string_view letter, int series);
// Adds `employee` as retired in `period`, with a settlement that has no lines yet.
Lqe Retire(SampleCompany& company, Emp employee, const Cpr& period);

// These two come last: they derive their rules and payments from the concepts and movements so far.
inline constexpr std::string_view kSampleBankLedgerAccount = "111005";
inline constexpr std::string_view kSampleSalariesPayable = "250501";
inline constexpr std::string_view kSampleSettlementVouchers = "25";
void AddAccounting(SampleCompany& company);
void AddPayments(SampleCompany& company);

}  // namespace kevo
