/*
 * Checks grouped voucher lines against the chart of accounts and the index lists, and tells
 * whether all of them passed. ValidarQMCH goes through the lines in key order with one Validation,
 * which notes a fault and carries on, so one run shows every finding. Each check words its finding
 * and sends it to Report, directly or through ReportIndex, and Report alone sets the flag that
 * passed() reads. The lines must come from the grouping, which fills in their INDICES.
 */
#include "accounting/common/validation.h"

namespace kevo {
namespace {

class Validation {
 public:
  Validation(Books& books, const ValidationOptions& options)
      : books_(books), procedure_(books.procedure()), db_(procedure_.db()), options_(options) {}

  void Check(const LedgerLine& line, int position);
  // Speaks for all the lines checked so far, not just the last.
  bool passed() const { return !found_fault_; }

 private:
  void CheckAccount(const LedgerLine& line, int position);
  void CheckRequiredIndices(const LedgerLine& line);
  void CheckExtraIndices(const LedgerLine& line);
  void CheckIndexValues(const LedgerLine& line);
  // Whether `value` exists for the analysis index, in the company's own values where it has them.
  bool BUSCAR_DTS(std::string_view index, std::string_view value);
  void ReportIndex(const LedgerLine& line, const std::string& text, std::string_view remark = "");
  void Report(const std::string& logged, const std::string& reported);

