/*
 * Turns the accounting lines of one pass into voucher lines, headers and payables. The lines are
 * grouped and validated before anything is written. The voucher lines then go in first, all marked
 * with one provisional stamp; the headers are built from what that stamp finds in the table, and
 * each takes over its lines once it exists. Payables follow, and last the optional rebuilding of
 * balances, whose failure does not undo the vouchers. The caller holds the transaction, so a false
 * result leaves the rollback to it.
 */
#include "accounting/standard/voucher_writing.h"

#include <algorithm>
#include <set>

#include "accounting/common/grouping.h"
#include "accounting/common/validation.h"
#include "accounting/payroll/payroll_vouchers.h"
#include "accounting/payroll/run_keys.h"
#include "processes/common/stored_call.h"

namespace kevo {
namespace {

class VoucherWriting {
 public:
  VoucherWriting(AccountingRun& run, const StandardSettings& settings, const VoucherPass& pass)
      : run_(run), session_(run.session()), settings_(settings), pass_(pass) {}

  bool WriteVouchers(const GroupedLines& grouped);
  void RebuildBalances();

 private:
  bool WriteVoucherLines(const LedgerLines& QMCHH);
  bool CreateVoucherHeaders();
  bool CreateVoucher(std::string_view voucher_type, std::string_view reference);
  std::set<AccountingMonth> TotalLines(const Sql& its_lines, Mcp& header);
  bool AccountingPeriodIsOpen(std::string_view company, const AccountingMonth& month);
  bool CreateVoucherHeader(Mcp& header);

