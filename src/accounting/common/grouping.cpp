/*
 * Splits accumulated lines into voucher lines and amounts owed, both summed again under their own
 * keys. PasarMCH hands the lines over in key order, which settles whose details an entry keeps
 * when several lines fall together. For each line, Pass settles the side and then lets the routing
 * and the account's relations choose between PassVoucherLine, which fills QMCHH, and
 * AccumulatePayableLine, which fills QFCT. Books supplies the relations, index lists and company
 * accounts.
 */
#include "accounting/common/grouping.h"

namespace kevo {
namespace {

// What is not one of the debit marks becomes a credit, a blank included.
std::string_view SideOf(const Text<2>& side) {
  return side == "1" || side == "+" || side == "DB" || side == "D" ? "DB" : "CR";
}

bool IsPayableModule(std::string_view module) {
  return SameWord(module, "CXP") || SameWord(module, "CXC") || SameWord(module, "NotaCredito");
}

// Must run before the key is spelled, or "a1" and "A1" would make two voucher lines. The cheque
// number keeps its case, and so its separate lines, when the option is off.
void KeyInCapitals(LedgerLine& line, bool cheque_too) {
  for (const AnalysisIndex& index : AllIndices(/*with_divisions=*/true)) {
    line.*index.value = Upper(line.*index.value);
  }
  for (Text<20>* field : {&line.COMPROBANTE, &line.CUENTA, &line.DOCUMENTO}) *field = Upper(*field);
  if (cheque_too) line.N_CHEQUE = Upper(line.N_CHEQUE);
}

// Leaves VALOR at zero for the caller to add to. A relation without an imputation lends the
// account code in its place.
OwedAmount NothingOwed(const LedgerLine& line, const Pucr& relation, Date date) {
  OwedAmount owed;
  owed.indices() = line.indices();
  owed.IMPUTACION = relation.IMPUTACION.empty() ? line.CUENTA.str() : relation.IMPUTACION.str();
  owed.F_FACTURA = date;
  owed.IDSEDE = line.IDSEDE;
  owed.DBCR = line.TIPO;
  owed.TIPOTER = line.TIPOTER;
  owed.COMPROBANTE = line.COMPROBANTE;
  owed.CPTORET = line.CPTORET;
  owed.IND_APLICA = line.IND_APLICA;
  return owed;
}

class Grouping {
 public:
  Grouping(Books& books, Routing routing)
      : books_(books), procedure_(books.procedure()), routing_(routing) {}

  void Pass(LedgerLine line);
  GroupedLines Finish() { return std::move(grouped_); }

 private:
  void FollowRelation(const LedgerLine& line, const Pucr& relation);
  void PassVoucherLine(LedgerLine line);
  void AccumulatePayableLine(const LedgerLine& line, const Pucr& relation);
  void TraceLine(std::string_view label, const LedgerLine& line);

