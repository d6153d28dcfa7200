/*
 * Makes one voucher of a run's accounting lines in a transaction of its own. PROC_CONTAB_MCN
 * checks the number of arguments, turns them into a session through SetContext and calls Run
 * between Begin and Commit. Run asks MayPost first, has the database sum the lines by key, groups
 * them with PasarMCH and then writes the voucher, the payables and the completion row. That row
 * comes last, so it is written only when the steps before it have succeeded.
 */
#include "accounting/financial/voucher_procedure.h"

#include "accounting/common/grouping.h"
#include "accounting/payroll/payroll_vouchers.h"
#include "accounting/payroll/run_keys.h"
#include "platform/support/period_texts.h"
#include "platform/support/variables.h"
#include "processes/common/process.h"

namespace kevo {
namespace {

// Positions in the argument list, in the order in which the caller must pass them. kArgumentCount
// stays last, since the size of the list is compared with it before anything is indexed.
enum Argument {
  kCompany,
  kPayrollType,
  kPayrollClass,
  kYear,
  kMonth,
  kPeriod,
  kAccountingYear,
  kAccountingMonth,
  kUser,
  kVoucherType,
  kRunKey,
  kReference,
  kIsDivision,
  kDivision,
  kArgumentCount
};
using Arguments = std::vector<std::string>;

void SetContext(Session& session, const Arguments& in) {
  Globals& glo = session.glo;
  glo.CIAUSR = in[kCompany];
  glo.TIPO_NOM = in[kPayrollType];
  glo.CLASE_NOM = in[kPayrollClass];
  glo.ANO = in[kYear];
  glo.MES = in[kMonth];
  glo.PRD = in[kPeriod];
  glo.USUARIO = in[kUser];
  session.cpc.ANO = in[kAccountingYear];
  session.cpc.MES = in[kAccountingMonth];
  session.cpc.FECHAINI = Date(ToInt(in[kAccountingYear]), ToInt(in[kAccountingMonth]), 1);
  // Day 0 of the following month stands for the last day of this one: 2024 and 2 give Date(2024,
  // 3, 0). December passes month 13, so Date has to accept both.
  session.cpc.FECHAFIN = Date(ToInt(in[kAccountingYear]), ToInt(in[kAccountingMonth]) + 1, 0);
  session.pci.PROCESO = kCompletionProcess;
}

BooksOptions BooksOf(Database& db, const Arguments& in) {
  // A division has a setting of its own: D1 reads CCNIF:LIBROD1, the company plain CCNIF:LIBRO.
  const std::string setting = Concat("CCNIF:LIBRO", in[kIsDivision] == "1" ? in[kDivision] : "");
  return {.company = in[kDivision], .book = LEERVSV(db, setting)};
}

// A step that fails is counted by the database, whose transaction then does not commit.
class VoucherProcedure : public Process {
 public:
  VoucherProcedure(Session& session, const Arguments& in) : Process(session), in_(in) {}

  void Run();

 private:
  bool MayPost();
  LedgerLines SumLines();
  Sql SumsByKey();
  bool WriteVoucher(const LedgerLines& QMCHH);
  void WriteCompletionRow();

