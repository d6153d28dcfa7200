/*
 * Lets a C host work with one payroll session per thread: open it, set its context, choose its
 * current rows, and read back lists and results. A successful kevo_open_session comes first; the
 * entries that need a session then find it through InSession, which gives a fixed value when there
 * is none. Calls that touch the session run inside AtTheEdge.
 */
#include <optional>

#include "frame/edge.h"
#include "host/embedding/connection.h"
#include "host/embedding/hosted_session.h"
#include "kevo/session.h"
#include "platform/support/variables.h"

namespace kevo {
namespace {

// The hosted session keeps a reference to this screen, so it must last as long as the session
// does.
thread_local Screen no_screen;
// Empty until an opening succeeds, and again after a close.
thread_local std::optional<HostedSession> hosted;
// A string_view must not be built from a null pointer, which a C host may well pass.
std::string_view OrEmpty(const char* text) { return text == nullptr ? "" : text; }

// The host's error handler is called from inside the entry that failed, which goes on with its
// session afterwards.
bool RefusedUnderAnEntry() { return RefusedInsideAnEntry("abrir ni cerrar la sesión"); }

int Open(const DatabaseName& name, const std::filesystem::path& log_file) {
  if (RefusedUnderAnEntry()) return 0;
  // The previous session goes first, with its database and its log, so the same files can be
  // opened again. An opening that fails later therefore leaves the thread with no session, not
  // with the old one.
  hosted.reset();
  Result<std::unique_ptr<Database>> db = OpenDatabase(name);
  if (!db) return Refuse(db.status().detail());
  // Must come before the log is opened, since a run empties that file and it could be one of those
  // that hold the database.
  if (const Status usable = CheckLogFile(**db, log_file); usable.failed()) {
    return Refuse(
        Concat("No se puede escribir el registro ", log_file.string(), ": ", usable.detail()));
  }
  if (hosted.emplace(std::move(*db), no_screen, log_file).session().rru.Open()) return 1;
  // Without this, later entries would find a session whose run log never opened.
  hosted.reset();
  return Refuse(Concat("No se puede escribir el registro ", log_file.string()));
}

int Set(Session& session, std::string_view name, std::string_view value) {
  Globals& glo = session.glo;
  Framework& zul = session.zul;
  // Built anew on each call, because the targets refer to the fields of this session. A name that
  // is not listed here cannot be set by the host.
  const std::pair<std::string_view, SettingTarget> context[] = {
      {"GLO:CIAUSR", glo.CIAUSR},
      {"GLO:EMPRESA", glo.EMPRESA},
      {"GLO:USUARIO", glo.USUARIO},
      {"GLO:GRUPO", glo.GRUPO},
      {"GLO:IDSEDE", glo.IDSEDE},
      {"GLO:PATHDLL", glo.PATHDLL},
      {"GLO:TIPO_NOM", glo.TIPO_NOM},
      {"GLO:CLASE_NOM", glo.CLASE_NOM},
      {"GLO:ANO", glo.ANO},
      {"GLO:MES", glo.MES},
      {"GLO:PRD", glo.PRD},
      {"GLO:ANO_M", glo.ANO_M},
      {"GLO:MES_M", glo.MES_M},
      {"GLO:TIPNMN", glo.TIPNMN},
      {"GLO:VARIABLEALFA", glo.VARIABLEALFA},
      {"GLO:STRING", glo.STRING},
      {"GLO:FILTRADO", glo.FILTRADO},
      {"GLO:PERIODO", glo.PERIODO},
      {"GLO:FORMATFECHA", glo.FORMATFECHA},
      {"GLO:DRIVERPEGAR", glo.DRIVERPEGAR},
      {"GLO:TRCINDICECIA", glo.TRCINDICECIA},
      {"GLO:IND_CONVENIO", glo.IND_CONVENIO},
      {"GLO:TBW", glo.TBW},
      {"QMAM:TP_AMORTIZA", session.qmam.TP_AMORTIZA},
      {"ZUL:USUARIO", zul.USUARIO},
      {"ZUL:APLICACION", zul.APLICACION},
      {"ZUL:GRUPO", zul.GRUPO},
      {"ZUL:CNFOPCION", zul.CNFOPCION},
      {"ZUL:PROCESO_WEB", zul.PROCESO_WEB},
      {"ZUL:FILTRADO", zul.FILTRADO},
      {"ZUL:ID_WEB", zul.ID_WEB},
  };
  for (const auto& [known, target] : context) {
    if (!SameWord(known, name)) continue;
    // Checked before storing, so a value that does not fit leaves the field as it was.
    if (const Status fits = target.CheckFits(known, value); fits.failed()) {
      return Refuse(fits.detail());
    }
    target.Store(value);
    return 1;
  }
  return Refuse(Concat("No existe el valor ", name));
}

// A key given by the host is checked as a value read from the table would be, never cut to fit.
Status CheckKey(const Table& table, std::span<const Cell> key) {
  // For example, one part for a table whose key has two columns fails with "1 partes en lugar de
  // 2".
  if (key.size() != table.key.size()) {
    return Status::Error(Concat("Llave de ", table.name, ": ", key.size(), " partes en lugar de ",
                                table.key.size()));
  }
  for (std::size_t i = 0; i < key.size(); ++i) {
    // Parts follow the order of the key, not that of the columns: table.key[i] is the index of the
    // column that part i belongs to.
    const Status fits = table.columns[table.key[i]].CheckFits(key[i]);
    if (fits.failed()) return Status::Error(Concat("Llave de ", table.name, ": ", fits.detail()));
  }
  return {};
}

// `rows` are the current rows; the one that belongs to `table` is fetched.
template <typename... Rows>
int MakeCurrent(Database& db, std::string_view table, std::span<const Cell> key, Rows&... rows) {
  // Stands unless one of the rows belongs to the table, so an unknown table name ends as this
  // failure.
  Status status = Status::Error(Concat(table, " no tiene fila actual"));
  const auto fetch = [&]<typename Row>(Row& current) {
    if (!SameWord(Row::table().name, table)) return;
    // Read into a fresh row and copied only on success, so a failed fetch keeps the row that was
    // current.
    Row row;
    status = CheckKey(Row::table(), key);
    if (status.ok()) status = db.FetchRow(Row::table(), key, row);
    if (status.ok()) current = row;
  };
  (fetch(rows), ...);
  return status.ok() ? 1 : Refuse(status.Describe());
}

// Without a session, `work` does not run and the entry gives `refused`.
template <typename Work>
auto InSession(std::string_view entry, Work work,
               decltype(work(std::declval<Session&>())) refused) {
  // The type of `refused` is taken from what `work` returns, so both ways out of the lambda agree.
  return AtTheEdge(entry, [&] {
    Session* session = SessionOfEntry();
    return session == nullptr ? refused : work(*session);
  });
}

}  // namespace
}  // namespace kevo

