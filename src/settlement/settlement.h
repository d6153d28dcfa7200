#pragma once

#include "accounting/common/books.h"
#include "platform/support/variables.h"
#include "processes/common/employees.h"
#include "processes/common/procedure.h"
#include "settlement/settings.h"

namespace kevo {

// What ties the vouchers and payables of one settlement to it. Blank unless it is to be accounted.
struct SettlementKeys {
  Text<8> TABLA;
  Text<40> CNSTABLA;
  Text<255> DETALLEFCT;
  Text<80> DETALLEMCP;
};

// A line of the settlement with its concept. `row` is already reduced by the line's adjustment, and
// one that was reduced is never written back.
struct SettlementLine {
  bool earning() const { return concept_row.TIPO == "1"; }
  bool adjusted() const { return row.IND_AJUSTE == "1"; }
  // Whether it gives the number of a loan, saving or aid.
  bool names_row() const { return !row.N_PRESTAMO.empty(); }
  Decimal amount() const { return Decimal(row.VALOR).Abs(); }

  Lqd row;
  Cpt concept_row;
};

// What the steps of one final settlement share. Once it is no longer clean(), because a step
// refused it or because anything failed, no further step runs and it is rolled back.
class Settlement : public Procedure {
 public:
  // Reads the settings, and what kind of settlement the session's is.
  explicit Settlement(Session& session);

  const Globals& glo() const { return glo_; }
  const Lqe& header() const { return session_.lqe; }
  const Emp& employee() const { return session_.emp; }
  const SettlementSettings& settings() const { return settings_; }
  Books& books() { return books_; }

  // The employee changes regime and does not leave.
  bool regime_change() const { return leaves_ == "N"; }
  bool integral_salary() const { return HasIntegralSalary(employee(), session_.vsy); }
  bool paid_through_payroll() const { return session_.fpf.TIPO_PAGO == "N"; }
  bool accounting_only() const { return settings_.accounting_only == "S"; }
  // Its accounting period is checked; but without the ledger module nothing is posted.
  bool to_be_accounted() const { return settings_.accounted == "S"; }
  bool posted() const { return to_be_accounted() && settings_.native_ledger != 0; }
  const Text<4>& leaves() const { return leaves_; }

  // The settlement's contract, or else the employee's.
  Text<20> contract() const {
    return header().NROCONTRATO.empty() ? employee().NROCONTRATO : header().NROCONTRATO;
  }

  // The value of the concept's variable `name`, clipped; empty when the concept has none.
  std::string VARCPTGEN(std::string_view concept_code, std::string_view name) {
    return concept_variables_.VARCPTGEN(concept_code, name);
  }

  // Logs why the settlement cannot be closed, unless that has been said, and counts a failure.
  template <typename... Pieces>
  void Refuse(const Pieces&... pieces) {
    if constexpr (sizeof...(Pieces) > 0) Log(pieces...);
    CountRefusal();
  }
  bool refused() const { return refused_; }

  // Every statement is reported in the one way, also those that the loan ledgers send.
  void CheckSqlResult(const Status& status, const Sql& sql) override;
  void CheckStatement(const Status& status, const Sql& sql,
                      const StopMessage& /*message*/) override {
    CheckSqlResult(status, sql);
  }

  SettlementKeys keys;

 private:
  void ReadKind();
  void CountRefusal();
  void ReportFailure(const Status& status, const Sql& sql);

  SettlementSettings settings_;
  ConceptVariables concept_variables_;
  Books books_;
  Text<4> leaves_;  // The concept variable Lqe:AplicaRet.
  bool refused_ = false;
};

}  // namespace kevo
