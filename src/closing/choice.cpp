/*
 * Checks the choice of payroll, period and accounting period against the database and makes the
 * rows found current in the session. The checks go from the cheapest to the most dependent and
 * stop at the first that fails, so rows taken before that point stay current after a refusal.
 * Small lookups beside them suggest a kind of closing and give the text that a control shows.
 */
#include "closing/choice.h"

#include "platform/support/period_texts.h"

namespace kevo {
namespace {

template <typename... Pieces>
bool Refuse(Session& session, const Pieces&... reason) {
  session.Log(reason...);
  return false;
}

bool IsComplete(const Globals& glo) {
  // The kind of closing, TIPNMN, is not required here.
  return !(glo.TIPO_NOM.empty() || glo.CLASE_NOM.empty() || glo.ANO.empty() || glo.MES.empty() ||
           glo.PRD.empty() || glo.ANO_M.empty() || glo.MES_M.empty());
}

template <typename Row>
bool MakeCurrent(Row& current, const Result<Row>& fetched) {
  // The row is replaced even when the fetch failed, so the current row may be used only after a
  // true result.
  current = *fetched;
  return static_cast<bool>(fetched);
}

}  // namespace

std::string_view DeriveClosingKind(const Cpr& period) {
  // Case does not matter: "v" gives "P", "d" gives "V", and an empty or unknown type gives "N".
  const std::string type = Upper(period.TIPOPERIODO);
  if (type == "V") return "P";
  return type == "F" || type == "D" ? "V" : "N";
}

bool ValidateClosingParameters(Session& session) {
  const Globals& glo = session.glo;
  const std::string payroll =
      Concat(" GLO:tipo_nom ", glo.TIPO_NOM, " GLO:clase_nom ", glo.CLASE_NOM);
  if (!IsComplete(glo)) {
    return Refuse(session, " ERROR CON LOS DATOS", payroll, " ANO NOM ", glo.ANO, " MES NOM ",
                  glo.MES, " PERIODO NOM ", glo.PRD, " ANO CONTALBE ", glo.ANO_M, " MES CONTABLE ",
                  glo.MES_M);
  }
  if (!MakeCurrent(session.nom, session.db.Fetch<Nom>(glo.TIPO_NOM, glo.CLASE_NOM))) {
    return Refuse(session, " ERROR ABRIENDO NOMINA", payroll);
  }
  if (!session.FetchPeriod().ok()) {
    return Refuse(session, " ERROR ABRIENDO PERIODO", payroll, " ANO ", glo.ANO, " MES ", glo.MES,
                  " PERIODO ", glo.PRD);
  }
  // A period is open only while its state is empty; any value closes it.
  if (!session.cpr.ESTADO.empty()) {
    return Refuse(session, ClosedPeriod(glo));
  }
  if (const Status taken = TakeAccountingPeriod(session); taken.failed()) {
    return Refuse(session, taken.detail());
  }
  return true;
}

Status TakeAccountingPeriod(Session& session) {
  const Globals& glo = session.glo;
  if (MakeCurrent(session.cpc, session.db.Fetch<Cpc>(glo.CIAUSR, glo.ANO_M, glo.MES_M))) return {};
  // Returned and not logged, so that each caller decides how to report it.
  return Status::Error(Concat(" PERIODO CONTABLE NO EXISTE ANO ", glo.ANO_M, " MES ", glo.MES_M,
                              " COMPAÑIA ", glo.CIAUSR));
}

std::string ChoiceShownBy(const Globals& glo, std::string_view control) {
  const std::pair<std::string_view, std::string_view> shown[] = {
      {"?GLO:TIPO_NOM", glo.TIPO_NOM}, {"?GLO:CLASE_NOM", glo.CLASE_NOM},
      {"?GLO:ANO", glo.ANO},           {"?GLO:MES", glo.MES},
      {"?GLO:PRD", glo.PRD},           {"?glo:ano_m", glo.ANO_M},
      {"?glo:mes_m", glo.MES_M},       {"?GLO:TIPNMN", glo.TIPNMN},
  };
  for (const auto& [name, value] : shown) {
    // The match is exact, case included: "?glo:ano_m" finds the accounting year, "?GLO:ANO_M"
    // gives an empty text.
    if (name == control) return std::string(value);
  }
  return "";
}

}  // namespace kevo
