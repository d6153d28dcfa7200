#include "closing/dispatch.h"

#include "accounting/financial/financial_accounting.h"
#include "accounting/standard/standard_accounting.h"
#include "loans/loan_closing.h"
#include "processes/absences/absence_closing.h"
#include "processes/accumulation/accumulation_closing.h"
#include "processes/adjustments/adjustment_closing.h"
#include "processes/aids/aid_closing.h"
#include "processes/contract_hours/contract_hours_closing.h"
#include "processes/garnishments/garnishment_closing.h"
#include "processes/hours_statistics/hours_statistics_closing.h"
#include "processes/pending_items/pending_items_closing.h"
#include "processes/replacements/replacement_closing.h"
#include "processes/savings/savings_closing.h"
#include "processes/severance/severance_closing.h"
#include "processes/shifts/shift_closing.h"
#include "processes/sick_leave/sick_leave_closing.h"
#include "processes/vacations/vacation_closing.h"

namespace kevo {
namespace {

struct ClosingProcess {
  std::string_view name;
  void (*run)(Session&);
};

constexpr ClosingProcess kProcesses[] = {
    {"CACUM", CACUM},  // Accumulation.
    {"CAJUS", CAJUS},  // Adjustments.
    {"CAUSE", CAUSE},  // Absences.
    {"CAUXI", CAUXI},  // Aids.
    {"CCESA", CCESA},  // Severance.
    {"CCNIF", CCNIF},  // Accounting for financial reporting.
    {"CCNOM", CCNOM},  // Standard accounting.
    {"CECNC", CECNC},  // Contracts paid by hours.
    {"CEMBA", CEMBA},  // Garnishments.
    {"CESTA", CESTA},  // Vacations, first liquidations and retirements.
    {"CHHE", CHHE},    // Hours statistics.
    {"CHORR", CHORR},  // Savings.
    {"CINCA", CINCA},  // Sick leave.
    {"CPEND", CPEND},  // Pending items.
    {"CPRES", CPRES},  // Loans.
    {"CREMP", CREMP},  // Replacements.
    {"CTURN", CTURN},  // Shift rotations.
};

}  // namespace

void DispatchClosingProcess(Session& session) {
  for (const ClosingProcess& process : kProcesses) {
    if (SameWord(process.name, session.pci.PROCESO)) return process.run(session);
  }
  session.Log(" PROCESO DE CIERRE PCI:PROCESO ", session.pci.PROCESO, " NO EXISTE, NO SE EJECUTO");
}

}  // namespace kevo
