#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "platform/data/database.h"

namespace kevo {

inline constexpr std::string_view kAlfanumerica = "Alfanumerica";
inline constexpr std::string_view kNumerica = "Numerica";

// The value of a system variable, clipped. One that does not exist yet is created with the
// description, type and default. After a failure the value is the default.
std::string LEERVSV(Database& db, std::string_view name, std::string_view description,
                    std::string_view type, std::string_view default_value);

// By its name alone: empty when it does not exist, and nothing is created.
std::string LEERVSV(Database& db, std::string_view name);

// A setting taken as a number that is kept in one byte.
inline int ToByte(std::string_view text) { return ToInt(text) & 0xFF; }

// Where the value of a setting goes, which also says how it is taken.
class SettingTarget {
 public:
  template <std::size_t N>
  SettingTarget(Text<N>& text)
      : store_([&text](std::string_view value) { text = value; }),
        kind_{.name = {}, .type = Column::kText, .width = N} {}
  SettingTarget(std::string& text);
  SettingTarget(int& number);
  SettingTarget(bool& on);  // A switch: on unless its byte is 0.

  // Takes the value as it is taken, a text cut to its width.
  void Store(std::string_view value) const { store_(value); }
  // Whether `value`, given from outside, fits as it would fit a column of the same kind. Otherwise
  // "Valor no válido en `name`: value".
  Status CheckFits(std::string_view name, std::string_view value) const;

 private:
  std::function<void(std::string_view)> store_;
  Column kind_;
};

struct Setting {
  std::string_view name;
  std::string_view description;
  std::string_view type;
  std::string_view default_value;
  SettingTarget target;
};

// Reads a table of settings, in order, with LEERVSV.
void ReadSettings(Database& db, std::initializer_list<Setting> settings);

// The variables of payroll concepts, each concept read once.
class ConceptVariables {
 public:
  explicit ConceptVariables(Database& db) : db_(db) {}

  // The value of the concept's variable `name`, clipped; empty when the concept has none.
  std::string VARCPTGEN(std::string_view concept_code, std::string_view name);

 private:
  using Variables = std::map<std::string, std::string>;

  Database& db_;
  std::map<std::string, Variables, std::less<>> by_concept_;
};

}  // namespace kevo
