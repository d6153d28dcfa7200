#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kevo {

// `message` with "***" wherever it quotes a password of `connection_string`: the value of every
// attribute whose name ends in PWD or PASSWORD, and of every such name written inside another
// attribute's value, in each form a driver may echo it. It reads the string once, so that no length
// of value can exhaust the stack.
std::string HidePasswords(std::string_view message, std::string_view connection_string);

// Writes asterisks over every password of `text`, read as a connection string, in place.
void OverwritePasswords(std::span<char> text);

}  // namespace kevo
