#pragma once

#include "tests/support/test_company.h"

namespace kevo {

// The variables that choose each way of paying the net, and the one that asks for accounting.
inline const Variables kByTransfer = {{"Fisp:NativaMCH", "1"}};
inline const Variables kByCheque = {
    {"Fisp:NativaMCH", "1"}, {"SYS:MENU", "1"}, {"Daca:TpNativa", "G"}};
inline const Variables kByPayable = {
    {"Fisp:NativaMCH", "1"}, {"SYS:MENU", "1"}, {"Daca:TpNativa", "F"}};
inline const Variables kAccounted = {{"Fisp:NativaMCH", "1"}, {"DACA:CONTABILIZA", "S"}};

Variables operator+(Variables some, const Variables& more);

// A company under the web host whose employee E1 of cost centre CC1 leaves on 10 December, with
// settlement 1 ready to close by any kind of document but still without lines.
//
// Concepts 1xxx are earnings, debited to account 5100; 2xxx are deductions, credited to 2300. The
// other side of each is 2500, the net. Only 5100 carries an index, the cost centre.
class Leaver : public TestCompany {
 public:
  explicit Leaver(const Variables& variables = {});

  // Also adds the concept with its two rules, if it is new.
  Lqd AddLine(std::string_view concept_code, double value, const Fields& more = {});
  Ccu AddRule(std::string_view concept_code, std::string_view account, std::string_view side,
              const Fields& more = {});
  // Of class "C" and repaid under concept 2500, with `instalments` of 100 each.
  Msp AddLoan(std::string_view number, int instalments, const Fields& more = {});
  // Severance, its interest, vacation pay, a loan L1, an aid, a saving and a deduction that is owed
  // to a third party, for a net of 1434.50; and an absence, an agreement and an affiliation.
  void AddEverything();

  // Runs a statement that a table of cases gives, if it gives one.
  void Prepare(std::string_view statement);

  bool Settle();

 private:
  void AddParameters();
  void AddBooks();
  void AddBank();
};

}  // namespace kevo
