/*
 * Reads settings by name from VSV and the variables of a concept from VCP. ReadSettings passes
 * each setting through LEERVSV, which supplies the default where there is no row, and its target
 * converts the text to the variable behind it. VSV is queried on each call, while ConceptVariables
 * keeps what it has read of a concept.
 */
#include "platform/support/variables.h"

namespace kevo {
namespace {

Result<Vsv> FindVariable(Database& db, std::string_view name) {
  // A failed read is returned at once; only a name that is not found goes on to the search that
  // ignores letter case.
  if (Result<Vsv> exact = db.Fetch<Vsv>(name); exact || exact.failed()) return exact;
  const Text<80> stored_name = name;
  return db
      .Select<Vsv>(Sql("SELECT * FROM VSV WHERE UPPER(RTRIM(VSV.VARIABLE)) = UPPER(?)"
                       " ORDER BY VSV.VARIABLE",
                       stored_name))
      .First();
}

}  // namespace

std::string LEERVSV(Database& db, std::string_view name, std::string_view description,
                    std::string_view type, std::string_view default_value) {
  const Result<Vsv> found = FindVariable(db, name);
  if (found) return found->VALOR.str();
  Vsv variable;
  variable.VARIABLE = name;
  variable.DESCRIPCION = description;
  variable.TIPO = type;
  variable.VALOR = default_value;
  // A missing setting is added with its default. After a failed read nothing is inserted, since
  // the row may well exist, but the caller still gets the default.
  if (!found.failed()) db.InsertIfAbsent(variable).status().Unreported();
  return variable.VALOR.str();
}

std::string LEERVSV(Database& db, std::string_view name) {
  return FindVariable(db, name)->VALOR.str();
}

// The lambdas hold a reference, so the variable must outlive its target. A width of npos sets no
// limit on the length of a text.
SettingTarget::SettingTarget(std::string& text)
    : store_([&text](std::string_view value) { text = value; }),
      kind_{.name = {}, .type = Column::kText, .width = std::string::npos} {}

SettingTarget::SettingTarget(int& number)
    : store_([&number](std::string_view value) { number = ToInt(value); }),
      kind_{.name = {}, .type = Column::kWhole} {}

SettingTarget::SettingTarget(bool& on)
    : store_([&on](std::string_view value) { on = ToByte(value) != 0; }),
      kind_{.name = {}, .type = Column::kWhole} {}

Status SettingTarget::CheckFits(std::string_view name, std::string_view value) const {
  Column column = kind_;
  column.name = name;
  return column.CheckFits(Cell(value));
}

void ReadSettings(Database& db, std::initializer_list<Setting> settings) {
  for (const Setting& setting : settings) {
    setting.target.Store(
        LEERVSV(db, setting.name, setting.description, setting.type, setting.default_value));
  }
}

std::string ConceptVariables::VARCPTGEN(std::string_view concept_code, std::string_view name) {
  auto variables = by_concept_.find(Clip(concept_code));
  if (variables == by_concept_.end()) {
    // The entry is made before the query, so a concept without variables is remembered as empty
    // and not queried again.
    variables = by_concept_.emplace(Clip(concept_code), Variables()).first;
    const Sql of_concept("SELECT * FROM VCP WHERE VCP.CONCEPTO = ?", concept_code);
    for (const Vcp& row : db_.Select<Vcp>(of_concept)) {
      // Names are stored and sought in upper case. Of two that differ only in case, emplace keeps
      // the first one read.
      variables->second.emplace(Upper(row.VARIABLE), row.VALOR.str());
    }
  }
  const auto found = variables->second.find(Upper(name));
  return found == variables->second.end() ? "" : found->second;
}

}  // namespace kevo