  AccountingRun& run_;
  Session& session_;
  const StandardSettings& settings_;
  // Kept by reference, as are the settings: both must outlive this object.
  const VoucherPass& pass_;
  // Built from the session, the pass and the settings, so it must stay declared after them.
  Vouchers vouchers_{run_, StandardKeys(session_, pass_.voucher_type, settings_.by_date)};
  std::string MCHMCPCNS_;  // What the lines point to until they have a header.
};

bool VoucherWriting::WriteVouchers(const GroupedLines& grouped) {
  // The order is fixed: headers are made by reading back the inserted lines. With no grouped lines
  // there are no headers, but the payables are still processed.
  return WriteVoucherLines(grouped.QMCHH) && CreateVoucherHeaders() &&
         CreatePayrollPayables(run_.books(), grouped.QFCT,
                               Concat(session_.glo.CIAUSR, PeriodPart(session_)));
}

bool VoucherWriting::WriteVoucherLines(const LedgerLines& QMCHH) {
  if (QMCHH.empty()) run_.Trace("NO CREO REGISTROS DE MCH EN LA COLA REVISE ", 0);
  // One stamp for the whole pass. It tells this pass's lines from those of an earlier pass with
  // the same keys until LinkLines gives them their header.
  MCHMCPCNS_ = session_.stamps.Next(DateAndTime);
  for (const LedgerLine* entry : QMCHH.InKeyOrder()) {
    Mch line = PayrollVoucherLine(vouchers_, *entry, MCHMCPCNS_);
    if (vouchers_.Insert(line).failed()) return false;
  }
  return true;
}

// Two passes of one voucher type have the same keys, so only the lines without a header count.
bool VoucherWriting::CreateVoucherHeaders() {
  const Sql distinct(
      "SELECT DISTINCT MCH.COMPROBANTE,MCH.REFERENCIA1 FROM MCH WHERE ? AND MCH.MCPCNS = ?",
      vouchers_.OfRun(), MCHMCPCNS_);
  // The pairs are collected before any voucher is created, so the query is not being read while
  // its rows change. The set also fixes the order: by voucher type, then by reference.
  std::set<std::pair<Text<20>, Text<20>>> QMCH;
  for (const Wdum& row :
       run_.Select<Wdum>(distinct, CopiesAndStops("{code} WDUM MCH {detail} {statement}"))) {
    QMCH.emplace(row.C1, row.C2);
  }
  for (const auto& [voucher_type, reference] : QMCH) {
    if (!CreateVoucher(voucher_type, reference)) return false;
  }
  // CreateVoucher does not test the outcome of linking the lines; this last check stands for all
  // of them.
  return run_.clean();
}

bool VoucherWriting::CreateVoucher(std::string_view voucher_type, std::string_view reference) {
  const Sql of_type = vouchers_.OfType(voucher_type);
  const Sql first_line("SELECT TOP 1 * FROM MCH WHERE ? ORDER BY MCH.NroAsiento", of_type);
  const Result<Mch> first =
      run_.Select<Mch>(first_line, CopiesAndStops("{code} MCH{detail} {statement}")).First();
  Mcp header = vouchers_.NewHeader(voucher_type, first->FECHACTABLE);
  header.REFERENCIA1 = reference;
  header.OBSERVACION = pass_.long_text;

  const Sql its_lines = of_type + Sql(" AND MCH.REFERENCIA1 = ?", reference);
  const std::set<AccountingMonth> months = TotalLines(its_lines, header);
  const auto is_open = [&](const AccountingMonth& month) {
    return AccountingPeriodIsOpen(header.COMPANIA, month);
  };
  // Everything that can refuse the voucher is tested before its header is inserted. `all_of` stops
  // at the first month that is not open, so only that one is reported.
  if (!run_.clean() || !std::ranges::all_of(months, is_open) || !CreateVoucherHeader(header))
    return false;
  run_.Execute(Vouchers::LinkLines(its_lines, header),
               CopiesAndStops("{code} ACTUALIZA MCH {detail} {statement}"));
  return true;
}

// The header is posted in the month of its last line. Posted by date, a line may be in a month of
// its own, and the months posted to are returned with the header's.
std::set<AccountingMonth> VoucherWriting::TotalLines(const Sql& its_lines, Mcp& header) {
  VoucherTotals totals;
  std::set<AccountingMonth> months;
  for (const Mch& line :
       run_.Select<Mch>(Vouchers::SelectLines(its_lines),
                        CopiesAndStops("{statement} {code} ACTUALIZA MCH {detail}"))) {
    totals.Add(line);
    months.emplace(line.ANO, line.MES);
    // Overwritten by each line, so the last one wins. Lines in 2024/5 and then 2024/6 give a
    // header in 2024/6 and the months {2024/5, 2024/6}, both of which must be open.
    header.ANO = line.ANO;
    header.MES = line.MES;
  }
  totals.StoreIn(header);
  // Changes nothing when there were lines; without them it keeps the set from being empty, so that
  // the header's own month is still checked.
  months.emplace(header.ANO, header.MES);
  return months;
}

bool VoucherWriting::AccountingPeriodIsOpen(std::string_view company,
                                            const AccountingMonth& month) {
  const auto& [year, number] = month;
  const Result<Cpc> period = run_.db().Fetch<Cpc>(company, year, number);
  // A month without a row counts as not open. This is only logged, while a closed month is also
  // shown to the user.
  if (const Status& status = period.status(); !status.ok()) {
    run_.Log("Periodo contable No encontrado ", year, number, " COMPANIA ", company, " ERROR ",
             status.text(), " - ", status.table(), " - ", status.code());
    return false;
  }
  if (period->CERRADO != 1) return true;
  const std::string text = Concat("Periodo contable ", year, number, " cerrado ");
  session_.Inform(text, "Revise");
  run_.Log(text, "- Revise");
  return false;
}

bool VoucherWriting::CreateVoucherHeader(Mcp& header) {
  if (!InsertPayrollVoucher(vouchers_, session_.glo, header).ok()) return false;
  // Only after the insert has succeeded, so that the queue for the bank names no voucher that was
  // never written.
  if (pass_.pays_transfers) session_.glo.QTX.emplace_back(header.MCPCNS);
  const VoucherNotice notice = run_.NoticeOf(header);
  notice.Announce(session_);
  run_.report().AddAndLog(notice);
  return true;
}

void VoucherWriting::RebuildBalances() {
  if (settings_.StoreSAC.empty()) return;
  // The name becomes part of the statement's text and cannot be bound as a parameter like the
  // arguments, so it must be a valid identifier.
  const std::optional<Identifier> name = Identifier::From(settings_.StoreSAC);
  if (!name) return run_.Log("Error ", settings_.StoreSAC, " por nombre no válido");
  const Sql arguments("?,?,?", session_.glo.CIAUSR, session_.cpc.ANO, session_.cpc.MES);
  const Sql call = StoredCall(settings_.Motor, *name).With(arguments);
  run_.Trace("STORE Reconstruccion de Saldos ", call);
  const Status rebuilt = run_.db().ExecuteOptional(call);
  // Logged and no more: the vouchers stand even if their balances were not rebuilt.
  if (rebuilt.failed()) run_.Log("Error ", name->str(), " por ", rebuilt.detail(), " ", call);
}

}  // namespace

bool PostVouchers(AccountingRun& run, const StandardSettings& settings, const VoucherPass& pass,
                  const LedgerLines& MCPTXT) {
  const GroupedLines grouped = PasarMCH(run.books(), MCPTXT);
  if (!ValidarQMCH(run.books(), grouped.QMCHH,
                   {.report = &run.report(), .accepts_empty = true, .numbers_items = true})) {
    run.Log(pass.when_invalid, Clip(run.session().glo.FILTRADO));
    return false;
  }
  VoucherWriting writing(run, settings, pass);
  // A run that is no longer clean writes nothing, even when its lines are valid.
  if (!run.clean() || !writing.WriteVouchers(grouped)) return false;
  writing.RebuildBalances();
  return true;
}

}  // namespace kevo