using kevo::OrEmpty;
using kevo::Session;

// The host finds each entry by its own name, whether or not session.h declares it.
extern "C" {

int kevo_open_session(const char* database, const char* log_file) {
  return kevo::AtTheEdge("kevo_open_session", [=] {
    return kevo::Open(kevo::DatabaseName(std::string(OrEmpty(database))),
                      kevo::LocalPath(OrEmpty(log_file)));
  });
}

void kevo_close_session() {
  kevo::AtTheEdge("kevo_close_session", [] {
    // Closing when no session is open does nothing.
    if (!kevo::RefusedUnderAnEntry()) kevo::hosted.reset();
  });
}

// A null value is stored as an empty one would be, provided that it fits.
int kevo_set(const char* name, const char* value) {
  return kevo::InSession(
      "kevo_set", [=](Session& s) { return kevo::Set(s, OrEmpty(name), OrEmpty(value)); }, 0);
}

int kevo_make_current(const char* table, const char* const* key, size_t key_parts) {
  return kevo::InSession(
      "kevo_make_current",
      [=](Session& s) {
        std::vector<kevo::Cell> parts;
        // A null key gives no parts whatever key_parts says, and CheckKey then compares that zero
        // with the parts the table needs.
        for (size_t i = 0; key != nullptr && i < key_parts; ++i) {
          parts.emplace_back(OrEmpty(key[i]));
        }
        // These are the tables whose row the host can choose. The amortization type is not among
        // them: its code is set through kevo_set.
        return kevo::MakeCurrent(s.db, OrEmpty(table), parts, s.pci, s.nom, s.cpr, s.cpc, s.tnm,
                                 s.vsy, s.pmp, s.lqe, s.emp, s.fpf);
      },
      0);
}

// Null marks the end of the list: with three lines, indexes 0 to 2 give text and 3 gives null. It
// is also the answer without a session.
const char* kevo_list_line(size_t index) {
  return kevo::InSession(
      "kevo_list_line",
      [=](const Session& s) {
        return index < s.glo.QTX.size() ? s.glo.QTX[index].str().c_str() : nullptr;
      },
      nullptr);
}

// Gives 0 both for a closing that did not end well and for a thread without a session.
int kevo_closing_satisfactory() {
  return kevo::InSession(
      "kevo_closing_satisfactory", [](const Session& s) { return s.closing_satisfactory ? 1 : 0; },
      0);
}

// Without a session it gives -1, since 0 means that nothing has failed.
int kevo_failures() {
  return kevo::InSession(
      "kevo_failures", [](const Session& s) { return s.db.failures(); }, -1);
}

// Does not go through InSession, so it can be asked on a thread that has no session, as after a
// failed opening.
const char* kevo_last_error() { return kevo::LastError(); }

}  // extern "C"
