#pragma once

#include "tests/support/properties.h"

namespace kevo {

// A company with the employee E1, the amortization type T under one policy, and the loan class C,
// whose concepts are named after their components. It keeps ledgers.
class LoanCompany : public TestCompany {
 public:
  explicit LoanCompany(std::string_view policy = "PAANU") {
    AddEmployee("E1");
    AddType("T", policy);
    Add<Pmp>({{"GEN_AUX", "g"}});
    Add<Cmp>({{"CLASE_PRE", "C"},
              {"CPTO_K", "K"},
              {"CPTO_KC", "KC"},
              {"CPTO_I", "I"},
              {"CPTO_IM", "IM"},
              {"CPTO_S", "S"},
              {"CPTO_PAG", "P"}});
  }

  void AddType(std::string_view type, std::string_view policy) {
    Add<Mam>({{"TP_AMORTIZA", type}, {"DLL_ABO", policy}});
  }

  // The next three are about the loan L1 of E1, unless `more` says otherwise.
  void AddLoan(double amount, const Fields& more = {}) {
    Msp loan;
    loan.EMPLEADO = "E1";
    loan.N_PRESTAMO = "L1";
    loan.CLASE_PRE = "C";
    loan.TP_AMORTIZA = "T";
    loan.MONTO = loan.MONTO_T = amount;
    Add(more, loan);
  }

  void AddInstalment(std::string_view number, double amount, const Fields& more = {}) {
    Lib instalment;
    instalment.EMPLEADO = "E1";
    instalment.N_PRESTAMO = "L1";
    instalment.CUOTA_P = number;
    instalment.CONCEPTO = "K";
    instalment.FECHA = Date(2026, 12, 15);
    instalment.TP_CUOTA = "1";
    instalment.VALOR = amount;
    Add(more, instalment);
  }

  void Pay(std::string_view concept_code, double amount, Fields more = {}) {
    more.insert(more.begin(), {"N_PRESTAMO", "L1"});
    AddMovement("E1", concept_code, amount, more);
  }

  bool CloseLoans() { return Close({"CPRES"}); }
  void NextMonth() { OpenPeriod("01", session.cpr.F_FIN + 1, session.cpr.F_FIN + 31); }

  // Each instalment as "number paid/amount".
  std::vector<std::string> Plan() {
    std::vector<std::string> plan;
    for (const Lib& row : All<Lib>()) {
      plan.push_back(Concat(row.CUOTA_P, " ", row.ACUM_PAG, "/", row.VALOR));
    }
    return plan;
  }
};

}  // namespace kevo
