#pragma once

// Access rights. With their tables empty everyone may do everything; when they cannot be read,
// nobody may.

#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/runtime/screen.h"

namespace kevo {

// Whether the framework's user may run `procedure`. Leaves the user's right flags in `zul`.
bool O_VERIFI(Database& db, Framework& zul, std::string_view procedure);

// Whether `procedure` has rows of rights. One that has none is open to everyone.
bool HasRights(Database& db, const Framework& zul, std::string_view procedure);

// Whether the flags that O_VERIFI left give none of the rights to add, change, delete or view: such
// a user may look at a window's lists but change and choose nothing.
inline bool ViewOnly(const Framework& zul) {
  return zul.A_ADI == 0 && zul.A_MOD == 0 && zul.A_BOR == 0 && zul.A_VERONLY == 0;
}

// The right mode of a procedure: "1" when its controls have rights of their own.
Text<1> LEERSPR(Database& db, std::string_view application, std::string_view procedure);

// A group's right to a control: "1D" disables it, and any other that starts with "1" hides it.
Text<2> LEERSCC(Database& db, std::string_view application, std::string_view procedure,
                std::string_view control, std::string_view group);

// The rights editor, on the controls of the running procedure and the user's group. It writes only
// the rights that the user changed, each in the row that it showed whatever the letter case of its
// names, and is only for viewing to a user whom the flags in `zul` give none of the four rights.
void ZUL045(Database& db, Screen& screen, const Framework& zul,
            const std::vector<std::string>& controls);

// The help hook: shows the topic's text from the general table "Tge:Ayuda".
void O_TRAERTF(Database& db, Screen& screen, std::string_view topic, std::string_view application,
               std::string_view module, std::string_view procedure);

}  // namespace kevo