  Books& books_;
  Procedure& procedure_;
  const Routing routing_;
  // Built from books_, so it has to be declared after it.
  GroupedLines grouped_{LedgerLines(books_)};
};

// Takes a copy, since the side is rewritten here and the caller's list is const.
void Grouping::Pass(LedgerLine line) {
  line.TIPO = SideOf(line.TIPO);
  procedure_.Trace(" PARA LA CUENTA ", line.CUENTA, " PUC:INDRELACIONES ",
                   books_.Account(line.CUENTA).INDRELACIONES, " VALOR ", line.VALOR, " TIPO ",
                   line.TIPO);
  if (routing_ == Routing::kVouchersOnly) return PassVoucherLine(std::move(line));
  const std::vector<Pucr>& relations = books_.Relations(line.CUENTA);
  for (const Pucr& relation : relations) FollowRelation(line, relation);
  // An account without relations goes to the vouchers under every routing. One with relations,
  // none of which applies, goes nowhere under kByRelations. The move has to come after the loop,
  // which still reads the line.
  if (relations.empty() || routing_ != Routing::kByRelations) PassVoucherLine(std::move(line));
}

void Grouping::FollowRelation(const LedgerLine& line, const Pucr& relation) {
  procedure_.Trace(" PUCR:CUENTA ", relation.CUENTA, " PUCR:INDMODULO ", relation.INDMODULO,
                   " PUCR:COMPROBANTE ", relation.COMPROBANTE, "clip(MCPTXT:COMPROBANTE) ",
                   line.COMPROBANTE);
  if (!AppliesTo(relation, line.COMPROBANTE)) return;
  if (IsPayableModule(relation.INDMODULO)) return AccumulatePayableLine(line, relation);
  // Under kVouchersAndPayables, Pass itself sends the line to the vouchers, so following this
  // relation as well would count it twice.
  if (routing_ == Routing::kByRelations && SameWord(relation.INDMODULO, "Contabilidad")) {
    PassVoucherLine(line);
  }
}

// Indices are filtered and capitals set before the lookup, because the key is made of those
// fields. Lines that differ just in an index their account does not carry meet here: 100 and 50
// for two cost centres become one line of 150.
void Grouping::PassVoucherLine(LedgerLine line) {
  procedure_.Trace(" PASAR PCTO,", line.indices());
  line.INDICES = books_.LoadAccountIndices(line.CUENTA);
  line.indices() =
      FilterIndices(std::move(line.indices()), line.INDICES, books_.financial_reporting());
  KeyInCapitals(line, books_.options().cheque_in_capitals);
  TraceLine(" REVISAR QMCHH, CUENTA ", line);

  const auto [entry, is_new] = grouped_.QMCHH.FindOrAdd(line);
  // A new entry is a copy that already holds the line's amounts, so they are added to an existing
  // one alone.
  if (!is_new) {
    entry.VALOR += line.VALOR;
    entry.VALORBASE += line.VALORBASE;
    return TraceLine(" PUT QMCHH, CUENTA ", entry);
  }
  TraceLine(" REVISAR CUE, CUENTA ", entry);
  const Cue& account = *books_.CompanyAccount(entry.CUENTA);
  // Otherwise the entry keeps the CPTORETEN it came with.
  if (account.IND_RETEN == 1) entry.CPTORETEN = account.CPTORETEN;
  TraceLine(" GRABA QMCHH, CUENTA ", entry);
}

void Grouping::AccumulatePayableLine(const LedgerLine& line, const Pucr& relation) {
  // Rounds line by line, not the total: two credits of 10.4 make 20, not 21. Debits count as
  // negative.
  const Decimal amount = line.TIPO == "DB" ? -line.VALOR.Round() : line.VALOR.Round();
  const OwedAmount first = NothingOwed(line, relation, procedure_.session().cpc.FECHAFIN);
  procedure_.Trace(" ANTES DE ROMPER QFCT:NIT ", first.IDTERCERO, " VALOR ", amount);

  // Lines of different accounts share an entry when third party and imputation agree. The first
  // one gives the indices, voucher type and site.
  const auto [entry, is_new] =
      grouped_.QFCT.try_emplace({first.IDTERCERO, first.IMPUTACION}, first);
  OwedAmount& owed = entry->second;
  const Decimal before = owed.VALOR;
  owed.VALOR += amount;
  // The side follows the sign of the running sum: a credit of 100 and then a debit of 150 leave
  // -50, so DB. A sum of zero keeps the side it had, and a new entry that of its line.
  if (!is_new && owed.VALOR != 0) owed.DBCR = owed.VALOR < 0 ? "DB" : "CR";

  if (is_new) {
    procedure_.Trace("* Agregó QFCT de ", owed.IDTERCERO, " valor ", owed.VALOR);
  } else {
    procedure_.Trace("* Actualizó QFCT de  ", owed.IDTERCERO, " valor anterior ", before,
                     " valor posterior ", owed.VALOR);
    procedure_.Trace("signoantes# ", (before > 0) - (before < 0));
    procedure_.Trace("signodespues# ", (owed.VALOR > 0) - (owed.VALOR < 0));
  }
  procedure_.Trace(" QFCT:IMPUTACION ", owed.IMPUTACION, " QFCT:DBCR ", owed.DBCR);
}

void Grouping::TraceLine(std::string_view label, const LedgerLine& line) {
  procedure_.Trace(label, line.CUENTA, " COMPROBANTE ", line.COMPROBANTE, line.indices(), " TIPO ",
                   line.TIPO, " VALOR ", line.VALOR, " BASE ", line.VALORBASE, " FECHA ",
                   line.FECHACTABLE.number(), " ", line.FECHACTABLE, " N_CHEQUE ", line.N_CHEQUE,
                   " INDICES ", line.INDICES);
}

}  // namespace

GroupedLines PasarMCH(Books& books, const LedgerLines& MCPTXT, Routing routing) {
  books.TraceStep(Blanks(48));
  books.TraceStep("----------------PasarMCH---------------------");
  books.TraceStep(" RECORDS(MCPTXT) ", MCPTXT.size());
  Grouping grouping(books, routing);
  for (const LedgerLine* line : MCPTXT.InKeyOrder()) grouping.Pass(*line);
  return grouping.Finish();
}

}  // namespace kevo
