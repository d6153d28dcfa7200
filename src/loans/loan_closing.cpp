/*
 * Runs one policy for each amortization type in MAM. The types are read, put in capitals, sorted
 * and reduced to one per code, and each becomes the session's current type before its policy runs.
 * Policy names are looked up in a list built from frame/processes.def; one of them goes to the P96
 * policy and the others to the PCD policy, with the settings of their member. A type whose policy
 * is not in the list is logged, and the run goes on with the next.
 */
#include "loans/loan_closing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "loans/policies/p96_policy.h"
#include "loans/policies/pcd_policy.h"
#include "processes/common/procedure.h"

namespace kevo {
namespace {

// The include turns each LOAN_POLICY(name) into a quoted name, so RunLoanPolicy refuses a policy
// that is not in that file.
constexpr std::string_view kPolicies[] = {
#define LOAN_POLICY(name) #name,
#include "frame/processes.def"
};

// The members that differ from the plain one.
constexpr PcdMember kDistinctMembers[] = {
    {.name = "PACCT", .probes_register = true, .yields_in_movements = true, .traces_marks = true},
    {.name = "PAFIN", .traces_sum_int = true},
    {.name = "PATKP", .traces_plan = true},
};

bool IsLoanPolicy(std::string_view name) {
  return std::ranges::find(kPolicies, name) != std::end(kPolicies);
}

// A name outside kDistinctMembers gets a member with every other setting at its default.
PcdMember MemberCalled(std::string_view name) {
  const auto* distinct = std::ranges::find(kDistinctMembers, name, &PcdMember::name);
  return distinct == std::end(kDistinctMembers) ? PcdMember{.name = name} : *distinct;
}

// An amortization type under its code in MAM.
struct MamType {
  std::string code;
  AmortizationType type;
};

class LoanClosing : public Procedure {
 public:
  using Procedure::Procedure;

  void Run();

 private:
  std::vector<AmortizationType> ReadAmortizationTypes();
  std::vector<AmortizationType> DistinctTypes(const std::vector<MamType>& rows);
  void RunPolicyOf(const AmortizationType& type, std::size_t percent);
};

void LoanClosing::Run() {
  if (db_.CountRows(Mam::table()) == 0) return Log("Cpres - No hay tabla de Amortizaciones (MAM)");
  // Loaded before the loop, since the policies work on the loan parameters held in the session.
  session_.pmp = *db_.Select<Pmp>(ParameterRows(Pmp::table())).First();
  const std::vector<AmortizationType> types = ReadAmortizationTypes();
  if (types.empty()) return Log("No hay registro del MAM  ");
  std::size_t started = 0;
  // Counted before dividing, so the last type shows 100: three types give 33, 66 and 100.
  for (const AmortizationType& type : types) RunPolicyOf(type, ++started * 100 / types.size());
}

std::vector<AmortizationType> LoanClosing::ReadAmortizationTypes() {
  const Sql sql(" SELECT MAM.TP_AMORTIZA, MAM.DLL_ABO FROM MAM ORDER BY MAM.TP_AMORTIZA");
  std::vector<MamType> rows;
  for (const Wdum& row :
       Select<Wdum>(sql, CopiesAndStops("{statement} ERROR {error} WDUM MAM {detail}"))) {
    // A type that names no policy is left out. The code is kept as the table has it for the log,
    // beside the capitals used to compare.
    if (!row.C2.empty()) rows.push_back({std::string(row.C1), {Upper(row.C1), Upper(row.C2)}});
  }
  // The query sorted the codes before they were put in capitals, and DistinctTypes needs equal
  // ones side by side. A stable sort keeps the order of the query among equals, which decides the
  // one kept.
  std::ranges::stable_sort(rows, {}, [](const MamType& row) { return row.type.TP_AMORTIZA; });
  return DistinctTypes(rows);
}

// Codes that differ only in letter case or beyond the width of a type are one type, and running
// its policy twice would book the same movements twice: the first of them that names a known
// policy keeps it, or else the first.
std::vector<AmortizationType> LoanClosing::DistinctTypes(const std::vector<MamType>& rows) {
  std::vector<AmortizationType> types;
  for (auto first = rows.begin(); first != rows.end();) {
    const auto end = std::ranges::find_if(first, rows.end(), [&](const MamType& row) {
      return row.type.TP_AMORTIZA != first->type.TP_AMORTIZA;
    });
    const auto known = std::ranges::find_if(
        first, end, [](const MamType& row) { return IsLoanPolicy(row.type.DLL_ABO); });
    // If a names an unknown policy and A a known one, the row of A is kept and that of a is logged
    // as left out.
    const auto kept = known == end ? first : known;
    for (auto row = first; row != end; ++row) {
      if (row == kept) continue;
      Log("Cpres - Tipo de amortizacion ", row->code, " omitido, su codigo es el de ", kept->code);
    }
    types.push_back(kept->type);
    first = end;
  }
  return types;
}

void LoanClosing::RunPolicyOf(const AmortizationType& type, std::size_t percent) {
  session_.qmam = type;
  glo_.TREG = static_cast<int>(percent);
  progress_.Show(" Politica de abono de Prestamos ", type.DLL_ABO);
  if (RunLoanPolicy(session_, type.DLL_ABO)) return;
  Log("Politica de Cierre de Prestamos ", type.DLL_ABO.padded(), " No Encontrada");
}

}  // namespace

void CPRES(Session& session) { LoanClosing(session).Run(); }

bool RunLoanPolicy(Session& session, std::string_view name) {
  // Letter case counts here; the closing passes names already in capitals.
  const auto* policy = std::ranges::find(kPolicies, name);
  if (policy == std::end(kPolicies)) return false;
  if (*policy == "PAP96") {
    RunP96Policy(session);
  } else {
    RunPcdPolicy(session, MemberCalled(*policy));
  }
  return true;
}

}  // namespace kevo
