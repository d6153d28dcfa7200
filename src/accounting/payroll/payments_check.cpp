/*
 * Compares the period's net pay with the cheques and transfers that paid it, and reports a
 * difference to the user, the report and the log. Each check first has an overload of
 * VERIFICA_NOMINA collect the sums in a Totals, then tests clean(), and only then judges the
 * amounts. The standard check counts cheques and transfers in full. The other one leaves cheques
 * out and takes the transfers in the states that its setting chooses.
 */
#include "accounting/payroll/payments_check.h"

#include <algorithm>
#include <vector>

#include "accounting/payroll/run_keys.h"

namespace kevo {
namespace {

// Each overload of VERIFICA_NOMINA fills its own part: the standard one leaves TOTALNOM and NROMLQ
// alone, the other one leaves CHEQUES alone.
struct Totals {
  Decimal NOMINA;
  Decimal CHEQUES;
  Decimal TRANSFERENCIA;
  Decimal TOTALNOM;  // The plain sum of the movements, plus the transfers.
  int NROMLQ = 0;
};

// Movements of type 1 add and the rest subtract: 1000 of type 1 and 200 of another type give 800.
// A NULL type falls to the ELSE branch and subtracts as well.
Sql NetPay() {
  return Sql("SUM(CASE MLQ.TIPO_C WHEN ? THEN MLQ.VALOR ELSE MLQ.VALOR * -1 END) AS VALOR", "1");
}

Sql SumOfTransfers(const PayrollPeriod& period) {
  return Sql("SELECT SUM(CHQT.VALOR) FROM CHQT WHERE ?", InPeriod("CHQT", period));
}

// Any choice other than these three letters means state 2 alone. "S" does not get this far,
// because VERIFICA_NOMINA returns before it reads the transfers.
std::vector<std::string_view> TransferStates(std::string_view choice) {
  if (SameWord(choice, "G")) return {" ", "1", "2"};
  if (SameWord(choice, "A")) return {"1", "2"};
  if (SameWord(choice, "T")) return {" ", "1", "2", "3"};
  return {"2"};
}

// " AND " the transfers of the chosen states; NULL counts as the blank state.
Sql InTransferStates(std::string_view choice) {
  const std::vector<std::string_view> chosen = TransferStates(choice);
  const Sql listed("IN (?)", Sql::List(chosen));
  // A choice without the blank state, such as "A", needs no test for NULL, since IN does not match
  // a NULL. "G" and "T" include the blank and so take the NULL rows too.
  if (std::ranges::find(chosen, " ") == chosen.end()) return Sql(" AND CHQT.ESTADO ?", listed);
  return Sql(" AND ?", OrNull("CHQT.ESTADO", listed));
}

// What a sum is of, as its trace and its stop message say it.
struct Summed {
  std::string_view subject;
  StopMessage on_failure;
};

constexpr Summed kPayroll = {"NOMINA", CopiesAndStops("{error} SUM MLQ {detail} {statement}")};
constexpr Summed kCheques = {"CHEQUES", CopiesAndStops("{error} SUM CHQ {detail} {statement}")};
constexpr Summed kTransfers = {"TRANSFERENCIA",
                               CopiesAndStops("{error} SUM CHQT {detail} {statement}")};

// The number of movements that the net pay is of.
constexpr Column kMovementCount = {.name = "NRO", .type = Column::kWhole};

// Reads sums until one fails.
class SumReader {
 public:
  SumReader(AccountingRun& run, bool traced) : run_(run), traced_(traced) {}

  Wdum Row(const Summed& summed, const Sql& sql) {
    // After a failure the remaining sums are not read and come back as empty rows, so callers must
    // test clean() before they trust an amount.
    if (!run_.clean()) return {};
    if (traced_) run_.Log(" FILTRADO VERIFICA ", summed.subject, " ", sql);
    // A sum without GROUP BY gives exactly one row even when nothing matches, so the first row is
    // the whole answer.
    return *run_.Select<Wdum>(sql, summed.on_failure).First();
  }
  Decimal Sum(const Summed& summed, const Sql& sql) { return Decimal::Parse(Row(summed, sql).C1); }

