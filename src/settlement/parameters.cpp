/*
 * Gathers the parameter rows of a settlement before its steps run. Social security and severance
 * rows are required and checked first, each refusal ending the reading; then the session's loan
 * and payroll type rows are set and the bank row is chosen.
 */
#include "settlement/parameters.h"

#include "settlement/payment/document_kind.h"

namespace kevo {
namespace {

// Hands back a row even after refusing, so the caller must ask clean() before going on.
template <typename Row>
Row Required(Settlement& settlement, const Result<Row>& row, std::string_view subject) {
  if (!row) settlement.Refuse("Diligencie parametros de ", subject);
  return *row;
}

Pmp ReadLoanParameters(Settlement& settlement) {
  const Result<Pmp> first = settlement.Parameters<Pmp>();
  settlement.Trace("-------------PMP ", first.status().ok(), " DEL_PREST ", first->DEL_PREST,
                   " GEN_AUX ", first->GEN_AUX);
  return *first;
}

Vbc ReadBankParameters(Settlement& settlement) {
  const SettlementSettings& settings = settlement.settings();
  if (settings.native_ledger == 0 || !NamesBankMovement(settings.document_kind)) return {};
  // The first row with a currency is taken, and rows without one are passed over.
  for (const Vbc& row : settlement.Select<Vbc>(ParameterRows(Vbc::table()))) {
    if (!row.MONEDAP.empty()) return row;
  }
  settlement.Refuse("Diligencie parametros de BANCOS VBC:MONEDAP  ENCONTRADO# 0");
  return {};
}

}  // namespace

SettlementParameters ReadParameters(Settlement& settlement) {
  SettlementParameters parameters;
  parameters.social_security =
      Required(settlement, settlement.Parameters<Pss>(), "Seguridad Social");
  if (!settlement.clean()) return parameters;
  // Only the presence of a row matters here; its contents are not kept.
  Required(settlement, settlement.Select<Pce>(Sql("SELECT * FROM PCE")).First(), "Cesantias");
  if (!settlement.clean()) return parameters;

  Session& session = settlement.session();
  session.pmp = ReadLoanParameters(settlement);
  session.tnm = *session.db.Fetch<Tnm>(session.emp.TIPO_NOM);
  parameters.banks = ReadBankParameters(settlement);
  return parameters;
}

}  // namespace kevo
