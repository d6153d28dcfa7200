#include "loans/loan_closing.h"

#include <algorithm>

#include "loans/policies/p96_policy.h"
#include "loans/policies/pcd_policy.h"
#include "processes/common/procedure.h"

namespace kevo {
namespace {

constexpr PcdMember kPcdMembers[] = {
    {.name = "PAANU"},
    {.name = "PACCT", .probes_register = true, .yields_in_movements = true, .traces_marks = true},
    {.name = "PACUN"},
    {.name = "PAFGE"},
    {.name = "PAFIN", .traces_sum_int = true},
    {.name = "PAIGU"},
    {.name = "PAKSI"},
    {.name = "PAPPG"},
    {.name = "PAPSL"},
    {.name = "PAPVR"},
    {.name = "PASCM"},
    {.name = "PATKP", .traces_plan = true},
};

class LoanClosing : public Procedure {
 public:
  using Procedure::Procedure;

  void Run();

 private:
  std::vector<AmortizationType> ReadAmortizationTypes();
  void RunPolicyOf(const AmortizationType& type, std::size_t percent);
};

void LoanClosing::Run() {
  if (db_.CountRows(Mam::table()) == 0) return Log("Cpres - No hay tabla de Amortizaciones (MAM)");
  session_.pmp = *db_.Select<Pmp>(ParameterRows(Pmp::table())).First();
  const std::vector<AmortizationType> types = ReadAmortizationTypes();
  if (types.empty()) return Log("No hay registro del MAM  ");
  std::size_t started = 0;
  for (const AmortizationType& type : types) RunPolicyOf(type, ++started * 100 / types.size());
}

std::vector<AmortizationType> LoanClosing::ReadAmortizationTypes() {
  const Sql sql(" SELECT MAM.TP_AMORTIZA, MAM.DLL_ABO FROM MAM ORDER BY MAM.TP_AMORTIZA");
  std::vector<AmortizationType> types;
  for (const Wdum& row :
       Select<Wdum>(sql, CopiesAndStops("{statement} ERROR {error} WDUM MAM {detail}"))) {
    if (!row.C2.empty()) types.push_back({Upper(row.C1), Upper(row.C2)});
  }
  std::ranges::stable_sort(types, {}, &AmortizationType::TP_AMORTIZA);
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
  if (name == "PAP96") {
    RunP96Policy(session);
    return true;
  }
  const auto* member = std::ranges::find(kPcdMembers, name, &PcdMember::name);
  if (member == std::end(kPcdMembers)) return false;
  RunPcdPolicy(session, *member);
  return true;
}

}  // namespace kevo
