#include "platform/drivers/odbc/passwords.h"

#include <regex>

namespace kevo {
namespace {

void Hide(std::string& message, const std::string& secret) {
  if (secret.empty()) return;
  constexpr std::string_view kMask = "***";
  for (std::size_t at = 0; (at = message.find(secret, at)) != std::string::npos;
       at += kMask.size()) {
    message.replace(at, secret.size(), kMask);
  }
}

}  // namespace

// It is a mistyped string that gets quoted, so a password is looked for anywhere in it, and not
// only where an attribute may begin. Its value is in braces, or else ends at the next semicolon.
std::string HidePasswords(std::string message, std::string_view connection_string) {
  const std::regex password(R"((?:pwd|password) *= *(?:\{((?:[^}]|\}\})*)\}|([^;]*)))",
                            std::regex::icase);
  const char* const first = connection_string.data();
  std::cregex_iterator match(first, first + connection_string.size(), password);
  for (; match != std::cregex_iterator(); ++match) Hide(message, match->str(1) + match->str(2));
  return message;
}

}  // namespace kevo