  const Arguments& in_;
  Books books_{*this, BooksOf(db_, in_)};
  Vouchers vouchers_{*this, {kVoucherProcedure, kLinesTable, in_[kRunKey], in_[kRunKey]}};
};

void VoucherProcedure::Run() {
  if (!MayPost()) return;
  const GroupedLines grouped = PasarMCH(books_, SumLines(), Routing::kVouchersAndPayables);
  // SumLines skips a sum that it cannot read and carries on, so this test keeps an incomplete set
  // of lines from becoming a voucher.
  if (!clean()) return;
  if (grouped.QMCHH.empty()) return session_.Fail("No hay movimiento contable de ", in_[kRunKey]);
  if (WriteVoucher(grouped.QMCHH) && CreatePayrollPayables(books_, grouped.QFCT, in_[kRunKey])) {
    WriteCompletionRow();
  }
}

// A division need not have accounting periods of its own.
bool VoucherProcedure::MayPost() {
  // A reference to the session's own period: a stored row replaces the dates that SetContext
  // worked out, and without one those dates stay. The checks do not return early, so each one that
  // applies gives its reason before clean() decides.
  Cpc& period = session_.cpc;
  if (const Result<Cpc> stored = db_.Fetch<Cpc>(glo_.CIAUSR, period.ANO, period.MES))
    period = *stored;
  if (period.CERRADO == 1) session_.Fail("Periodo contable ", period.ANO, period.MES, " cerrado");
  if (const std::string undated = UndatedPeriod(period); !undated.empty()) session_.Fail(undated);
  if (*db_.Exists<Mcp>(VouchersOfRun(in_[kRunKey]))) {
    session_.Fail("Ya existen comprobantes de ", in_[kRunKey]);
  }
  return clean();
}

// The database does the adding, so only the first line of each key is ever read.
LedgerLines VoucherProcedure::SumLines() {
  LedgerLines MCPTXT(books_);
  for (const Wdum& sum : Select<Wdum>(SumsByKey())) {
    const Result<int> first = db_.CheckedWholeIn(*Mcn::table().row_number(), sum.C1);
    StopOnFailure(first.status(), Stops("{error} {detail}"));
    if (first.failed()) continue;
    Result<Mcn> line = db_.Fetch<Mcn>(*first);
    line->VALOR = Decimal::Parse(sum.C2).ToDouble();
    line->DESCRIPCION = in_[kRunKey];
    MCPTXT.AccumulateVoucherLine(*line);
  }
  return MCPTXT;
}

Sql VoucherProcedure::SumsByKey() {
  // With "S" zero and negative values enter the sums too; otherwise the last placeholder adds the
  // condition that leaves them out.
  const bool every_value = Text<4>(LEERVSV(db_, "CCNIF:GRBCERO")) == "S";
  return Sql(
      "SELECT MIN(MCN.CNSMCN),SUM(MCN.VALOR) FROM MCN"
      " WHERE ? AND MCN.DOCTO_REF = ? AND MCN.COMPROBANTE = ??"
      " GROUP BY COD_CONTABLE,IDTERCERO,CCOSTO,UBICACION,AREA,DPTO,GRUPO,SUBGRUPO,PRODUCTO,SECCION,"
      "SUCURSAL,PROYECTO,NIVEL,DIVISION,SUBDIVISION,TIPO,N_CHEQUE,DOCUMENTO ORDER BY 1",
      LinesOfPeriod(session_), in_[kReference], in_[kVoucherType],
      every_value ? Sql() : Sql(" AND MCN.VALOR > 0"));
}

bool VoucherProcedure::WriteVoucher(const LedgerLines& QMCHH) {
  const std::vector<const LedgerLine*> entries = QMCHH.InKeyOrder();
  // Run has ruled out an empty set, so there is a first entry. The header goes in before its lines
  // because they need its number and document, and is updated afterwards because the totals are
  // known only then.
  Mcp header = vouchers_.NewHeader(entries.front()->COMPROBANTE, entries.front()->FECHACTABLE);
  header.REFERENCIA1 = in_[kReference];
  if (!InsertPayrollVoucher(vouchers_, glo_, header).ok()) return false;

  VoucherTotals totals;
  for (const LedgerLine* entry : entries) {
    Mch line = PayrollVoucherLine(vouchers_, *entry, header.MCPCNS);
    line.DOCUMENTO = header.DOCUMENTO;
    if (vouchers_.Insert(line).failed()) return false;
    totals.Add(line);
  }
  Mcp totalled = header;
  totals.StoreIn(totalled);
  return db_.Update(header, totalled).ok();
}

// It keeps the run's key, which tells a reversal the accounting month that was posted to.
void VoucherProcedure::WriteCompletionRow() {
  Pcid completion = Tagged(kVoucherProcedure);
  completion.EMPLEADO = in_[kReference];
  completion.DETALLEMCP = in_[kRunKey];
  register_.AddPcidRow(completion).Unreported();
}

// Like any stored procedure, it sees nothing of its caller's session and has no screen or log.
Status PROC_CONTAB_MCN(Database& db, const Clock& clock, const Arguments& in) {
  if (in.size() != kArgumentCount) {
    return Status::Error(Concat(kVoucherProcedure, " espera ", int{kArgumentCount}, " argumentos"));
  }
  Screen no_screen;
  Session session(db, no_screen, clock, /*log_file=*/{});
  SetContext(session, in);
  if (Status begun = db.Begin(); begun.failed()) return begun;
  VoucherProcedure(session, in).Run();
  return db.Commit();
}

}  // namespace

void RegisterVoucherProcedure(Database& db, const Clock& clock) {
  db.driver().Register(kVoucherProcedure, [&db, &clock](const Arguments& arguments) {
    return PROC_CONTAB_MCN(db, clock, arguments);
  });
}

}  // namespace kevo
