/*
 * Rebuilds the payroll's accounting lines for a period. Write deletes the earlier lines, lists the
 * concepts of the settled movements, and goes through the accounting rules, handing each rule of a
 * listed concept to RulePosting. The posted lines collect in the caller's PassLines, whose balance
 * is checked before concepts without a rule are reported. QCPTO_ links the steps: it is filled
 * with false, marked as rules turn up, and read at the end.
 */
#include "accounting/payroll/payroll_lines.h"

#include <map>

#include "accounting/payroll/run_keys.h"

namespace kevo {
namespace {

class PayrollLines {
 public:
  PayrollLines(AccountingRun& run, PassLines& lines, const std::optional<FinancialLines>& financial)
      : run_(run), session_(run.session()), lines_(lines), financial_(financial) {}

  bool Write();
  const Ccu& last_rule() const { return last_rule_; }

 private:
  void DeletePreviousMovements();
  bool LoadPeriodConcepts();
  bool PostAccountingRules();
  Sql PayrollRules();
  bool ReportUnmappedConcepts();
  // The financial run compares concept codes without regard to case, so "a01" and "A01" are one
  // entry; the standard run takes them as written. Filling and searching QCPTO_ must both go
  // through here, or the codes would not meet.
  Text<4> Listed(const Text<4>& code) const { return financial_ ? Text<4>(Upper(code)) : code; }

  AccountingRun& run_;
  Session& session_;
  PassLines& lines_;
  const std::optional<FinancialLines>& financial_;
  std::map<Text<4>, bool> QCPTO_;  // The period's concepts, and whether each has a rule.
  Ccu last_rule_;
};

bool PayrollLines::Write() {
  DeletePreviousMovements();
  if (!LoadPeriodConcepts() || !PostAccountingRules()) return false;
  run_.Trace(" TOTAL DEBITOS ", lines_.debits(), " TOTAL CREDITOS ", lines_.credits());
  // The balance comes first: when it fails, the concepts without a rule are not looked at.
  return lines_.CheckBalance({.subject = "NOMINA", .log_ending = " REVISE"}) &&
         ReportUnmappedConcepts();
}

void PayrollLines::DeletePreviousMovements() {
  run_.Trace(" Antes de cargar el View Mcn para borrarlo");
  // Deleting first lets a period be run again without doubling its lines. The reference limits the
  // deletion to this payroll, so the period's other lines stay.
  run_.Execute(Sql("DELETE FROM MCN WHERE ? AND MCN.DOCTO_REF = ?", LinesOfPeriod(session_),
                   PayrollReference(session_.glo)),
               CopiesAndStops("{statement} {error} MCN {detail}"));
  run_.Trace(" DESPUES DE BORRAR EL MCN");
}

bool PayrollLines::LoadPeriodConcepts() {
  const Sql concepts("SELECT DISTINCT MLQ.CONCEPTO ?", SettledMovements(run_.period()));
  for (const Wdum& row :
       run_.Select<Wdum>(concepts, CopiesAndStops("{error} WDUM {detail} {statement}"))) {
    run_.progress().Yield();
    QCPTO_.emplace(Listed(row.C1), false);
  }
  // A read that broke off may still have listed some concepts, so having entries is not enough and
  // clean() decides.
  if (!QCPTO_.empty()) return run_.clean();
  session_.Inform("PERIODO DE NOMINA SIN MOVIMIENTO", "Revise");
  run_.report().AddFinding("PERIODO DE NOMINA SIN MOVIMIENTO ");
  return false;
}

bool PayrollLines::PostAccountingRules() {
  RulePosting posting(run_, lines_, financial_);
  run_.progress().Start(run_.db().CountRows(Ccu::table()));
  for (const Ccu& rule :
       run_.Select<Ccu>(PayrollRules(), CopiesAndStops("{statement} {error} CCU {detail}"))) {
    // Kept before the rule is matched, so it is the last rule read, even one whose concept the
    // period does not have.
    last_rule_ = rule;
    const auto listed = QCPTO_.find(Listed(rule.CONCEPTO));
    if (listed == QCPTO_.end()) continue;
    // The mark means that a rule exists for the concept, not that a line was made from it.
    listed->second = true;
    const Result<Cpt> concept_row = run_.db().Fetch<Cpt>(rule.CONCEPTO);
    run_.progress().Step(concept_row->DESCRIPCION);
    if (!concept_row) continue;
    run_.Trace(" Despues de validar el concepto ", rule.CONCEPTO, " ccu tipo ", rule.TIPO,
               " cuenta ", rule.CUENTA);
    if (!posting.PostConceptMovements(rule)) return false;
  }
  return run_.clean();
}

Sql PayrollLines::PayrollRules() {
  run_.Trace(" Antes de Abrir el CCU");
  Sql rules(
      "SELECT * FROM CCU WHERE CCU.TP_FTE = ? AND CCU.IDF_PRV = ??"
      " ORDER BY CCU.CONCEPTO,CCU.CUENTA,CCU.CNSCCU",
      "L", "N", financial_ ? Sql(" AND CCU.COMPROBANTE = ?", financial_->CBTE) : Sql());
  if (financial_ && run_.books().options().extended_trace) run_.Log(" filtro CCU ", rules);
  return rules;
}

bool PayrollLines::ReportUnmappedConcepts() {
  run_.Trace(" RECORDS(QCPTO) ", QCPTO_.size());
  run_.report().AddLine(Blanks(33));
  // The loop goes on after the first missing rule, so one run names every concept that still needs
  // one.
  bool all_mapped = true;
  for (const auto& [code, has_rule] : QCPTO_) {
    if (has_rule) continue;
    const std::string text = Concat("CONCEPTO ", Upper(code), " SIN PARAMETRIZACION CONTABLE");
    run_.Log(text);
    run_.report().AddFinding(text);
    all_mapped = false;
  }
  if (all_mapped) return true;
  session_.Inform("CONCEPTOS SIN DEFINICION CONTABLE ", "Revise");
  run_.report().AddLine(Blanks(33));
  run_.report().AddFinding("CONCEPTOS SIN DEFINICION CONTABLE REVISE");
  return false;
}

}  // namespace

std::optional<Ccu> WritePayrollLines(AccountingRun& run, PassLines& lines,
                                     const std::optional<FinancialLines>& financial) {
  PayrollLines pass(run, lines, financial);
  if (!pass.Write()) return std::nullopt;
  // Write succeeds only when there is at least one concept and each has a rule, so a rule has been
  // read by now.
  return pass.last_rule();
}

}  // namespace kevo
