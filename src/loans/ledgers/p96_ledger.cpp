/*
 * Keeps the balances of principal and interest of a loan, one row per period. Posting takes the
 * period's row, or derives a new one from the latest earlier row, adds the amounts and writes it
 * through the base class, which journals it if it was given a journal. Reversal goes by the tag of
 * the entry: an added row is deleted and a changed one gets back what the entry saved. The same
 * column map fills the entry and reads it back.
 */
#include "loans/ledgers/p96_ledger.h"

#include <optional>
#include <utility>

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// The amounts of a row, each kept to two places.
constexpr double P96::*kAmounts[] = {&P96::SLDINIPRE, &P96::SLDINIINT, &P96::VLR_DBT,
                                     &P96::VLR_CRD,   &P96::VLR_INT,   &P96::CRG_INT};

// Beside what LoanEntry says of the loan.
const JournalMap<P96> kChange{
    P96Ledger::kChanged,
    Saves(&P96::SLDINIPRE, &Pcid::ACUM_SEG),
    Saves(&P96::SLDINIINT, &Pcid::ACUM_IM),
    Saves(&P96::VLR_DBT, &Pcid::VLR_DBT),
    Saves(&P96::VLR_CRD, &Pcid::VLR_CRD),
    Saves(&P96::VLR_INT, &Pcid::VLR_INT),
    Saves(&P96::CRG_INT, &Pcid::ACUM_IC),
    Saves(&P96::REL_SINDICAL, &Pcid::REL_SINDICAL),
    Saves(&P96::CLASE_PRE, &Pcid::CLASEMODULO),
};

// Padding gives each part a fixed width, so comparing the joined texts compares the year first,
// then the month, then the period.
std::string PeriodOf(const P96& row) {
  return row.ANO_PRO.padded() + row.MES_PRO.padded() + row.PERIODO.padded();
}

// The principal goes in as a debit and not as the opening balance, so that Following counts it
// once.
P96 AsFirstRow(P96 row, const Msp& loan) {
  row.VLR_DBT = loan.MONTO;
  row.SLDINIINT = loan.ACUM_SEG;
  return row;
}

// A first row that opens with 0, is debited 1000 and credited 100 makes the next one open with
// 900. Interest of 50 with 10 charged and 20 paid opens the next with 40.
P96 Following(P96 row, const P96& earlier) {
  row.SLDINIPRE = (Decimal(earlier.SLDINIPRE) + earlier.VLR_DBT - earlier.VLR_CRD).ToDouble();
  row.SLDINIINT = (Decimal(earlier.SLDINIINT) + earlier.CRG_INT - earlier.VLR_INT).ToDouble();
  return row;
}

// A loan's first row opens with nothing, and is debited the principal instead.
LoanAmounts WithExcessAsInterest(const LoanAmounts& amounts, const P96& row) {
  // With a principal of 100, a credit of 130 and interest of 5 become a credit of 100 and interest
  // of 35, so the total stays 135. The debit is dropped, and Plus does not read it.
  const Decimal principal = Decimal(row.SLDINIPRE) + row.VLR_DBT;
  if (amounts.credit <= principal) return amounts;
  return {.credit = principal, .interest = amounts.interest + amounts.credit - principal};
}

P96 Plus(P96 row, const LoanAmounts& amounts) {
  AddTo(row.VLR_CRD, amounts.credit);
  AddTo(row.VLR_INT, amounts.interest);
  // All six amounts are rounded, and not just the two added to, since the opening balances may
  // have just been derived.
  for (double P96::*amount : kAmounts) row.*amount = Decimal(row.*amount).Round(2).ToDouble();
  return row;
}

}  // namespace

void P96Ledger::PostPeriodBalance(const Msp& loan, const Emp& employee,
                                  const LoanAmounts& amounts) {
  const P96 key = PeriodRow<P96>(loan, employee);
  const Result<P96> stored = FetchStored(key);
  // Only a read that worked and found nothing leads to a derived row. A failed one is passed on as
  // it is and ends the posting, as a failed derivation does.
  const Result<P96> opened = stored || stored.failed() ? stored : DeriveOpeningBalances(loan, key);
  if (!opened) return;

  P96 row =
      Plus(*opened, options_.excess_is_interest ? WithExcessAsInterest(amounts, *opened) : amounts);
  row.REL_SINDICAL = employee.REL_SINDICAL;
  row.CLASE_PRE = loan.CLASE_PRE;
  // The entry is filled from the stored row and not from the new one, because reversal needs the
  // amounts from before.
  stored ? Change(kChange.EntryFor(*stored, LoanEntry(kChanged, loan)), *stored, row).Unreported()
         : Add(LoanEntry(kAdded, loan), row).Unreported();
  procedure_.Trace(stored ? " MODIFICANDO" : " ADICIONANDO", " P96 P96:SldIniPre ", row.SLDINIPRE,
                   " P96:Vlr_Dbt ", row.VLR_DBT, " P96:Vlr_Crd ", row.VLR_CRD, " P96:Vlr_Int ",
                   row.VLR_INT, " P96:Crg_Int ", row.CRG_INT, " P96:SldIniInt ", row.SLDINIINT);
}

Result<P96> P96Ledger::DeriveOpeningBalances(const Msp& loan, P96 row) {
  const Selection<P96> rows = SelectRowsOfLoan(row);
  if (rows.failed()) return rows.status();
  std::optional<P96> latest;
  for (const P96& earlier : rows) {
    // Relies on the order of the selection: the last row kept before the break is the nearest
    // earlier one. Rows of later periods may exist and play no part.
    if (PeriodOf(earlier) >= PeriodOf(row)) break;
    latest = earlier;
  }
  return latest ? Following(std::move(row), *latest) : AsFirstRow(std::move(row), loan);
}

// By the codes as the table holds them, which may be shorter than the loan's own.
Selection<P96> P96Ledger::SelectRowsOfLoan(const P96& key) {
  const Sql sql(
      " SELECT * FROM P96 WHERE TIPO_NOM = ? AND CLASE_NOM = ? AND EMPLEADO = ? AND N_PRESTAMO = ?"
      " ORDER BY P96.Tipo_Nom,P96.Clase_Nom,P96.Empleado,P96.N_Prestamo,P96.Ano_Pro,P96.Mes_Pro,"
      "P96.Periodo ",
      key.TIPO_NOM, key.CLASE_NOM, key.EMPLEADO, key.N_PRESTAMO);
  return procedure_.Select<P96>(sql, Stops("{detail}"));
}

// An added row that is gone already went in a reversal now run again, which may have taken it after
// giving back its later changes.
bool P96Ledger::ReverseBalanceRow(const Pcid& entry) {
  if (!HasTag(entry, kAdded) && !HasTag(entry, kChanged)) return false;
  const Result<P96> row = FetchJournalled<P96>(entry);
  if (row.failed()) return true;
  if (!row) {
    if (HasTag(entry, kChanged)) MissedRow(entry, kAdded);
  } else if (HasTag(entry, kAdded)) {
    db_.Delete(*row).Unreported();
  } else {
    options_.journal->Restore(entry, *row, kChange.Restored(*row, entry)).Unreported();
  }
  return true;
}

}  // namespace kevo
