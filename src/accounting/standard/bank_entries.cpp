/*
 * Gathers the payments of one kind into sums and turns each sum into a bank movement: a header, a
 * debit line and a credit line. AccumulatePayment fills QCHQ_ while the accounting lines are
 * written, and PostBankMovements then reads the user settings and posts the entries. The letter in
 * tpNativa decides how finely payments are grouped, which details are copied and where the third
 * party comes from. QCHQ_ is not emptied by posting, so posting belongs once, after the last
 * payment.
 */
#include "accounting/standard/bank_entries.h"

#include "accounting/common/bank_movements.h"
#include "accounting/payroll/run_keys.h"
#include "platform/support/period_texts.h"
#include "platform/support/variables.h"

namespace kevo {
namespace {

// Modes in which payments are summed. "C" is among them, though PostBankMovements writes nothing
// for it.
constexpr std::string_view kGatheringModes = "BCEA";
// Modes whose movements carry analysis indices and the cheque number and voucher of a payment.
constexpr std::string_view kDetailedModes = "AE";

}  // namespace

void BankEntries::DeletePreviousBankMovements() {
  run_.Trace(" Daca:TpNativa ", settings_.tpNativa);
  if (!settings_.InMode(kGatheringModes)) return;
  const Date end = session_.cpc.FECHAFIN;
  // Starts with " AND" because it is spliced into the middle of the statement below.
  const Sql on_last_day(" AND MBC.ANO = ? AND MBC.MES = ? AND MBC.DIA = ?", Concat(end.year()),
                        MonthText(end), DayText(end));
  const Sql earlier(
      "SELECT * FROM MBC WHERE MBC.COMPANIA = ?? AND MBC.REFERENCIA1 = ? AND MBC.OBSERVACION LIKE "
      "?",
      session_.glo.CIAUSR, settings_.by_date ? Sql() : on_last_day, PayrollReference(session_.glo),
      "%CREADO EN FISPWCCONTCHQ%");
  run_.Trace(" FILTRADO MBC ", earlier);
  for (const Mbc& header : run_.Select<Mbc>(earlier, kShowsStatement)) {
    // The row goes first, but the copy in memory still holds the CNSMBC by which its lines are
    // found.
    run_.db().Delete(header).Unreported();
    DeleteBankMovementLines(header);
  }
}

void BankEntries::DeleteBankMovementLines(const Mbc& header) {
  const Sql lines("SELECT * FROM MBCD WHERE MBCD.CNSMBC = ?", header.CNSMBC);
  run_.Trace(" FILTRADO MBDC ", lines);
  for (const Mbcd& line : run_.Select<Mbcd>(lines, kShowsStatement)) {
    run_.db().Delete(line).Unreported();
  }
}

// The grouping follows from which key parts are left blank. In mode "B" both cost centre and
// employee are blank, so payments of 100 and 50 from one account make a single entry of 150.
void BankEntries::AccumulatePayment(const Payment& payment, const Mcn& line) {
  run_.Trace(" MCN:VALOR ", line.VALOR, " loc:tpNativa ", settings_.tpNativa);
  if (!settings_.InMode(kGatheringModes)) return;
  const Text<20> employee = settings_.InMode("A") ? line.EMPLEADO : Text<20>();
  const Text<20> cost_centre = settings_.InMode("CE") ? line.CCOSTO : Text<20>();
  // An entry that exists is left as it is, so its indices, cheque number, voucher and date stay
  // those of the first payment. The value starts at 0 because the sum below adds the first payment
  // too.
  const auto [found, is_new] = QCHQ_.try_emplace(
      {payment.BANCO_G, payment.SUCURSAL_G, payment.CTA_BCO_G, cost_centre, employee},
      Entry{payment, line.indices(), 0, employee, payment.N_CHEQUE, line.COMPROBANTE,
            payment.FECHA});
  Entry& entry = found->second;
  entry.VALOR += line.VALOR;
  run_.Trace(is_new ? " ADD" : " PUT", " QCHQ BANCO ", entry.BANCO_G, " SUCURSAL ",
             entry.SUCURSAL_G, " CUENTA ", entry.CTA_BCO_G, " VALOR ", entry.VALOR,
             " loc:tpNativa ", settings_.tpNativa);
}

bool BankEntries::PostBankMovements() {
  run_.Trace(" CREA MBC RECORDS(QCHQ) ", QCHQ_.size());
  // With nothing gathered, or in mode "C", this succeeds before any setting is read, so undefined
  // settings do not matter then.
  if (QCHQ_.empty() || settings_.InMode("C")) return true;
  ReadBankSettings();
  for (const auto& [key, entry] : InPostingOrder()) {
    // The first entry that fails ends the loop, and the entries after it are not tried.
    if (!ProcessBankEntry(*entry)) return false;
  }
  return true;
}

// Both branches fill the same two members, so the later steps need not know the kind of payment.
void BankEntries::ReadBankSettings() {
  // clang-format off
  if (cheques_) {
    ReadSettings(run_.db(), {
        {"Chq:FormaPago",   "Forma de de Pago para Cheques - CHQ",         kAlfanumerica, "", FORMAPAGO_},
        {"Chq:Imputacion",  "Imputacion para Cheques",                     kAlfanumerica, "", IMPUTACION_}});
  } else {
    ReadSettings(run_.db(), {
        {"Chqt:FormaPago",  "Forma de de Pago para Trnasferencias - CHQT", kAlfanumerica, "", FORMAPAGO_},
        {"ChqT:Imputacion", "Imputacion para Transferencias",              kAlfanumerica, "", IMPUTACION_}});
  }
  // clang-format on
}

// An account's entries go by cost centre even where that does not tell them apart.
std::multimap<BankEntries::Key, const BankEntries::Entry*> BankEntries::InPostingOrder() const {
  // Sorts by the entry's own cost centre, which the key in QCHQ_ leaves blank in modes "A" and
  // "B". In mode "A", employee 2 of cost centre 10 is thus posted before employee 1 of cost centre
  // 20. The pointers hold as long as QCHQ_ is not changed during posting.
  std::multimap<Key, const Entry*> in_order;
  for (const auto& [key, entry] : QCHQ_) {
    in_order.emplace(
        Key{entry.BANCO_G, entry.SUCURSAL_G, entry.CTA_BCO_G, entry.CCOSTO, entry.EMPLEADO},
        &entry);
  }
  return in_order;
}

// The order matters: the third party is settled before the header is stored, and the header before
// its lines, which are built from it and copy its beneficiary.
bool BankEntries::ProcessBankEntry(const Entry& entry) {
  run_.Trace(" PROCESANDO QCHQ BANCO ", entry.BANCO_G, " SUCURSAL ", entry.SUCURSAL_G, " CUENTA ",
             entry.CTA_BCO_G, " TIPO ", cheques_, " CCOSTO ", entry.CCOSTO, " EMPLEADO ",
             entry.EMPLEADO, " VALOR ", entry.VALOR);
  std::optional<Mbc> header = CreateBankMovement(entry);
  // Without a header the entry is passed over while the run is still clean; otherwise posting
  // stops here.
  if (!header) return run_.clean();
  if (!SetBankThirdParty(entry, header->BENEFICIARIO)) return false;
  if (AddBankMovementRow(run_, *header).failed()) return false;
  run_.Trace(" Graba mbc para  MBC:CPTBCO ", header->CPTBCO, " FPF:PAGO ", header->FORMA_PAGO,
             " MBC:VALOR ", header->VALOR, " MBC:CPTBCO ", header->CPTBCO);

  // The debit goes to the configured imputation, the credit to the ledger account of the paying
  // bank account.
  if (!AddLine(entry, *header, PaymentDebit(*header, IMPUTACION_))) return false;
  run_.Trace(" crea mbcd para db loc:IMPUTACION ", IMPUTACION_, " VALOR ", header->VALOR);
  return CreatePaymentCredit(entry, *header);
}

bool BankEntries::SettingsAreDefined() {
  run_.Trace(" QCHQ:CHQ ", cheques_, " LOC:FORMAPAGO ", FORMAPAGO_, " LOC:IMPUTACION ",
             IMPUTACION_);
  // Both settings are needed. When both are empty, only the imputation is named in the log.
  if (!IMPUTACION_.empty() && !FORMAPAGO_.empty()) return true;
  run_.Log(IMPUTACION_.empty() ? " Imputacion" : " Formade Pago",
           " No definida en Variables de Usuario para ", cheques_);
  return false;
}

// Returns nothing when a setting, the form of payment, the imputation or the bank account is
// missing. Nothing has been stored by then, so the entry leaves no partial movement.
std::optional<Mbc> BankEntries::CreateBankMovement(const Entry& entry) {
  if (!SettingsAreDefined()) return std::nullopt;
  const Result<Fpf> form = FetchFormOfPayment(run_, FORMAPAGO_);
  if (!form || !FetchImputation(run_, IMPUTACION_)) return std::nullopt;
  run_.Trace(" loc:tpNativa ", settings_.tpNativa, " FPF:CPTBCO ", form->CPTBCO);

  Mbc header = NewHeader(entry, *form);
  header.indices() = LoadImputationIndexValues(entry, form->CPTBCO);
  header.NIVEL.clear();
  run_.Trace(" Para la compañia ", header.COMPANIA, " Banco ", entry.BANCO_G, " Sucursal ",
             entry.SUCURSAL_G, " Cuenta ", entry.CTA_BCO_G, " FECHA ", session_.cpc.FECHAFIN);
  const Result<Bct> bank_account = FetchBankAccount(run_, entry);
  if (!bank_account) return std::nullopt;
  // This is the beneficiary unless mode "E" replaces it with the cost centre's third party.
  header.BENEFICIARIO = bank_account->IDTERCERO;
  return header;
}

Mbc BankEntries::NewHeader(const Entry& entry, const Fpf& form) const {
  const Date end = session_.cpc.FECHAFIN;
  // With by_date, a payment outside the closing month keeps its own date. For a period ending 30
  // June, one of 2 July is posted on 2 July and one of 28 June on 30 June.
  const Date posted_on =
      settings_.by_date && entry.FTRANS.month() != end.month() ? entry.FTRANS : end;
  Mbc header = NewBankMovement(session_.glo, {entry, form, entry.VALOR, entry.FTRANS, posted_on,
                                              run_.bank_parameters().MONEDAP});
  header.OBSERVACION = "CREADO POR CCNOM";
  header.REFERENCIA1 = PayrollReference(session_.glo);
  if (cheques_) {
    header.BANCO = entry.BANCO_G;
    header.SUC_BCO = entry.SUCURSAL_G;
    header.CTA_BCO = entry.CTA_BCO_G;
  }
  // In mode "E" an entry can sum several payments, and these columns then show the first one's.
  if (settings_.InMode(kDetailedModes)) {
    header.N_CHEQUE = entry.N_CHEQUE;
    header.COMPROBANTE = entry.COMPROBANTE;
    header.IND_CHEQUE = cheques_ ? "1" : "";
  }
  if (settings_.InMode("A")) {
    header.TABLA = "CHQ";
    // Built by the same function as the voucher keys, so the movement can be matched to the run's
    // voucher of that type.
    header.CNSTABLA = StandardKeys(session_, entry.COMPROBANTE).CNSTABLA;
  }
  return header;
}

bool BankEntries::CreatePaymentCredit(const Entry& entry, const Mbc& header) {
  const Result<Bct> account =
      run_.db().Fetch<Bct>(entry.BANCO_G, entry.SUCURSAL_G, entry.CTA_BCO_G);
  if (!account) {
    run_.Log(" Para la compañia ", header.COMPANIA,
             " La cuenta Contable No existe , esta mal definida en la Tabla BCT  , Revise");
    // An account that is not found is logged and lets posting go on; a read that failed stops it.
    return !account.failed();
  }
  CheckLedgerAccount(run_, *account, "QCHQ", entry);
  run_.Trace(" Grabando para BCT:COD_CONTABLE ", account->COD_CONTABLE);
  return AddLine(entry, header, PaymentCredit(header, *account));
}

// The line is a copy, so what is filled in here does not reach the caller.
bool BankEntries::AddLine(const Entry& entry, const Mbc& header, Mbcd line) {
  line.indices() = LoadImputationIndexValues(entry, line.CUENTA);
  line.IDTERCERO = header.BENEFICIARIO;
  line.DESCRIPCION =
      Concat("Contabilizacion de ", cheques_ ? "Cheques " : "Transferencias ", header.FECHA);
  // The third party must be found before the line is added; if it is not, no line is written.
  return SetBankThirdParty(entry, line.IDTERCERO) && NextBankItem(run_, line).ok();
}

// A bank movement carries no third party, branch or division among its indices.
AnalysisIndices BankEntries::LoadImputationIndexValues(const Entry& entry,
                                                       std::string_view imputation) {
  // In the other modes an entry may mix employees and cost centres, so no indices are given.
  if (!settings_.InMode(kDetailedModes)) return {};
  AnalysisIndices values = entry.indices();
  values.IDTERCERO = values.SUCURSAL = values.DIVISION = values.SUBDIVISION = "";
  run_.Trace(" ANTES DE VERIFICAR REFERENCIAS", values);
  const Sql rows = IndicesOfImputation(session_.glo.CIAUSR, imputation);
  run_.Trace(" FILTRADO DEL IPFR ", rows);
  const std::string list = IndexList(run_.Select<Ipfr>(rows, Stops("{code} IPFR {detail}")));
  run_.Trace(" loc:indices ", list);
  // Keeps only the indices that the imputation's IPFR rows list.
  values = FilterIndices(values, list);
  run_.Trace(" DESPUES DE VERIFICAR REFERENCIAS", values);
  return values;
}

// In mode "E" the third party is that of the cost centre, and the run cannot do without it.
bool BankEntries::SetBankThirdParty(const Entry& entry, Text<20>& third_party) {
  run_.Trace(" NIT VERDTSINDICE loc:tpNativa ", settings_.tpNativa, " LOC:INDICEDTS ",
             settings_.INDICEDTS, " QCHQ:CCosto ", entry.CCOSTO);
  if (!settings_.InMode("E")) return true;
  const Result<Dts> cost_centre = run_.db().Fetch<Dts>(settings_.INDICEDTS, entry.CCOSTO);
  if (!cost_centre) {
    run_.Log(" NO ENCONTRO DTS PARA LOC:INDICEDTS ", settings_.INDICEDTS, " QCHQ:CCosto ",
             entry.CCOSTO, " SE DEJA EL DEL mbc ", third_party);
    // The third party passed in is left unchanged, but the entry fails and posting ends.
    return false;
  }
  third_party = cost_centre->IDTERCERO;
  return true;
}

}  // namespace kevo
