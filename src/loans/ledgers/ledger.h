#pragma once

#include <string_view>

#include "processes/common/run_register.h"

namespace kevo {

// What one period or one settlement line moves on a loan.
struct LoanAmounts {
  Decimal debit = {};     // Capitalised.
  Decimal credit = {};    // Capital repaid.
  Decimal interest = {};  // Interest paid.
};

// Where the users of a ledger differ. Left as they are, nothing is journalled.
struct LedgerOptions {
  RunRegister* journal = nullptr;
  bool traces_search = false;       // PCD: traces the search for the loan's earlier rows.
  bool excess_is_interest = false;  // P96: credit beyond the row's principal counts as interest.
};

// A journal entry about `loan`.
Pcid LoanEntry(std::string_view tag, const Msp& loan);

// What the two ledgers share. Each keeps a row per loan and period, and posts to the period of the
// session's context. After a failed read nothing is posted, since the row would be wrong.
class Ledger {
 public:
  explicit Ledger(Procedure& procedure, const LedgerOptions& options = {})
      : procedure_(procedure), db_(procedure.db()), options_(options) {}

 protected:
  // A blank row with the key of the loan and period, each part cut to its column.
  template <typename Row>
  Row PeriodRow(const Msp& loan, const Emp& employee) const {
    const Globals& glo = procedure_.session().glo;
    Row row;
    row.TIPO_NOM = employee.TIPO_NOM;
    row.CLASE_NOM = employee.CLASE_NOM;
    row.EMPLEADO = loan.EMPLEADO;
    row.N_PRESTAMO = loan.N_PRESTAMO;
    row.ANO_PRO = glo.ANO;
    row.MES_PRO = glo.MES;
    row.PERIODO = glo.PRD;
    return row;
  }

  template <typename Row>
  Result<Row> FetchStored(const Row& key) {
    return db_.Fetch<Row>(key.TIPO_NOM, key.CLASE_NOM, key.EMPLEADO, key.N_PRESTAMO, key.ANO_PRO,
                          key.MES_PRO, key.PERIODO);
  }

  template <typename Row>
  Result<Row> FetchJournalled(const Pcid& entry) {
    return db_.Fetch<Row>(entry.TIPO_NOM, entry.CLASE_NOM, entry.EMPLEADO, entry.CNSDEMODULO,
                          entry.ANO, entry.MES, entry.PERIODO);
  }
  // Counts as missed the row of an entry of `changed` that FetchJournalled found not, unless the
  // run added it under `added`.
  void MissedRow(const Pcid& entry, std::string_view added);

  template <typename Row>
  Status Add(const Pcid& entry, Row& row) {
    return options_.journal ? options_.journal->Add(entry, row) : db_.Insert(row);
  }

  template <typename Row>
  Status Change(const Pcid& entry, const Row& before, const Row& after) {
    return options_.journal ? options_.journal->Change(entry, before, after)
                            : db_.Update(before, after);
  }

  Procedure& procedure_;
  Database& db_;
  const LedgerOptions options_;
};

}  // namespace kevo
