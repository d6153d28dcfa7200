#pragma once

// Text crosses ODBC as UTF-16, the one encoding that depends on no locale and no code page.

#include <string>
#include <string_view>

namespace kevo {

// In both, what is not a character becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace kevo
