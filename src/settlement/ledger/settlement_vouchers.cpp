/*
 * Stores the grouped entries as MCH lines and then gives each voucher type of the run an MCP
 * header. WriteVoucherLines must come first, since CreateVoucherHeaders reads the types back from
 * the table. For each type a header is found or created, given the totals of its lines, and linked
 * to them. named_document_ steers both the search and the numbering: if it is set, a header with
 * that document is reused or created under that number, otherwise a new header takes the next
 * number.
 */
#include "settlement/ledger/settlement_vouchers.h"

#include "platform/support/period_texts.h"

namespace kevo {
namespace {

StampPattern SettlementStamp(Date day) { return {"DACA" + day.Compact()}; }

VoucherKeys KeysOf(const Settlement& settlement) {
  return {.PROGRAMA = "DACA",
          .TABLA = settlement.keys.TABLA,
          .CNSTABLA = settlement.keys.CNSTABLA,
          .DETALLEMCP = settlement.keys.DETALLEMCP,
          .by_date = settlement.settings().posts_by_date,
          .stamp = SettlementStamp};
}

// A stored line takes in an entry only if these fourteen columns agree; one that differs in
// N_CHEQUE alone becomes a line of its own. The values are bound by position, so a column has to
// be added at the same place in both lists. The text starts with AND because it is appended to
// another condition.
Sql SameKeyAs(const LedgerLine& entry) {
  return Sql(
      " AND MCH.CUENTA = ? AND MCH.UBICACION = ? AND MCH.IDTERCERO = ? AND MCH.CCOSTO = ?"
      " AND MCH.AREA = ? AND MCH.DPTO = ? AND MCH.GRUPO = ? AND MCH.SUBGRUPO = ?"
      " AND MCH.PRODUCTO = ? AND MCH.SECCION = ? AND MCH.SUCURSAL = ? AND MCH.PROYECTO = ?"
      " AND MCH.TIPO = ? AND MCH.N_CHEQUE = ?",
      entry.CUENTA, entry.UBICACION, entry.IDTERCERO, entry.CCOSTO, entry.AREA, entry.DPTO,
      entry.GRUPO, entry.SUBGRUPO, entry.PRODUCTO, entry.SECCION, entry.SUCURSAL, entry.PROYECTO,
      entry.TIPO, entry.N_CHEQUE);
}

}  // namespace

SettlementVouchers::SettlementVouchers(Settlement& settlement, VoucherReport& report)
    : settlement_(settlement),
      report_(report),
      vouchers_(settlement, KeysOf(settlement)),
      named_document_(settlement.glo().STRING) {}

void SettlementVouchers::WriteVoucherLines(const LedgerLines& QMCHH) {
  settlement_.Trace("REGISTROS DE MCH EN LA COLA ", QMCHH.size());
  // Drawn once before the loop, so the lines created in this call carry the same link.
  const std::string link = settlement_.session().stamps.Next(SettlementStamp);
  for (const LedgerLine* entry : QMCHH.InKeyOrder()) {
    settlement_.Trace(" CREANDO MCH COMBROBANTE ", entry->COMPROBANTE, " DOCUMENTO ",
                      entry->DOCUMENTO, " CUENTA ", entry->CUENTA, " VALOR ", entry->VALOR,
                      " TIPO ", entry->TIPO, " QMCHH:FECHACTABLE ", entry->FECHACTABLE.number(),
                      " ", entry->FECHACTABLE, " LOC:MCHMCPCNS ", link);
    const Result<Mch> line = FindVoucherLine(*entry);
    // An entry of 100 that matches a stored line of 250 raises it to 350 and adds no row; without
    // a match a new line of 100 is created.
    line ? MergeVoucherLine(*line, *entry) : CreateVoucherLine(*entry, link);
    // Ends at the first failure. The lines stored up to then are not undone here.
    if (!settlement_.clean()) return;
  }
}

// Asks the table for each entry, so a line that an earlier entry of the same loop created can be
// found as well.
Result<Mch> SettlementVouchers::FindVoucherLine(const LedgerLine& entry) {
  const Sql same = Vouchers::SelectLines(vouchers_.OfType(entry.COMPROBANTE) + SameKeyAs(entry));
  settlement_.Trace(" FILTRO BUSCAR FECHA MCH ", same);
  return settlement_.Select<Mch>(same).First();
}

void SettlementVouchers::MergeVoucherLine(const Mch& line, const LedgerLine& entry) {
  Mch merged = line;
  AddTo(merged.VALOR, entry.VALOR);
  settlement_.db().Update(line, merged).Unreported();
}

void SettlementVouchers::CreateVoucherLine(const LedgerLine& entry, std::string_view link) {
  Mch line = vouchers_.NewLine(entry, link);
  // A failed insert is not counted, so lines_written_ holds the number of lines that were really
  // created, without the merged ones.
  if (vouchers_.Insert(line).failed()) return;
  ++lines_written_;
  settlement_.Trace(" GRABAR MCH,NRO# ", lines_written_, " MCH:MCPCNS ", line.MCPCNS,
                    " MCH:NroAsiento ", line.NroAsiento, line.indices(), " BANCO_G ", line.BANCO_G,
                    " SUCURSAL_G ", line.SUCURSAL_G, " CUENTA_G ", line.CUENTA_G, " N_CHEQUE ",
                    line.N_CHEQUE, " USUARIO ", line.USUARIO, " TABLA ", line.TABLA,
                    " FECHACTABLE ", line.FECHACTABLE);
}

void SettlementVouchers::CreateVoucherHeaders() {
  // The list is complete before the first header is made, so the updates that HeadLines runs on
  // MCH cannot disturb the query behind it.
  const std::vector<Text<20>> types = SelectRunVoucherTypes();
  settlement_.Trace(" RECORDS(QMCH) ", types.size(), " GLO:STRING ", settlement_.glo().STRING);
  for (const Text<20>& type : types) {
    // After a failure the remaining types are passed over.
    if (settlement_.clean()) HeadLines(type);
  }
}

std::vector<Text<20>> SettlementVouchers::SelectRunVoucherTypes() {
  // The order by type is also the order in which new headers draw their document numbers.
  const Sql distinct("SELECT DISTINCT MCH.COMPROBANTE FROM MCH WHERE ? ORDER BY MCH.COMPROBANTE",
                     vouchers_.OfRun());
  settlement_.Trace(" FILTRO DISTINT MCH ", distinct);
  std::vector<Text<20>> types;
  for (const Wdum& row : settlement_.Select<Wdum>(distinct)) types.emplace_back(row.C1);
  return types;
}

void SettlementVouchers::HeadLines(std::string_view voucher_type) {
  const Sql of_type = vouchers_.OfType(voucher_type);
  settlement_.Trace("Para Contar MCH ", Vouchers::SelectLines(of_type));
  const Selection<Mch> lines = settlement_.Select<Mch>(Vouchers::SelectLines(of_type));
  settlement_.Trace(" GLO:STRING ", settlement_.glo().STRING);
  Result<Mcp> header = FindNamedHeader(voucher_type);
  // An empty header can mean that none exists or that the search failed. This check separates the
  // two, so that a failed search does not lead to a second header for the document.
  if (!settlement_.clean()) return;
  // A new header takes its date from the first line of the type.
  if (!header) header = CreateVoucherHeader(voucher_type, lines.First()->FECHACTABLE);
  if (!header) return;

  CountVoucherLines(*header, lines);
  // Uses the same condition as the selection that was counted, so the totals and the link cover
  // the same lines.
  const Sql link = Vouchers::LinkLines(of_type, *header);
  settlement_.Trace("Actualizando MCH ", link);
  settlement_.Execute(link);
}

Result<Mcp> SettlementVouchers::FindNamedHeader(std::string_view voucher_type) {
  // Without a named document nothing is searched, and the not-found status sends HeadLines on to
  // create a header.
  if (named_document_.empty()) return Status::NotFound();
  const Cpc& period = settlement_.session().cpc;
  const Sql named(
      "SELECT * FROM MCP WHERE MCP.COMPANIA = ? AND MCP.ANO = ? AND MCP.MES = ?"
      " AND MCP.COMPROBANTE = ? AND MCP.DOCUMENTO = ? ORDER BY MCP.MCPCNS",
      settlement_.glo().CIAUSR, period.ANO, period.MES, voucher_type, named_document_);
  settlement_.Trace(" BUSCAMCP  ", named);
  // If several headers match, the one with the lowest MCPCNS is used.
  Result<Mcp> header = settlement_.Select<Mcp>(named).First();
  settlement_.Trace(" ENCONTROMCP#  ", header.status().ok());
  return header;
}

Result<Mcp> SettlementVouchers::CreateVoucherHeader(std::string_view voucher_type, Date date) {
  const Result<std::string> document = DocumentNumber(voucher_type);
  if (!document) return document.status();
  Mcp header = vouchers_.NewHeader(voucher_type, date);
  header.DOCUMENTO = *document;
  header.ESTADO = "DEFINIT";
  Status added = vouchers_.Insert(header);
  settlement_.Trace(" CREAR MCP ", header.MCPCNS, " ERROR ", added.text());
  // Returns before the notice, so a header that was not stored is neither announced nor reported.
  // One that already existed is not announced either, as it does not pass through here.
  if (added.failed()) return added;
  Announce(header);
  return header;
}

Result<std::string> SettlementVouchers::DocumentNumber(std::string_view voucher_type) {
  // The voucher type is fetched for the log alone, which is why the lookup sits inside the test.
  if (settlement_.tracing()) {
    const Cbt type = *vouchers_.VoucherType(voucher_type);
    settlement_.Log(" CBT:OBLIGATORIO ", type.OBLIGATORIO, " CBT:COMPROBANTE ", type.COMPROBANTE,
                    " LOC:MCPCOMPROBANTE ", voucher_type, " CBT:PeriodoCtble ", type.PeriodoCtble,
                    " loc:PeridoCtble ", vouchers_.NumberingPeriod(type), " GLO:CIAUSR ",
                    settlement_.glo().CIAUSR, " LOC:DOCUM ", named_document_);
  }
  // Without a named document each type gets a number of its own. With one, two types created in
  // the same run both receive it, and COMPROBANTE tells their headers apart.
  if (named_document_.empty()) return vouchers_.NextDocument(voucher_type);
  return named_document_.str();
}

void SettlementVouchers::Announce(const Mcp& header) {
  Session& session = settlement_.session();
  const VoucherNotice notice = {
      .header = header,
      .payroll = PayrollName(session.cpr),
      .period = Concat(session.glo.ANO, session.glo.MES, session.glo.PERIODO),
      .shows_value = false};
  notice.Announce(session);
  report_.AddAndLog(notice);
}

// The totals replace those that the header had.
void SettlementVouchers::CountVoucherLines(const Mcp& header, const Selection<Mch>& lines) {
  VoucherTotals totals;
  // Adds up the lines afresh instead of adding to the header's figures, so heading a reused
  // document again does not count a line twice. Debits of 100 and 50 with a credit of 150 give
  // three lines and 150 on each side.
  for (const Mch& line : lines) {
    totals.Add(line);
    settlement_.Trace("Contando MCH ", totals.lines, " Debitos$ ", totals.debits, " Creditos$ ",
                      totals.credits);
  }
  Mcp counted = header;
  totals.StoreIn(counted);
  settlement_.db().Update(header, counted).Unreported();
  if (named_document_.empty()) return;
  settlement_.Trace(" ACTUALIZA NROASIENTOS  ", totals.lines, " MCP:TotalDebito ", totals.debits,
                    " MCP:TotalCredito ", totals.credits);
}

}  // namespace kevo
