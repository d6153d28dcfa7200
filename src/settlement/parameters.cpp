#include "settlement/parameters.h"

#include "settlement/payment/document_kind.h"

namespace kevo {
namespace {

template <typename Row>
Row Required(Settlement& settlement, const Sql& rows, std::string_view subject) {
  const Result<Row> first = settlement.Select<Row>(rows).First();
  if (!first) settlement.Refuse("Diligencie parametros de ", subject);
  return *first;
}

Pmp ReadLoanParameters(Settlement& settlement) {
  const Result<Pmp> first =
      settlement.Select<Pmp>(Sql(" SELECT * FROM PMP ORDER BY PMP.ID")).First();
  settlement.Trace("-------------PMP ", first.status().ok(), " DEL_PREST ", first->DEL_PREST,
                   " GEN_AUX ", first->GEN_AUX);
  return *first;
}

Vbc ReadBankParameters(Settlement& settlement) {
  const SettlementSettings& settings = settlement.settings();
  if (settings.native_ledger == 0 || !NamesBankMovement(settings.document_kind)) return {};
  for (const Vbc& row : settlement.Select<Vbc>(Sql("SELECT * FROM VBC ORDER BY VBC.ID"))) {
    if (!row.MONEDAP.empty()) return row;
  }
  settlement.Refuse("Diligencie parametros de BANCOS VBC:MONEDAP  ENCONTRADO# 0");
  return {};
}

}  // namespace

SettlementParameters ReadParameters(Settlement& settlement) {
  SettlementParameters parameters;
  parameters.social_security =
      Required<Pss>(settlement, Sql("SELECT * FROM PSS ORDER BY PSS.ID"), "Seguridad Social");
  if (settlement.clean()) Required<Pce>(settlement, Sql("SELECT * FROM PCE"), "Cesantias");
  if (!settlement.clean()) return parameters;

  Session& session = settlement.session();
  session.pmp = ReadLoanParameters(settlement);
  session.tnm = *session.db.Fetch<Tnm>(session.emp.TIPO_NOM);
  parameters.banks = ReadBankParameters(settlement);
  return parameters;
}

}  // namespace kevo
