/*
 * Prepares sample company files and closes their periods through LIQ2601, the same entry that a
 * web host calls. Each function opens the file by name and lets go of it before returning, so the
 * steps share nothing but the file. Failures go to Require, which ends the process, so a caller
 * that gets control back can count on the step being done.
 */
#include "bench/scenarios.h"

#include <chrono>
#include <cstdio>

#include "bench/measure.h"
#include "closing/closing_window.h"
#include "closing/process_table.h"
#include "closing/web_entry.h"
#include "host/embedding/connection.h"
#include "host/embedding/hosted_session.h"
#include "host/sample/sample.h"
#include "host/sample/sample_company.h"
#include "platform/data/conditions.h"
#include "platform/runtime/system.h"

namespace kevo {
namespace {

// Times each process by watching the name of the current step change.
class Stopwatch final : public Screen {
 public:
  void Redraw(const ProgressView& progress) override {
    // Redraws within the same process are ignored, so a time covers the whole stretch between two
    // changes of name. It is printed when the next name arrives; steps with "Verifica" in their
    // name are timed but not printed.
    if (progress.process == process_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!process_.empty() && process_.find("Verifica") == std::string::npos) {
      const std::chrono::duration<double> elapsed = now - start_;
      std::printf("  %s %7.3f s\n", Pad(process_, 32).c_str(), elapsed.count());
    }
    process_ = progress.process;
    start_ = now;
  }

 private:
  std::string process_;
  std::chrono::steady_clock::time_point start_;
};

std::unique_ptr<Database> Open(const std::string& file) {
  Result<std::unique_ptr<Database>> db = OpenDatabase(DatabaseName(file));
  Require(db.status());
  return std::move(*db);
}

// Two periods to a month, starting with the first half of December 2026: period 0 gives month 12
// and half 1, period 1 the same month and half 2, period 3 month 13 and half 2. The months past 12
// are left to Date.
Cpr PeriodNumber(int period) {
  return SampleCompany::HalfMonth(Date(2026, 12 + period / 2, 1), period % 2 + 1);
}

std::string ProcessesWith(Database& db, std::string_view accounting) {
  std::vector<std::string> names;
  for (const Pci& process : db.Select<Pci>(ProcessesInOrder())) {
    // Keeps one accounting process at most, the one asked for; the others all stay, in the order
    // of the query.
    const bool is_accounting = process.PROCESO == "CCNOM" || process.PROCESO == "CCNIF";
    if (!is_accounting || process.PROCESO == accounting) names.push_back(process.PROCESO.str());
  }
  return FormatProcessList(names);
}

template <typename Row>
void CopyToPeriod(Database& db, SqlText<0> table, int Row::*number, const Cpr& period,
                  const Sql& only = {}) {
  // The rows always come from period 0, whichever period is being filled.
  const Sql rows("SELECT * FROM ? WHERE ? ?", Sql(table), InPeriod(table, PeriodNumber(0)), only);
  for (Row& row : db.Select<Row>(rows)) {
    // Clears the number read from the source row, which the copy must not carry over; Mlq has a
    // second one to clear.
    row.*number = 0;
    if constexpr (std::same_as<Row, Mlq>) row.NROINTERNO = 0;
    row.period() = period.period();
    Require(db.Insert(row));
  }
}

}  // namespace

void CreateSample(const std::string& file, int employees) {
  const Result<std::unique_ptr<Database>> db = CreateDatabase(DatabaseName(file));
  Require(db.status());
  Require(WriteSampleCompany(**db, employees));
}

void Close(const std::string& file, const Closing& closing) {
  Screen nothing;
  Stopwatch stopwatch;
  HostedSession hosted(Open(file), closing.print_processes ? stopwatch : nothing, "bench.log");
  Session& session = hosted.session();
  session.glo.CIAUSR = SampleCompany::kCompany;
  session.glo.DRIVERPEGAR = "||";
  session.glo.PATHDLL = (ProgramFolder() / "libraries" / "").string();
  session.zul.PROCESO_WEB = "Qweb.exe";
  session.zul.FILTRADO = ProcessesWith(session.db, closing.accounting);
  Require(session.db.Execute(Sql("UPDATE PCI SET ESTADO = 0")).status());

  const Cpr period = PeriodNumber(closing.period);
  // The order and widths follow the 23 characters that LIQ2601 reads. The accounting year and
  // month repeat those of the payroll period.
  const WebRequest request = {
      period.TIPO_NOM, period.CLASE_NOM, period.ANO, period.MES,
      period.PERIODO,  period.ANO,       period.MES, closing.reverse ? "1" : "0"};
  LIQ2601(session, request.Pack());
  if (session.closing_satisfactory) return;
  // The run log is the only account of what went wrong, so it is shown before Require ends the
  // process.
  for (const std::string& line : ReadLines(session.rru.path()))
    std::fprintf(stderr, "%s\n", line.c_str());
  Require(false, "the closing was not satisfactory");
}

void ReopenPeriods(const std::string& file) {
  Require(Open(file)->Execute(Sql("UPDATE CPR SET ESTADO = ?", "")).status());
}

void SettlePeriod(const std::string& file, int period) {
  const std::unique_ptr<Database> db = Open(file);
  const Cpr calendar = PeriodNumber(period);
  // One transaction for the calendar and its rows: a failed step ends the process before Commit,
  // and SQLite then keeps none of them.
  Require(db->Begin());
  Require(db->Put(calendar));
  Require(db->Put(SampleCompany::AccountingPeriodOf(calendar)));
  CopyToPeriod(*db, "MLQ", &Mlq::CNSMLQ, calendar, Sql(" AND MLQ.ESTADO <> ?", "5"));
  CopyToPeriod(*db, "CHQ", &Chq::ID, calendar);
  CopyToPeriod(*db, "CHQT", &Chqt::CNSCHQT, calendar);
  Require(db->Commit());
}

}  // namespace kevo
