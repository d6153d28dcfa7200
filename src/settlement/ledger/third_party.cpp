/*
 * Settles the IDTERCERO and NIT of one accounting line. A setting picks the source: blank or N
 * follows the accounting rule, anything else walks the PUCR rows of the line's account. Either
 * path may name the employee, through a row cache that lasts as long as the object. The rule path
 * can also go from the employee's affiliation in ESE to the entity in ESS and take its number.
 */
#include "settlement/ledger/third_party.h"

#include <optional>

#include "accounting/common/accounting_rule.h"

namespace kevo {
namespace {

// The service that a pattern such as "%,SA%" names.
std::optional<Text<2>> ServiceOf(std::string_view pattern) {
  // With no comma the second search starts at npos and finds nothing, so the one test below covers
  // both marks. In "%,SA%" the comma is at 1 and the closing % at 4, which leaves the 2 characters
  // from position 2.
  const std::size_t comma = pattern.find(',');
  const std::size_t end = pattern.find('%', comma);
  if (end == std::string_view::npos) return std::nullopt;
  return pattern.substr(comma + 1, end - comma - 1);
}

// A blank IND_TERCERO passes this test, because the caller has to see it to end its search.
bool NamesThirdParty(const Pucr& relation, std::string_view voucher_type) {
  return !SameWord(relation.INDMODULO, "Contabilidad") && !SameWord(relation.INDMODULO, "CXC") &&
         AppliesTo(relation, voucher_type) && !SameWord(relation.IND_TERCERO, "N");
}

}  // namespace

void SettlementThirdParties::ResolveSettlementThirdParty(const Ccu& rule, Mcn& line) {
  const Text<20>& from_relations = settlement_.settings().third_party_from_relations;
  if (from_relations.empty() || SameWord(from_relations, "N"))
    return ThirdPartyFromRule(rule, line);
  ThirdPartyFromAccountRelations(line);
}

void SettlementThirdParties::ThirdPartyFromRule(const Ccu& rule, Mcn& line) {
  settlement_.Trace(" CCu_ CCU:IND_TERCERO ", rule.IND_TERCERO);
  if (rule.IND_TERCERO.empty() || SameWord(rule.IND_TERCERO, "N")) return;
  if (SameWord(rule.IND_TERCERO, "E")) {
    return EmployeeAsThirdParty(line, settlement_.employee(), employees_);
  }
  line.IDTERCERO = line.NIT = ThirdPartyFromAffiliation(rule);
}

// The rule's own text stands unless it leads to an entity.
Text<20> SettlementThirdParties::ThirdPartyFromAffiliation(const Ccu& rule) {
  settlement_.Trace(" BUSCA TERCERO CCU:NIT ", rule.NIT);
  const std::optional<Text<2>> service = ServiceOf(rule.NIT);
  if (!service) return rule.NIT;
  const Text<20>& employee = settlement_.employee().EMPLEADO;
  settlement_.Trace(" BUSCAR ESE EMPLEADO ", employee, " SERVICIO ", *service);
  const Result<Ese> affiliation = settlement_.db().Fetch<Ese>(employee, *service);
  if (!affiliation) return rule.NIT;
  const Result<Ess> entity = settlement_.db().Fetch<Ess>(affiliation->EMP_SS);
  return entity ? entity->IDEN_ADM : Text<20>(rule.NIT);
}

// The last relation that names a third party wins.
void SettlementThirdParties::ThirdPartyFromAccountRelations(Mcn& line) {
  // The order decides the result, since a later relation overwrites what an earlier one put on the
  // line.
  const Sql relations("SELECT * FROM PUCR WHERE PUCR.CUENTA = ? ORDER BY PUCR.INDMODULO,PUCR.ID",
                      line.COD_CONTABLE);
  settlement_.Trace(" FILTRADo PUCR ", relations);
  for (const Pucr& relation : settlement_.Select<Pucr>(relations)) {
    settlement_.Trace(" PUCR:CUENTA ", relation.CUENTA, " PUCR:INDMODULO ", relation.INDMODULO,
                      " PUCR:IND_TERCERO ", relation.IND_TERCERO, " PUCR:NIT ", relation.NIT);
    if (!NamesThirdParty(relation, line.COMPROBANTE)) continue;
    // A blank mark ends the walk, and the line keeps what earlier relations gave it.
    if (relation.IND_TERCERO.empty()) return;
    if (SameWord(relation.IND_TERCERO, "E")) {
      EmployeeAsThirdParty(line, settlement_.employee(), employees_);
    } else {
      line.IDTERCERO = line.NIT = relation.NIT;
    }
  }
}

}  // namespace kevo