  Books& books_;
  Procedure& procedure_;
  Database& db_;
  // A reference, so the options must outlive the validation.
  const ValidationOptions& options_;
  // The three caches start from db_, which therefore has to be declared before them.
  RowCache<Dtr> definitions_{db_};
  RowCache<Dts> shared_values_{db_};
  RowCache<Dtx> company_values_{db_};
  bool found_fault_ = false;
};

void Validation::Check(const LedgerLine& line, int position) {
  procedure_.Trace(" GLO:CIAUSR ", procedure_.session().glo.CIAUSR, " QMCHH:Cuenta ", line.CUENTA,
                   " LOC:INDICES ", line.INDICES, " QMCHH:UBICACION ", line.UBICACION);
  // The index checks run even when the account is unknown, so one line can give several findings.
  CheckAccount(line, position);
  CheckRequiredIndices(line);
  CheckExtraIndices(line);
  // The standard books check whether an index is present, but not whether its value exists.
  if (books_.financial_reporting()) CheckIndexValues(line);
  books_.TraceStep("CUENTA ", line.CUENTA, " INDICES ", line.INDICES, " VALOR ", line.VALOR,
                   " ERRORR# ", found_fault_, " CONTINUA# 1");
}

void Validation::CheckAccount(const LedgerLine& line, int position) {
  // A failed read ends up here as well and is reported like an account that does not exist.
  if (books_.CompanyAccount(line.CUENTA)) return;
  std::string text = Concat("CUENTA ", line.CUENTA, " NO EXISTENTE EN PLAN DE CUENTA - REVISE");
  if (const BooksOptions& books = books_.options(); books.book) {
    text += Concat(" COMPANIA ", Upper(books.company), " LIBRO ", *books.book);
    return Report(Concat(" ", text, " GLO:CIAUSR ", procedure_.session().glo.CIAUSR), text);
  }
  // The number goes to the log alone: the third line logs "ITEM I# 3 CUENTA ..." while the report
  // gets the text from "CUENTA" on.
  Report(Concat(options_.numbers_items ? Concat("ITEM I# ", position) : "", " ", text), text);
}

void Validation::CheckRequiredIndices(const LedgerLine& line) {
  for (const AnalysisIndex& index : books_.indices()) {
    // A fault is an index that the account's list names and the line leaves blank.
    if (!(line.*index.value).empty() || !index.ListedIn(line.INDICES)) continue;
    ReportIndex(line, Concat(" NO CARGO EL INDICE ", index.when_missing, " - REVISE"),
                index.name.ends_with("Division") ? Concat(" loc:INDICES ", line.INDICES) : "");
  }
}

// The reverse of CheckRequiredIndices: the line has a value for an index that the account's list
// does not name.
void Validation::CheckExtraIndices(const LedgerLine& line) {
  for (const AnalysisIndex& index : books_.indices()) {
    const Text<20>& value = line.*index.value;
    if (value.empty() || index.ListedIn(line.INDICES)) continue;
    // Chooses the wording alone, "SOBRA" or "NO CARGO"; the line is at fault either way.
    const bool surplus =
        options_.every_extra_is_surplus || index.name == "Ubicacion" || index.name == "Tercero";
    ReportIndex(line, Concat(surplus ? " SOBRA" : " NO CARGO", " EL INDICE ", index.when_extra, " ",
                             value, " - REVISE"));
  }
}

void Validation::CheckIndexValues(const LedgerLine& line) {
  for (const AnalysisIndex& index : books_.indices()) {
    const Text<20>& value = line.*index.value;
    // Blank and unlisted indices are left to the two checks before this one, so no index is
    // reported twice.
    if (value.empty() || !index.ListedIn(line.INDICES)) continue;
    // Third parties have a table of their own; the other indices share the value tables behind
    // BUSCAR_DTS.
    const bool exists = index.name == "Tercero" ? db_.Fetch<Pro>(value).status().ok()
                                                : BUSCAR_DTS(index.name, value);
    if (!exists) ReportIndex(line, Concat(index.when_unknown, value, " NO EXISTE - REVISE"));
  }
}

bool Validation::BUSCAR_DTS(std::string_view index, std::string_view value) {
  const Text<20>& company = books_.options().company;
  // Other than zero means that the index has its values by company, so the company joins the key
  // and DTX is read in place of DTS.
  const int by_company = definitions_.Fetch(index)->IND_CIA;
  procedure_.Trace(" INICIA BUSCAR_DTS DTR:INDICE ", index, " DTR:IND_CIA ", by_company, " CIA ",
                   company, " DATO ", value, " GLO:CIAUSR ", procedure_.session().glo.CIAUSR,
                   " SINDICE# 0");
  const Status& found = by_company != 0 ? company_values_.Fetch(index, value, company).status()
                                        : shared_values_.Fetch(index, value).status();
  if (!found.ok()) {
    procedure_.Trace(" ERROR POR ", by_company != 0 ? "DTX " : "DTS ", found.text(), " - ",
                     found.code(), " SINDICE# 1");
  }
  procedure_.Trace(" FIN BUSCAR_DTS DTR:INDICE ", index, " SINDICE# ", !found.ok());
  // A failed read counts as a value that does not exist. The trace above shows the opposite sense,
  // 0 for found and 1 for not found.
  return found.ok();
}

// `remark` reaches the report but not the log, whose text starts with a blank in financial
// reporting.
void Validation::ReportIndex(const LedgerLine& line, const std::string& text,
                             std::string_view remark) {
  const std::string finding = Concat("PARA LA CUENTA ", line.CUENTA, text);
  Report(Concat(books_.financial_reporting() ? " " : "", finding), Concat(finding, remark));
}

void Validation::Report(const std::string& logged, const std::string& reported) {
  found_fault_ = true;
  procedure_.Log(logged);
  // The report is optional; without one the finding is still logged and still fails the
  // validation.
  if (options_.report != nullptr) options_.report->AddFinding(reported);
}

}  // namespace

bool ValidarQMCH(Books& books, const LedgerLines& QMCHH, const ValidationOptions& options) {
  books.TraceStep(Blanks(48));
  books.TraceStep("----------------ValidarQMCH---------------------");
  // Whether an empty list passes is the caller's choice, and its message is logged in either case.
  if (QMCHH.empty()) {
    books.procedure().Log(options.when_empty);
    return options.accepts_empty;
  }
  books.procedure().Trace(" RECORDS(QMCHH) ", QMCHH.size());
  Validation validation(books, options);
  int position = 0;
  // Positions start at 1 and follow the key order, not the order in which the lines were entered.
  for (const LedgerLine* line : QMCHH.InKeyOrder()) validation.Check(*line, ++position);
  return validation.passed();
}

}  // namespace kevo
