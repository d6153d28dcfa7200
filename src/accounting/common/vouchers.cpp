/*
 * Turns ledger entries into MCH lines and MCP headers, and builds the SQL that finds those lines
 * again. NewLine stamps a line with the run's keys and OfRun selects by the same keys, so the two
 * have to change together. A line first carries a provisional link, which LinkLines replaces with
 * the header's key and document number. Company, user and period come from the session, and the
 * SQL is returned for the caller to send.
 */
#include "accounting/common/vouchers.h"

#include "platform/support/period_texts.h"
#include "platform/support/series.h"
#include "platform/support/variables.h"

namespace kevo {
namespace {

void CopyEntry(const LedgerLine& entry, Mch& line) {
  line.indices() = entry.indices();
  line.COMPROBANTE = entry.COMPROBANTE;
  line.DOCUMENTO = entry.DOCUMENTO;
  line.FECHACTABLE = entry.FECHACTABLE;
  line.CUENTA = entry.CUENTA;
  line.DETALLE = entry.DETALLE;
  line.VALOR = entry.VALOR.ToDouble();
  line.TIPO = entry.TIPO;
  line.MONEDA = entry.MONEDA;
  line.TASA = entry.TASA;
  line.VALOROTRO = Decimal(entry.VALOROTRO).Round().ToDouble();
  line.VALORBASE = entry.VALORBASE.ToDouble();
  // Two decimals are kept, so 19.256 is stored as 19.26.
  line.PORCENTAJE = Decimal(entry.PORCENTAJE).Round(2).ToDouble();
  line.CPTORETEN = entry.CPTORETEN;
  line.REFERENCIA1 = entry.REFERENCIA1;
  line.REFERENCIA2 = entry.REFERENCIA2;
  line.BANCO_G = entry.BANCO_G;
  line.SUCURSAL_G = entry.SUCURSAL_G;
  line.CUENTA_G = entry.CTA_BCO_G;
  line.N_CHEQUE = entry.N_CHEQUE;
  line.IDSEDE = entry.IDSEDE;
  line.CNSPUC = entry.CNSPUC;
}

template <typename Row>
Row CreatedNow(const Session& session) {
  // One reading serves both fields; two readings around midnight could pair the old date with the
  // new time.
  const Instant now = session.clock.Now();
  Row row;
  row.COMPANIA = session.glo.CIAUSR;
  row.USUARIO = session.glo.USUARIO;
  row.FCH_CREA_DATE = now.date;
  row.FCH_CREA_TIME = now.time;
  return row;
}

}  // namespace

bool PostsByDate(Database& db, std::string_view voucher_type) {
  const Text<1> setting = LEERVSV(db, Concat("Fisp:CHQPorFecha", voucher_type),
                                  "Contabilizar por Fecha de Aplicacion", kAlfanumerica, "N");
  return SameWord(setting, "S");
}

// Whatever is not "DB" counts as a credit, a blank TIPO included. Debits of 100 and 50 and a
// credit of 150 give 150, 150 and 3 lines.
void VoucherTotals::Add(const Mch& line) {
  (line.TIPO == "DB" ? debits : credits) += line.VALOR;
  ++lines;
}

void VoucherTotals::StoreIn(Mcp& header) const {
  header.TOTALDEBITO = header.TOTALDEBITO2 = debits.ToDouble();
  header.TOTALCREDITO = header.TOTALCREDITO2 = credits.ToDouble();
  header.NROASIENTOS = header.NROASIENTOS2 = lines;
}

Vouchers::Vouchers(Procedure& procedure, VoucherKeys keys)
    : session_(procedure.session()), keys_(std::move(keys)) {}

AccountingMonth Vouchers::PostingPeriod(Date date) const {
  const Cpc& period = session_.cpc;
  // Without by_date the date has no say. With it, under period 2024/03, 2 April 2024 goes to
  // 2024/04, while 15 March 2024 stays in the period.
  if (!keys_.by_date || date.month() == ToInt(period.MES)) return {period.ANO, period.MES};
  return {YearText(date), MonthText(date)};
}

Mch Vouchers::NewLine(const LedgerLine& entry, std::string_view link) const {
  Mch line = CreatedNow<Mch>(session_);
  CopyEntry(entry, line);
  std::tie(line.ANO, line.MES) = PostingPeriod(entry.FECHACTABLE);
  line.MCPCNS = link;
  line.PROGRAMA = keys_.PROGRAMA;
  line.TABLA = keys_.TABLA;
  line.CNSTABLA = keys_.CNSTABLA;
  return line;
}

Mcp Vouchers::NewHeader(std::string_view voucher_type, Date date) const {
  Mcp header = CreatedNow<Mcp>(session_);
  header.COMPROBANTE = voucher_type;
  header.ANO = session_.cpc.ANO;
  header.MES = session_.cpc.MES;
  header.FECHACTABLE = date;
  header.DETALLE = keys_.DETALLEMCP;
  return header;
}

Result<Cbt> Vouchers::VoucherType(std::string_view voucher_type) {
  return session_.db.Fetch<Cbt>(session_.glo.CIAUSR, voucher_type);
}

std::string Vouchers::NumberingPeriod(const Cbt& type) const {
  // For ANO 2024 and MES 03 this gives "202403" when PeriodoCtble is 1, and "2024" otherwise.
  return Concat(session_.cpc.ANO, ToInt(type.PeriodoCtble) == 1 ? session_.cpc.MES.str() : "");
}

Result<std::string> Vouchers::NextDocument(std::string_view voucher_type) {
  const Result<Cbt> type = VoucherType(voucher_type);
  if (type.failed()) return type.status();
  return OGENCBT(session_.db, session_.glo.CIAUSR, voucher_type, NumberingPeriod(*type));
}

Sql Vouchers::OfRun() const {
  const Cpc& period = session_.cpc;
  const Sql in_period =
      keys_.by_date ? Sql() : Sql(" AND MCH.ANO = ? AND MCH.MES = ?", period.ANO, period.MES);
  // The doubled mark takes two values in a row: the company, then in_period as a piece of SQL.
  // That piece is empty with by_date, because the run's lines may then lie in several months.
  return Sql("MCH.COMPANIA = ?? AND MCH.PROGRAMA = ? AND MCH.TABLA = ? AND MCH.CNSTABLA = ?",
             session_.glo.CIAUSR, in_period, keys_.PROGRAMA, keys_.TABLA, keys_.CNSTABLA);
}

Sql Vouchers::OfType(std::string_view voucher_type) const {
  return OfRun() + Sql(" AND MCH.COMPROBANTE = ?", voucher_type);
}

Sql Vouchers::SelectLines(const Sql& condition) {
  return Sql("SELECT * FROM MCH WHERE ? ORDER BY MCH.NroAsiento", condition);
}

Sql Vouchers::LinkLines(const Sql& condition, const Mcp& header) {
  // Conditions from OfRun and OfType do not look at MCPCNS or DOCUMENTO, so they still select the
  // same lines after this update.
  return Sql("UPDATE MCH SET MCH.MCPCNS = ?, MCH.DOCUMENTO = ? WHERE ?", header.MCPCNS,
             header.DOCUMENTO, condition);
}

}  // namespace kevo
