/*
 * Gives the company its voucher types, a chart of accounts and the rules that post each concept.
 * AddAccounting writes the parameters and the two fixed accounts, then reads the cost centres and
 * concepts back from the database, so one that is added later gets no rules. AddConcept pairs a
 * rule for the concept's own account with one for the salaries payable, and the functions that
 * build the first rule also add the account it names.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

constexpr std::string_view kCompany = SampleCompany::kCompany;
constexpr std::string_view kBook = "LN";
constexpr std::string_view kPayrollVouchers = "07";
constexpr std::string_view kPolicy = "NOMINA";

// A chart of accounts with the rules that post every concept to it. An earning is an expense of the
// cost centre; a deduction is owed to a creditor of its own, and becomes a payable.
class SampleChart {
 public:
  explicit SampleChart(SampleCompany& company) : company_(company) {}

  void AddParameters();
  void AddCostCentre(std::string_view code);
  void AddConcept(const Cpt& concept_row);
  void AddAccount(std::string_view account, std::string_view name, std::string_view index = "");
  void AddImputation(std::string_view account);

 private:
  Ccu ExpenseRule(const Cpt& earning);
  Ccu CreditorRule(const Cpt& deduction);
  void AddThirdParty(std::string_view code, std::string_view name);

  // Not owned: the company must outlive the chart.
  SampleCompany& company_;
};

void SampleChart::AddParameters() {
  for (const auto& [code, name] : {std::pair{kPayrollVouchers, "Nómina"},
                                   {"15", "Cheques"},
                                   {"02", "Transferencias"},
                                   {kSampleSettlementVouchers, "Liquidaciones definitivas"}}) {
    Cbt type;
    type.COMPANIA = kCompany;
    type.COMPROBANTE = code;
    type.DESCRIPCION = name;
    company_.Add(type);
  }
  Cutp policy;
  policy.COMPANIA = kCompany;
  policy.POLCONTABLE = kPolicy;
  policy.TPASIENTO = "CXP";
  policy.TRANSACCION = "DESCUENTOS";
  company_.Add(policy);

  Trf terms;
  terms.COMPANIA = kCompany;
  // The same code as in the policy, so that the two rows match.
  terms.TRANSACCION = policy.TRANSACCION;
  terms.DIAS_VENCE = terms.DIAS_CUOTA = 10;
  company_.Add(terms);
}

void SampleChart::AddCostCentre(std::string_view code) {
  Cco cost_centre;
  cost_centre.CCOSTO = code;
  cost_centre.DESCRIPCION = Concat("Centro de costo ", code);
  cost_centre.CCO_EQV = Concat("G", code);
  company_.Add(cost_centre);

  Dts value;
  value.INDICE = "Ccosto";
  value.DATO = code;
  value.DESCRIPCION = cost_centre.DESCRIPCION;
  // Centre CC02 gets the third party TCC02, whose own row is added below under the same code.
  value.IDTERCERO = Concat("T", code);
  company_.Add(value);
  AddThirdParty(value.IDTERCERO, value.DESCRIPCION);
}

// The payroll and the final settlements post alike.
void SampleChart::AddConcept(const Cpt& concept_row) {
  // Every type but "1" is handled as a deduction.
  const bool earning = concept_row.TIPO == "1";
  Ccu salaries;
  salaries.CUENTA = kSampleSalariesPayable;
  // The salaries payable take the side opposite to the concept's own account: an earning debits
  // its expense and credits them, a deduction debits them and credits its creditor.
  salaries.TIPO = earning ? "C" : "D";
  salaries.IND_TERCERO = "E";
  // Two rules for two families make four rows for each concept. The list is built once before the
  // loop, so the account and the creditor are added once too, and `rule` is a copy that can be
  // changed freely.
  for (Ccu rule : {earning ? ExpenseRule(concept_row) : CreditorRule(concept_row), salaries}) {
    rule.CONCEPTO = concept_row.CONCEPTO;
    rule.COMPROBANTE = kPayrollVouchers;
    rule.TP_FTE = "L";
    for (const char* family : {"N", "L"}) {
      rule.IDF_PRV = family;
      company_.Add(rule);
    }
  }
}

// Concept 1210 gives the account 51051210, which is added here with the cost centre as its index,
// the same one that the rule names as its structure.
Ccu SampleChart::ExpenseRule(const Cpt& earning) {
  Ccu rule;
  rule.CUENTA = Concat("5105", earning.CONCEPTO);
  rule.TIPO = "D";
  rule.IND_TERCERO = "N";
  rule.IND_CCO = "Movimiento";
  rule.ESTRUCTURA = "Ccosto";
  rule.IND_EQV = 1;
  AddAccount(rule.CUENTA, earning.DESCRIPCION, "Ccosto");
  return rule;
}

// Concept 2100 gives the account 23702100 and the creditor 900002100. Besides returning the rule,
// this adds the creditor, the account, its imputation and a relation for each of two modules, so
// it must run just once for a concept.
Ccu SampleChart::CreditorRule(const Cpt& deduction) {
  Ccu rule;
  rule.CUENTA = Concat("2370", deduction.CONCEPTO);
  rule.TIPO = "C";
  rule.IND_TERCERO = "S";
  rule.NIT = Concat("90000", deduction.CONCEPTO);
  AddThirdParty(rule.NIT, Concat("Acreedor: ", deduction.DESCRIPCION));
  AddAccount(rule.CUENTA, deduction.DESCRIPCION, "Tercero");
  AddImputation(rule.CUENTA);
  for (const char* module : {"Contabilidad", "CXP"}) {
    Pucr relation;
    relation.CUENTA = rule.CUENTA;
    relation.INDMODULO = module;
    company_.Add(relation);
  }
  return rule;
}

// An account needs a row in the chart and another in the company's book. One with an index gets a
// third row; with an empty index, as for the bank account, it stops at two.
void SampleChart::AddAccount(std::string_view account, std::string_view name,
                             std::string_view index) {
  Puc in_chart;
  in_chart.CUENTA = in_chart.CNSPUC = account;
  in_chart.DESCRIPCION = name;
  company_.Add(in_chart);

  Cue of_company;
  of_company.COMPANIA = kCompany;
  of_company.CUENTA = account;
  of_company.LIBRO = kBook;
  company_.Add(of_company);
  if (index.empty()) return;

  Cui carried;
  carried.COMPANIA = kCompany;
  carried.CUENTA = account;
  carried.LIBRO = kBook;
  carried.INDICE = index;
  company_.Add(carried);
}

// Called for the accounts that hold payables, which are the salaries payable and each creditor's;
// the expense and bank accounts get none.
void SampleChart::AddImputation(std::string_view account) {
  Ipf imputation;
  imputation.COMPANIA = kCompany;
  imputation.IMPUTACION = account;
  imputation.TP_IMPT = "6";
  imputation.DB_CR = "CR";
  imputation.POLCONTABLE = kPolicy;
  company_.Add(imputation);
}

void SampleChart::AddThirdParty(std::string_view code, std::string_view name) {
  Pro third_party;
  third_party.IDTERCERO = code;
  third_party.DESCRIPCION = name;
  company_.Add(third_party);
}

}  // namespace

void AddAccounting(SampleCompany& company) {
  company.AddProcess("CCNOM", "Contabilización", 1);
  company.AddProcess("CCNIF", "Contabilización NIIF", 2, /*active=*/false);
  company.SetVariable("CCNIF:McnRedondeo", "D");

  SampleChart chart(company);
  chart.AddParameters();
  chart.AddAccount(kSampleSalariesPayable, "Salarios por pagar");
  chart.AddImputation(kSampleSalariesPayable);
  chart.AddAccount(kSampleBankLedgerAccount, "Bancos");
  Database& db = company.db();
  // UNION drops duplicates, so a centre found both in EMP and in MLQ is added once.
  const Sql cost_centres("SELECT CCOSTO FROM EMP UNION SELECT CCOSTO FROM MLQ ORDER BY 1");
  for (const Wdum& row : db.Select<Wdum>(cost_centres)) chart.AddCostCentre(row.C1);
  for (const Cpt& row : db.Select<Cpt>(Sql("SELECT * FROM CPT ORDER BY CPT.CONCEPTO"))) {
    chart.AddConcept(row);
  }
}

}  // namespace kevo
