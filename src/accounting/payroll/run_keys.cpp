/*
 * Builds the texts that label an accounting run's rows and the query fragments that find them
 * again; nothing here runs a query. PeriodPart feeds both kinds of voucher key, so changing it
 * leaves rows already stored under keys that no longer match.
 */
#include "accounting/payroll/run_keys.h"

#include "platform/data/conditions.h"

namespace kevo {

std::string PeriodPart(const Session& session) {
  return Concat(session.cpc.ANO, session.cpc.MES, PeriodName(session.glo),
                Upper(PayrollName(session.glo)));
}

std::string PayrollReference(const Globals& glo) { return PayrollName(glo) + PeriodName(glo); }

Text<20> ChequeReference(const Globals& glo) {
  return Concat("Cheq-", PayrollName(glo), "-", PeriodName(glo));
}

Text<20> TransferReference(const Globals& glo, std::string_view bank) {
  return Concat("Tra-", bank, "-", PayrollName(glo), "-", PeriodName(glo));
}

VoucherKeys StandardKeys(const Session& session, std::string_view voucher_type, bool by_date) {
  // The voucher type goes in twice: for type "07" the text is "MCN", the period part, then "0707".
  const Text<40> run = Concat(kLinesTable, PeriodPart(session), voucher_type, voucher_type);
  return {"ralo:ExpMCN", kLinesTable, run, Concat("CCNOM", kLinesTable, run), by_date};
}

std::string FinancialKey(const Session& session) {
  // The fixed part takes 11 characters, which leaves 22 of the 33 for the period part.
  return Concat("CCNIF", kLinesTable, kLinesTable, PeriodPart(session));
}

Sql VouchersOfRun(std::string_view DETALLEMCP) {
  return Sql("SELECT * FROM MCP WHERE MCP.DETALLE = ?", DETALLEMCP);
}

Sql LinesOfPeriod(const Session& session, bool any_month) {
  const Globals& glo = session.glo;
  Sql lines("MCN.ANO_N = ? AND MCN.MES_N = ? AND MCN.PERIODO_N = ?", glo.ANO, glo.MES, glo.PRD);
  // Stops before the accounting month, so rows of the same payroll period match whatever month
  // they were posted in.
  if (any_month) return lines;
  return lines + Sql(" AND MCN.ANO = ? AND MCN.MES = ?", session.cpc.ANO, session.cpc.MES);
}

Sql SettledMovements(const PayrollPeriod& period) {
  return Sql("FROM MLQ WHERE ? AND ?", InPeriod("MLQ", period),
             OrNull("MLQ.ESTADO", Sql("= ?", "")));
}

}  // namespace kevo
