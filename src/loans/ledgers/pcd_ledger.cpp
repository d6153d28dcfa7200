/*
 * Posts the movements of a loan to its row of the period, and on request chains the opening
 * balances of its rows. A new row is posted without an opening balance, and neither posting nor
 * reversal touches the other rows, so the balances agree only once they are recomputed afterwards.
 * Posting and reversal share one column map, so what a change saves is what its reversal gives
 * back.
 */
#include "loans/ledgers/pcd_ledger.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// Beside what LoanEntry says of the loan, whose contract gives way to the row's.
const JournalMap<Pcd> kChange{
    PcdLedger::kChanged,
    Notes(&Pcd::NROCONTRATO, &Pcid::NROCONTRATO),
    Saves(&Pcd::VLR_DBT, &Pcid::VLR_DBT),
    Saves(&Pcd::VLR_CRD, &Pcid::VLR_CRD),
    Saves(&Pcd::VLR_INT, &Pcid::VLR_INT),
};

Sql RowsOf(const Msp& loan) {
  return Sql(
      " SELECT * FROM PCD WHERE PCD.EMPLEADO = ? AND PCD.CLASE_PRE = ? AND PCD.N_PRESTAMO = ?",
      loan.EMPLEADO, loan.CLASE_PRE, loan.N_PRESTAMO);
}

Pcd Plus(Pcd row, const LoanAmounts& amounts) {
  AddTo(row.VLR_DBT, amounts.debit);
  AddTo(row.VLR_CRD, amounts.credit);
  AddTo(row.VLR_INT, amounts.interest);
  return row;
}

// Interest has no part in the balance: opening with 900, lending 50 and being repaid 100 closes
// with 850, whatever interest was paid.
Decimal ClosingBalance(const Pcd& row) { return Decimal(row.SLD_INI) + row.VLR_DBT - row.VLR_CRD; }

}  // namespace

void PcdLedger::PostLedgerMovement(const Msp& loan, const Emp& employee,
                                   const LoanAmounts& amounts) {
  // Asked before the row is written, since from then on the loan has a row and its principal would
  // come out as zero.
  const std::optional<Decimal> principal = PrincipalToPost(loan);
  Pcd row = PeriodRow<Pcd>(loan, employee);
  const Result<Pcd> stored = FetchStored(row);
  if (!principal || stored.failed()) return;
  if (stored) return ChangeRow(loan, *stored, Plus(*stored, amounts));
  row.CLASE_PRE = loan.CLASE_PRE;
  row.REL_SINDICAL = employee.REL_SINDICAL;
  // Set before the amounts are added, so that capitalised debit comes on top: a principal of 1000
  // and a debit of 50 give 1050.
  row.VLR_DBT = principal->ToDouble();
  AddRow(loan, Plus(row, amounts));
}

std::optional<Decimal> PcdLedger::PrincipalToPost(const Msp& loan) {
  const Sql rows = RowsOf(loan);
  const Result<bool> posted = db_.Exists<Pcd>(rows);
  if (options_.traces_search) procedure_.Trace(" FILTRO COUNT PCD ", rows);
  procedure_.CheckStatement(posted.status(), rows, kShowsStatement);
  // No value means that the search failed, while zero means that the loan already has a row.
  // Taking a failure for a loan without rows would debit the principal again.
  if (posted.failed()) return std::nullopt;
  const Decimal principal = *posted ? 0 : loan.MONTO;
  if (options_.traces_search) procedure_.Trace(" pcddebito$ ", principal, " WDUM:C1 ");
  return principal;
}

void PcdLedger::AddRow(const Msp& loan, Pcd row) {
  Add(LoanEntry(kAdded, loan), row).Unreported();
  TraceRow(" CREANDO PCD", row);
}

void PcdLedger::ChangeRow(const Msp& loan, const Pcd& before, const Pcd& after) {
  // Made from the row as it was, so that the entry holds the amounts to go back to.
  const Pcid entry = kChange.EntryFor(before, LoanEntry(kChanged, loan));
  if (const Status written = Change(entry, before, after); written.failed()) {
    procedure_.CheckStatement(written, RowsOf(loan), Stops("ERROR MODIFICAR PCD {error}"));
  }
  TraceRow(" PUT PCD", after);
}

void PcdLedger::RecomputeLedgerBalances(const Msp& loan) {
  const Sql in_order =
      RowsOf(loan) +
      Sql(" ORDER BY PCD.TIPO_NOM,PCD.CLASE_NOM,PCD.ANO_PRO,PCD.MES_PRO,PCD.PERIODO");

  Pcd last;
  std::optional<Decimal> closing;
  for (const Pcd& row : procedure_.Select<Pcd>(in_order, Stops("{error} {detail}"))) {
    last = row;
    // The first row has none before it and keeps its opening balance. A row that already agrees is
    // not written.
    if (closing && *closing != row.SLD_INI) {
      last.SLD_INI = closing->ToDouble();
      db_.Update(row, last).Unreported();
    }
    // Taken from the corrected copy, so that one correction carries on down the rows. If the first
    // closes with 900, a second that opened with 0 and was repaid 100 now closes with 800, and the
    // third opens with that.
    closing = ClosingBalance(last);
  }
  procedure_.Trace(" NUEVO SALDO PCD Pcd:Sld_ini ", last.SLD_INI, " saldoFin$ ",
                   ClosingBalance(last), " Pcd:Vlr_dbt ", last.VLR_DBT, " Pcd:Vlr_crd ",
                   last.VLR_CRD);
}

// An added row that is gone already went in a reversal now run again, which may have taken it after
// giving back its later changes.
bool PcdLedger::ReverseLedgerRow(const Pcid& entry) {
  if (!HasTag(entry, kAdded) && !HasTag(entry, kChanged)) return false;
  const Result<Pcd> row = FetchJournalled<Pcd>(entry);
  if (row.failed()) return true;
  if (!row) {
    procedure_.Log("ERROR REVERSANDO PCD ", entry.CNSDEMODULO, " ANO MES PERIODO ", entry.ANO,
                   entry.MES, entry.PERIODO);
    // Both kinds of entry are logged above, but only a missing changed row may count as missed.
    if (HasTag(entry, kChanged)) MissedRow(entry, kAdded);
    return true;
  }
  if (HasTag(entry, kAdded)) {
    db_.Delete(*row).Unreported();
  } else {
    options_.journal->Restore(entry, *row, kChange.Restored(*row, entry)).Unreported();
  }
  return true;
}

void PcdLedger::TraceRow(std::string_view action, const Pcd& row) {
  procedure_.Trace(action, " MSP:EMPLEADO ", row.EMPLEADO, " MSP:N_PRESTAMO ", row.N_PRESTAMO,
                   " PERIODO ", row.ANO_PRO, row.MES_PRO, row.PERIODO, " PCD:Vlr_Dbt ", row.VLR_DBT,
                   " PCD:Vlr_Crd ", row.VLR_CRD, " PCD:Vlr_Int ", row.VLR_INT);
}

}  // namespace kevo
