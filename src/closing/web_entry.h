#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/session.h"

namespace kevo {

// The choices of a closing as the web host packs them, in 23 characters.
struct WebRequest {
  static WebRequest Unpack(std::string_view packed);
  std::string Pack() const;

  Text<4> TIPO_NOM;
  Text<4> CLASE_NOM;
  Text<4> ANO;
  Text<2> MES;
  Text<2> PRD;
  Text<4> ANO_M;
  Text<2> MES_A;
  Text<1> REVERSAR;
};

// The names in a list such as ('CACUM','CEMBA'); none when `list` is anything else.
std::vector<std::string> ParseProcessList(std::string_view list);
std::string FormatProcessList(const std::vector<std::string>& names);

// Runs the closing that `packed` and ZUL:FILTRADO ask for, without a screen.
void WebEntry(Session& session, std::string_view packed);

}  // namespace kevo
