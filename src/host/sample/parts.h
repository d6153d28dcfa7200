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
// Social security, and the newcomers and retirements that the vacation closing sees to.
void AddStaffChanges(SampleCompany& company);

// These two come last: they derive their rules and payments from the concepts and movements so far.
inline constexpr std::string_view kSampleBankLedgerAccount = "111005";
void AddAccounting(SampleCompany& company);
void AddPayments(SampleCompany& company);

}  // namespace kevo
