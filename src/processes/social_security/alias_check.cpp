/*
 * Finds out whether a person who leaves a service under one employee code is still affiliated to
 * it under another. StillAffiliated gathers the codes from the origin identity and from the open
 * relations in EMX, then looks up the affiliation of each. Failed reads are noticed through the
 * database's failure count, not by passing a status along.
 */
#include "processes/social_security/alias_check.h"

namespace kevo {
namespace {

bool IsAliasKind(std::string_view kind) { return SameWord(kind, "N") || SameWord(kind, "C"); }

}  // namespace

bool AliasCheck::StillAffiliated(const Emp& employee, std::string_view service) {
  if (!options_.worded_for_settlement()) procedure_.Log("loc:MnjAlias", MnjAlias_.padded());
  if (!IsAliasKind(MnjAlias_)) return false;
  // Taken before the first read, so a failure anywhere in gathering or looking up the aliases
  // raises the count and the answer becomes yes.
  const int failures = db_.failures();
  const Aliases aliases = BuildAliasList(employee);
  procedure_.Trace("Records(QALIAS) ", aliases.size());
  return FindAliasEmployee(aliases, service) || db_.failures() != failures;
}

AliasCheck::Aliases AliasCheck::BuildAliasList(const Emp& employee) {
  procedure_.Trace("EMP:IDEMPLEADOOR ", employee.IDEMPLEADOOR);
  Aliases aliases;
  if (!employee.IDEMPLEADOOR.empty()) {
    const Result<Emp> origin = db_.Fetch<Emp>(employee.IDEMPLEADOOR);
    // Without the origin's row the relations in EMX are not tried either.
    if (!origin) return {};
    aliases.insert(origin->EMPLEADO);
  } else if (options_.aliases_need_origin) {
    return {};
  }
  // The origin must already be in the set, because LoadEmployeeAliases takes a set that isn't
  // empty to mean that there is one.
  LoadEmployeeAliases(employee, aliases);
  return aliases;
}

// A lone relation of someone with an origin identity is taken to be the one with that origin.
void AliasCheck::LoadEmployeeAliases(const Emp& employee, Aliases& aliases) {
  const bool has_origin = !aliases.empty();
  const Sql open("FROM EMX WHERE EMX.EMPLEADO = ? AND ?", employee.EMPLEADO,
                 OrNull("EMX.ESTADO", Sql("= ?", " ")));
  const Sql count("SELECT COUNT(*) ?", open);
  const Decimal relations = procedure_.Scalar(count);
  procedure_.Trace("FILTRADO EMX ", count, " TALIAS# ", relations, " ENCEMP# ", has_origin);
  // With an origin, one relation adds nothing and two or more are read. Without an origin, a
  // single relation is read as well.
  if (relations == 0 || (relations == 1 && has_origin)) return;

  const Sql in_order("SELECT * ? ORDER BY EMX.TIPO_REL,EMX.EMPLEADO", open);
  if (!options_.worded_for_settlement()) procedure_.Trace(" LoadEmployeeAliases ", in_order);
  for (const Emx& relation : procedure_.Select<Emx>(in_order)) {
    const bool is_self = has_origin && relation.IDEMPLEADO == employee.EMPLEADO;
    if (IsAliasKind(relation.TIPO_REL) && !is_self) aliases.insert(relation.IDEMPLEADO);
  }
}

bool AliasCheck::FindAliasEmployee(const Aliases& aliases, std::string_view service) {
  bool affiliated = false;
  for (const Text<20>& alias : aliases) {
    if (options_.aliases_must_be_employees && !db_.Fetch<Emp>(alias)) continue;
    // A missing row gives a state other than "R", and so counts as affiliated.
    const Text<1> state = db_.Fetch<Ese>(alias, service)->ESTADO;
    if (!options_.worded_for_settlement()) procedure_.Trace(" ALIAS ", alias, " ESTADO ", state);
    if (state != "R") affiliated = true;
  }
  return affiliated;
}

}  // namespace kevo
