/*
 * Writes the accounting lines of one pass to MCN, and separately adds them to the debit and credit
 * totals and to the sums by key. The caller chooses which written lines are accumulated, so
 * CheckBalance judges those and not everything in MCN.
 */
#include "accounting/payroll/pass_lines.h"

namespace kevo {

bool PassLines::AddAccountingMovement(Mcn& line) {
  const Session& session = run_.session();
  // Cleared because the caller reuses one row for many movements, and the number of the line
  // before must not go along.
  line.CNSMCN = 0;
  line.IDSEDE = session.glo.IDSEDE;
  line.ANO = session.cpc.ANO;
  line.MES = session.cpc.MES;
  line.ANO_N = session.glo.ANO;
  line.MES_N = session.glo.MES;
  line.PERIODO_N = session.glo.PRD;
  line.CNSPUC = run_.books().Account(line.COD_CONTABLE).CNSPUC;

  const Status added = run_.db().Insert(line);
  if (added.failed()) {
    run_.Trace(" ERROR ADD MCN ", added.text(), " - ", added.code(), " CUENTA ", line.COD_CONTABLE);
  }
  return added.ok();
}

// Any TIPO other than "DB" counts as a credit.
void PassLines::AccumulateVoucherLine(const Mcn& line) {
  (line.TIPO == "DB" ? debits_ : credits_) += line.VALOR;
  const LedgerLine& entry = MCPTXT_.AccumulateVoucherLine(line);
  run_.books().TraceStep(" ADD MODIFICANDO MCPTXT CUENTA ", entry.CUENTA, " CCOSTO ", entry.CCOSTO,
                         " EMPLEADO ", line.EMPLEADO, " CONCEPTO ", line.CONCEPTO, " VALOR ",
                         line.VALOR, " MCPTXT:VALOR ", entry.VALOR);
}

bool PassLines::CheckBalance(const DifferenceWords& words) {
  // The comparison is exact, with no tolerance; a pass without accumulated lines balances at zero.
  if (debits_ == credits_) return true;
  const std::string text = Concat(" CONTABILIZACION DE ", words.subject,
                                  " CON DIFERENCIA ENTRE DEBITOS Y CREDITOS. TOTAL DEBITO ",
                                  debits_, " TOTAL CREDITOS ", credits_);
  run_.session().Inform(text, " revise");
  run_.Log(text, words.log_ending);
  // The text must go on beginning with one blank, since substr(1) drops the first character
  // whatever it is.
  run_.report().AddFinding(Concat(words.reports_leading_blank ? text : text.substr(1), " REVISE"));
  return false;
}

}  // namespace kevo
