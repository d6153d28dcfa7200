/*
 * Builds the table that tells which concept codes pay severance and which pay interest, and looks
 * codes up in it. Each list joins the parameter codes with those of a setting, and each code is
 * checked against the stored concepts before it enters. Load has to run before Find, which finds
 * nothing until then.
 */
#include "processes/severance/severance_concepts.h"

#include "platform/support/payroll.h"

namespace kevo {

void SeveranceConcepts::Load() {
  const Pce pce = *procedure_.Parameters<Pce>();
  const std::string severance = WithOthers(
      Concat(pce.CPTO_CES1, ",", pce.CPTO_CES2, ",", pce.CPTO_CES3, ",", pce.CPTO_CES4),
      "CCESA:OtrCptsCes", "Otros Conceptos Cesantias ha tener en cuenta SEPARADOS POR COMAS");
  // Severance goes in first because a code already present is not replaced; with interest first, a
  // code in both lists would become interest.
  LoadSeveranceConcepts(severance, SeveranceConcept::kSeverance);

  const std::string interest =
      WithOthers(Concat(pce.CPTO_INT1, ",", pce.CPTO_INT2, ",", pce.CPTO_INT3, ",", pce.CPTO_INT4),
                 "CCESA:OtrCptsInt",
                 "Otros Conceptos Intereses de Cesantias ha tener en cuenta SEPARADOS POR COMAS");
  LoadSeveranceConcepts(interest, SeveranceConcept::kInterest);
  procedure_.Trace(" Records(qce) ", size());
}

// The pointer leads into the map, whose entries stay in place when others are added, so it holds
// as long as this object lives.
const SeveranceConcept* SeveranceConcepts::Find(const Text<4>& code) const {
  const auto found = qce_.find(code);
  return found == qce_.end() ? nullptr : &found->second;
}

std::string SeveranceConcepts::WithOthers(std::string codes, std::string_view setting,
                                          std::string_view description) {
  const std::string others = LEERVSV(procedure_.db(), setting, description, kAlfanumerica, "");
  // Codes "A,B,C,D" with a setting of "E,F" give "(A,B,C,D,E,F)"; an empty setting adds no comma.
  if (!others.empty()) codes += "," + others;
  procedure_.Trace(" ", setting, " ", others, " loc:funcion ", codes);
  std::string list = Concat("(", codes, ")");
  procedure_.Trace(" ", setting, " ", others, " loc:funcion ", list);
  return list;
}

void SeveranceConcepts::LoadSeveranceConcepts(std::string_view list, std::string_view kind) {
  for (const Text<255>& item : O_BUSCAGR(list)) {
    if (item.empty()) continue;
    const Text<4> code = item;
    procedure_.Trace(" en qtx ", item, " LOC:CONCEPTO ", code);
    AddSeveranceConcept(code, kind);
  }
}

void SeveranceConcepts::AddSeveranceConcept(const Text<4>& code, std::string_view kind) {
  if (qce_.contains(code) || !procedure_.db().Fetch<Cpt>(code)) return;
  // Just the value 1 turns the flag on; with 0 or 2 the concept pays on the row of the retirement
  // date.
  const int previous_year = ToByte(variables_.VARCPTGEN(code, "Ccesa:CptoAnoAnt"));
  // TIPO is a view of `kind`, not a copy, so `kind` must be a constant that outlives the table, as
  // kSeverance is.
  qce_[code] = {kind, previous_year == 1};
  procedure_.Trace(" --GRABANDO QCE qce:concepto ", code, " qce:TIPO ", kind, " qce:Cptanoant ",
                   previous_year);
}

}  // namespace kevo