 private:
  AccountingRun& run_;
  bool traced_;
};

// The period's net pay beside what its cheques and transfers add up to.
Totals VERIFICA_NOMINA(AccountingRun& run) {
  const PayrollPeriod& period = run.period();
  SumReader reader(run, run.tracing());
  Totals totals;
  totals.NOMINA = reader.Sum(kPayroll, Sql("SELECT ? ?", NetPay(), SettledMovements(period)));
  // Cheques in state 9 are left out. NULL has to be admitted by name, because in SQL a comparison
  // of NULL with "9" is not true and would drop those cheques.
  totals.CHEQUES =
      reader.Sum(kCheques, Sql("SELECT SUM(CHQ.VALOR) FROM CHQ WHERE ? AND ?",
                               InPeriod("CHQ", period), OrNull("CHQ.ESTADO", Sql("<> ?", "9"))));
  totals.TRANSFERENCIA = reader.Sum(kTransfers, SumOfTransfers(period));
  return totals;
}

Totals VERIFICA_NOMINA(AccountingRun& run, std::string_view states) {
  run.books().TraceStep(" INICIA VERIFICA_NOMINA CCNIF:CHQT ", states);
  const Sql movements = SettledMovements(run.period());
  SumReader reader(run, run.books().options().extended_trace);
  // The net pay and the number of movements come from one query, C1 and C2, so both describe the
  // same set. The number lets CheckTransfers tell a payroll that adds up to zero from one that has
  // no movements.
  const Wdum net = reader.Row(kPayroll, Sql("SELECT ?, COUNT(CNSMLQ) NRO ?", NetPay(), movements));
  Totals totals;
  totals.NOMINA = Decimal::Parse(net.C1);
  const Result<int> settled = run.db().CheckedWholeIn(kMovementCount, net.C2);
  run.StopOnFailure(settled.status(), kPayroll.on_failure);
  totals.NROMLQ = *settled;
  totals.TOTALNOM = reader.Sum(kPayroll, Sql("SELECT SUM(MLQ.VALOR) AS VALOR ?", movements));
  // With "S" the transfers are not read: TRANSFERENCIA keeps its initial value and TOTALNOM holds
  // the movements alone.
  if (SameWord(states, "S")) return totals;

  totals.TRANSFERENCIA =
      reader.Sum(kTransfers, SumOfTransfers(run.period()) + InTransferStates(states));
  totals.TOTALNOM += totals.TRANSFERENCIA;
  return totals;
}

std::string ValuesLine(const Totals& totals, std::string_view gap = "   ") {
  return Concat("        VALOR DE NOMINA  ", totals.NOMINA, gap, "VALOR CHEQUES ", totals.CHEQUES,
                "   VALOR TRANSFERENCIAS ", totals.TRANSFERENCIA, "   TOTAL ",
                totals.CHEQUES + totals.TRANSFERENCIA);
}

void ReportNoPayroll(AccountingRun& run, const Totals& totals) {
  const std::string text = "NO EXISTE NOMINA LIQUIDADA PARA CERRAR Y CONTABILIZAR";
  run.session().Inform(text, "POR FAVOR REVISE");
  for (const auto& line : {Concat(Blanks(8), text, " - POR FAVOR REVISE"), ValuesLine(totals)}) {
    run.report().AddLine(line);
    run.Log(line);
  }
  run.report().AddLine(Blanks(31));
}

// The caller works out `shortfall`, because the two checks derive it differently. The log gets it
// beside the amounts, while the report lines show the amounts without it.
void ReportMismatch(AccountingRun& run, const Totals& totals, Decimal shortfall,
                    std::string_view log_remark = "") {
  const std::string text = "VALOR DE NOMINA NO COINCIDE CON LA SUMA DE CHEQUES Y TRANFERENCIA";
  run.session().Inform(
      Concat(text, " |VALOR NOMINA DE ", totals.NOMINA, " VALOR TRANSFERENCIAS ",
             totals.TRANSFERENCIA, " VALOR CHEQUES ", totals.CHEQUES, " FALTANTE ", shortfall),
      "POR FAVOR REVISE");
  const std::string finding = Concat(Blanks(8), text, " - POR FAVOR REVISE");
  for (const auto& line : {finding, ValuesLine(totals, " "), Blanks(31)})
    run.report().AddLine(line);
  run.Log(finding, log_remark);
  run.Log(ValuesLine(totals), " FALTANTE ", shortfall);
}

bool PositivePayrollIsPaid(AccountingRun& run, const Totals& totals, std::string_view states) {
  const std::string compared =
      Concat(" NOMINA ", totals.NOMINA, " TRANSFERENCIA ", totals.TRANSFERENCIA);
  run.Log(" NOMINA > 0", compared, " CCNIF:CHQT ", states);
  // Equal amounts pass whatever the setting is. From here on "S" still passes, through the last
  // return, and any other choice is reported as a mismatch and ends the run.
  if (totals.NOMINA == totals.TRANSFERENCIA) return true;

  const bool checked = !SameWord(states, "S");
  const Decimal difference = checked ? (totals.NOMINA - totals.TRANSFERENCIA).Abs() : Decimal();
  const Decimal fraction = difference - difference.Truncate();
  const std::string parts = Concat(" DECIMAL$ ", fraction, " ENTERO$ ", difference.Truncate());
  if (checked) run.Log(" LOC:DIFERENCIA ", difference, parts, compared);
  const Decimal shortfall = fraction > 0 ? Decimal(1) : difference;
  run.Log(" --LOC:DIFERENCIA ", shortfall, parts);
  if (checked) ReportMismatch(run, totals, shortfall, Concat(" CCNIF:CHQT ", states));
  return !checked;
}

}  // namespace

bool CheckChequesAndTransfers(AccountingRun& run) {
  const Totals totals = VERIFICA_NOMINA(run);
  if (!run.clean()) return false;
  // A failed sum has already been turned away above, so a payroll of zero or less here is a real
  // result.
  if (totals.NOMINA <= 0) {
    ReportNoPayroll(run, totals);
    return false;
  }
  // The sign is kept: a payroll of 1000 with 700 in cheques and 400 in transfers gives -100, and
  // paying too much ends the run just as paying too little does.
  const Decimal shortfall = totals.NOMINA - totals.CHEQUES - totals.TRANSFERENCIA;
  if (shortfall != 0) ReportMismatch(run, totals, shortfall);
  return shortfall == 0;
}

bool CheckTransfers(AccountingRun& run, std::string_view states) {
  const Totals totals = VERIFICA_NOMINA(run, states);
  if (!run.clean()) return false;
  run.Log(" ");
  run.Log(" DESPUES DE VERIFICA_NOMINA NOMINA ", totals.NOMINA, " NRO REGISTROS MLQ ",
          totals.NROMLQ, " TRANSFERENCIA ", totals.TRANSFERENCIA,
          " LOC:TOTALNOM (NOMINA + TRANFERENCIA) ", totals.TOTALNOM, " CCNIF:CHQT ", states);
  if (totals.NOMINA > 0) return PositivePayrollIsPaid(run, totals, states);

  run.Log(" NOMINA = 0 NOMINA ", totals.NOMINA, " TRANSFERENCIA ", totals.TRANSFERENCIA,
          " LOC:TOTALNOM ", totals.TOTALNOM);
  // A net pay of zero can still have amounts behind it: 100 of type 1 and 100 of another type give
  // NOMINA 0 but TOTALNOM 200, and the run goes on.
  if (totals.NOMINA != 0 || totals.TRANSFERENCIA != 0 || totals.TOTALNOM != 0) return true;
  ReportNoPayroll(run, totals);
  // With each amount at zero the message is given in either case, but the run ends only if the
  // period has no movements at all. Movements whose values are all 0 let it continue.
  return totals.NROMLQ != 0;
}

}  // namespace kevo
