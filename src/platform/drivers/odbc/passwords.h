#pragma once

#include <string>
#include <string_view>

namespace kevo {

// `message` with "***" wherever it quotes a password of `connection_string`.
std::string HidePasswords(std::string message, std::string_view connection_string);

}  // namespace kevo
