/*
 * Sets up a small company in a database behind a faulty driver, and runs closings and reversals on
 * it. The constructor creates the tables and fills the globals that name the company and its
 * period; the helpers that add rows take the period from these globals. A run writes the process
 * table, reopens the period if it is a reversal, and calls LIQ2601 with either a packed web
 * request or a scripted user. Its outcome is read from the session.
 */
#include "tests/support/test_company.h"

#include "accounting/financial/voucher_procedure.h"
#include "closing/closing_window.h"
#include "closing/unfinished_runs.h"
#include "closing/web_entry.h"
#include "platform/data/conditions.h"
#include "platform/drivers/sqlite/sqlite_driver.h"

namespace kevo {
namespace {

// Without a driver, the company lives in an SQLite database in memory. The outermost driver is
// always a FaultyDriver, which the cast in the constructor of TestCompany depends on.
std::unique_ptr<Driver> WithFaults(std::unique_ptr<Driver> driver) {
  if (!driver) driver = *OpenSqlite(":memory:", IfMissing::kCreate);
  return std::make_unique<FaultyDriver>(std::move(driver));
}

std::string WholeText(const std::filesystem::path& file) {
  std::string whole;
  for (const std::string& line : ReadLines(file)) whole += line + "\n";
  return whole;
}

}  // namespace

// Sets columns by name. A failed assertion leaves only this function: the remaining fields stay as
// they were, and the caller continues.
void Fill(const Table& table, Record& row, const Fields& fields) {
  for (const Field& field : fields) {
    std::size_t position = 0;
    const Cell cell = field.cell.Read(position);
    const Column* column = table.Find(field.column);
    ASSERT_TRUE(column != nullptr && column->Fits(cell)) << table.name << "." << field.column;
    column->Set(row, cell);
  }
}

TestCompany::TestCompany(Contents contents, std::unique_ptr<Driver> driver)
    : db(WithFaults(std::move(driver))),
      faults(static_cast<FaultyDriver&>(db.driver())),
      session(db, screen, clock, folder_.path() / "run.log") {
  const Status created = db.CreateTables();
  EXPECT_TRUE(created.ok()) << created.Describe();
  RegisterVoucherProcedure(db, clock);

  Globals& glo = session.glo;
  glo.CIAUSR = "01";
  glo.USUARIO = session.zul.USUARIO = "ANA";
  glo.IDSEDE = "1";
  glo.DRIVERPEGAR = "||";
  glo.PATHDLL = KEVO_BUILD_FOLDER "/libraries/";
  glo.TIPO_NOM = "Q";
  glo.CLASE_NOM = "M";
  glo.ANO = glo.ANO_M = "2026";
  glo.MES = glo.MES_M = "12";
  glo.PRD = "01";
  // An empty company has its tables and globals, but no period row, so a test opens one itself.
  if (contents == kEmpty) return;

  Add<Nom>({{"TIPO_NOM", "Q"}, {"CLASE_NOM", "M"}, {"DESCRIPCION", "Quincenal"}});
  Add<Tnm>({{"TIPO_NOM", "Q"}, {"DIAS_PERIODO", 15}, {"HRS_DIA", 8}, {"FACTOR", 1}});
  OpenPeriod("01", Date(2026, 12, 1), Date(2026, 12, 15));
}

// The type and class are those in the globals at the time of the call.
Emp TestCompany::AddEmployee(std::string_view code, const Fields& more) {
  Emp employee;
  employee.EMPLEADO = code;
  employee.APELLIDO = Concat("Apellido ", code);
  employee.NOMBRE = "Nombre";
  employee.TIPO_NOM = session.glo.TIPO_NOM;
  employee.CLASE_NOM = session.glo.CLASE_NOM;
  employee.F_ANTIGUEDAD = Date(2020, 1, 1);
  employee.Ind_P_Liq = "1";
  return Add(more, employee);
}

// The movement belongs to the period that the globals name now, so one added after OpenPeriod
// falls in the newly opened period.
Mlq TestCompany::AddMovement(std::string_view employee, std::string_view concept_code, double value,
                             const Fields& more) {
  Mlq movement;
  movement.period() = session.glo.period();
  movement.EMPLEADO = employee;
  movement.CONCEPTO = concept_code;
  movement.VALOR = value;
  return Add(more, movement);
}

// The last day decides the year and month: a period from 28 December 2026 to 3 January 2027 counts
// as January 2027. The globals are set first, because the period's key is copied from them.
void TestCompany::OpenPeriod(std::string_view number, Date first, Date last, const Fields& more) {
  Globals& glo = session.glo;
  glo.ANO = glo.ANO_M = Digits(last.year(), 4);
  glo.MES = glo.MES_M = Digits(last.month(), 2);
  glo.PRD = number;
  Cpr period;
  period.period() = glo.period();
  period.F_INI = first;
  period.F_FIN = last;
  session.cpr = Add(more, period);

  // Starting from a blank record keeps fields of an earlier accounting month from carrying over.
  Cpc& accounting = session.cpc = {};
  accounting.COMPANIA = glo.CIAUSR;
  accounting.ANO = glo.ANO;
  accounting.MES = glo.MES;
  accounting.FECHAINI = Date(last.year(), last.month(), 1);
  // Relies on Date to carry over: for December 2026 it is given day 0 of month 13, meaning 31
  // December.
  accounting.FECHAFIN = Date(last.year(), last.month() + 1, 0);
  EXPECT_TRUE(db.Put(accounting).ok());
}

void TestCompany::SetVariable(std::string_view name, std::string_view value) {
  // Names match in any case, so setting "abc" replaces "ABC" instead of adding a second row.
  Execute(Sql("DELETE FROM VSV WHERE UPPER(VARIABLE) = UPPER(?)", name));
  Add<Vsv>({{"VARIABLE", name}, {"VALOR", value}});
}

void TestCompany::SetVariables(const Variables& variables) {
  for (const auto& [name, value] : variables) SetVariable(name, value);
}

void TestCompany::SetConceptVariable(std::string_view code, std::string_view name,
                                     std::string_view value) {
  Execute(Sql("DELETE FROM VCP WHERE CONCEPTO = ? AND VARIABLE = ?", code, name));
  Add<Vcp>({{"CONCEPTO", code}, {"VARIABLE", name}, {"VALOR", value}});
}

// Goes past the faulty driver, so preparing a run neither uses up an operation number nor meets
// the fault, even inside an attempt of ForEveryFault.
void TestCompany::Execute(const Sql& sql) {
  Reply reply;
  const Status status = faults.real().Run({sql.text(), sql.values()}, reply);
  EXPECT_TRUE(status.ok()) << sql.ToString() << ": " << status.detail();
}

bool TestCompany::Close(const Processes& processes) { return RunOnWeb(processes, false); }
bool TestCompany::Reverse(const Processes& processes) { return RunOnWeb(processes, true); }

bool TestCompany::CloseOnScreen(const Processes& processes, std::string_view kind) {
  return RunOnScreen(processes, false, kind);
}
bool TestCompany::ReverseOnScreen(const Processes& processes, std::string_view kind) {
  return RunOnScreen(processes, true, kind);
}

// Replaces the whole table, and the place in the list becomes the priority: {"A", "B"} get 1 and
// 2.
void TestCompany::ListProcesses(const Processes& processes, bool reverse) {
  Execute(Sql("DELETE FROM PCI"));
  int priority = 0;
  for (const std::string& name : processes) {
    Execute(Sql("INSERT INTO PCI (PROCESO, DESCRIPCION, PRIORIDAD, REVERSAR) VALUES (?,?,?,?)",
                name, "Proceso", ++priority, reverse ? "1" : "0"));
  }
}

// Clears the state that period_closed looks for, in the current period only.
void TestCompany::ReopenPeriod() {
  Execute(Sql("UPDATE CPR SET ESTADO = ? WHERE ?", "", InPeriod("CPR", session.glo.period())));
}

bool TestCompany::RunOnWeb(const Processes& processes, bool reverse) {
  // The table says 0 even for a reversal, since a web run is given its direction in the last item
  // of the request.
  ListProcesses(processes, false);
  if (reverse) ReopenPeriod();
  const Globals& glo = session.glo;
  session.zul.PROCESO_WEB = "Qweb.exe";
  session.zul.FILTRADO = FormatProcessList(processes);
  const WebRequest request = {glo.TIPO_NOM, glo.CLASE_NOM, glo.ANO,   glo.MES,
                              glo.PRD,      glo.ANO_M,     glo.MES_M, reverse ? "1" : "0"};
  LIQ2601(session, request.Pack());
  return session.closing_satisfactory;
}

bool TestCompany::RunOnScreen(const Processes& processes, bool reverse, std::string_view kind) {
  // On screen no request carries the direction, so it has to be in the table.
  ListProcesses(processes, reverse);
  if (reverse) ReopenPeriod();
  const Globals& glo = session.glo;
  session.zul.PROCESO_WEB = "";
  // One pick for each lookup accepted below, in the same order: type and class, period, accounting
  // month. Assigning the queue also drops picks left from an earlier run.
  screen.picks = {{glo.TIPO_NOM.str(), glo.CLASE_NOM.str()},
                  {glo.ANO.str(), glo.MES.str(), glo.PRD.str()},
                  {glo.ANO_M.str(), glo.MES_M.str()}};
  screen.windows["LIQ2601"] = [kind](Window& window) {
    for (const char* lookup : {"?CallLookup", "?CallLookup:2", "?CallLookup:3"}) {
      window.Accept(lookup);
    }
    if (!kind.empty()) window.Edit("?GLO:TIPNMN", kind);
    window.Accept("?OkButton");
  };
  screen.windows["Kevo:WinCierre"] = [](Window& window) { window.Accept("?OkButton"); };
  LIQ2601(session, "");
  return session.closing_satisfactory;
}

// The key holds positions of columns, so a key of 0 and 2 sorts by the first and third. This gives
// tests a fixed order to compare rows in.
Sql TestCompany::InKeyOrder(const Table& table, const Sql& where) {
  std::vector<Identifier> key;
  for (const std::size_t part : table.key)
    key.push_back(*Identifier::From(table.columns[part].name));
  return Sql("SELECT * FROM ? WHERE ? ORDER BY ?", *Identifier::From(table.name), where,
             Sql::List(key));
}

std::vector<std::string> TestCompany::Tags() {
  std::vector<std::string> tags;
  for (const Pcid& entry : All<Pcid>(Sql("PROCESO <> ?", kUnfinishedMark)))
    tags.push_back(entry.CIERREDE.str());
  return tags;
}

// Asks the database instead of session.cpr, so the answer is what a run has really stored.
bool TestCompany::period_closed() {
  return Only<Cpr>(InPeriod("CPR", session.glo.period())).ESTADO == "1";
}

std::string TestCompany::log() const { return WholeText(session.rru.path()); }

// The path is relative, so the report is looked for in the working folder of the moment.
std::string TestCompany::report() const { return WholeText("DATOS/COMPROBANTE.TXT"); }

}  // namespace kevo
