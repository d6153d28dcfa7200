#include "platform/drivers/odbc/passwords.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kevo {
namespace {

constexpr std::string_view kMask = "***";

// A value as the connection string gives it, and what it means once its braces are taken off.
struct Value {
  std::string_view given;
  std::string_view inner;
  bool braced = false;
};

bool EndsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  const std::string_view end = text.substr(text.size() - word.size());
  return std::ranges::equal(
      end, word, [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

bool NamesPassword(std::string_view key) {
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  return EndsWithWord(key, "PWD") || EndsWithWord(key, "PASSWORD");
}

// Where the braced value that opens at `open` closes: at a brace that is not doubled, or at the
// end.
std::size_t ClosingBrace(std::string_view text, std::size_t open) {
  std::size_t at = open + 1;
  while (at < text.size() && !(text[at] == '}' && (at + 1 == text.size() || text[at + 1] != '}'))) {
    at += text[at] == '}' ? 2 : 1;
  }
  return std::min(at, text.size());
}

// The value that begins at `at`, after the blanks there: in braces, or else up to the next
// semicolon. `at` is left on the semicolon that ends the attribute, or at the end.
Value ReadValue(std::string_view text, std::size_t& at) {
  at = std::min(text.find_first_not_of(' ', at), text.size());
  const std::size_t begin = at;
  Value value;
  if (at < text.size() && text[at] == '{') {
    at = ClosingBrace(text, at);
    value.inner = text.substr(begin + 1, at - begin - 1);
    value.braced = true;
  }
  at = std::min(text.find(';', at), text.size());
  value.given = text.substr(begin, at - begin);
  if (!value.braced) value.inner = value.given;
  return value;
}

std::string Undoubled(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    plain += text[at];
    if (text[at] == '}' && at + 1 < text.size() && text[at + 1] == '}') ++at;
  }
  return plain;
}

// With `keep_length`, each quoted character becomes an asterisk; otherwise each run of them.
std::string Masked(std::string_view message, const std::vector<bool>& quoted, bool keep_length) {
  std::string shown;
  for (std::size_t at = 0; at < message.size(); ++at) {
    if (!quoted[at]) {
      shown += message[at];
    } else if (keep_length) {
      shown += '*';
    } else if (at == 0 || !quoted[at - 1]) {
      shown += kMask;
    }
  }
  return shown;
}

class Secrets {
 public:
  // Every attribute, split at the semicolons outside braces.
  void ReadAttributes(std::string_view text);
  // With `keep_length`, each character of a password becomes an asterisk.
  std::string Hidden(std::string_view message, bool keep_length);

 private:
  void Add(const Value& value);
  void ReadWithin(std::string_view text);
  void Keep(std::string_view secret);

  std::vector<std::string> secrets_;
};

void Secrets::ReadAttributes(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t equals = text.find_first_of("=;", at);
    if (equals == text.npos) return;
    if (text[equals] == ';') {
      at = equals;
      continue;
    }
    const std::string_view key = text.substr(at, equals - at);
    at = equals + 1;
    const Value value = ReadValue(text, at);
    NamesPassword(key) ? Add(value) : ReadWithin(Undoubled(value.inner));
  }
}

// A mistyped string gets quoted whole, so a password written inside another attribute's value
// counts too: it ends at a semicolon, or at a brace that may have closed that value.
void Secrets::ReadWithin(std::string_view text) {
  for (std::size_t at = text.find('='); at != text.npos; at = text.find('=', at)) {
    const std::string_view key = text.substr(0, at++);
    if (!NamesPassword(key)) continue;
    const Value value = ReadValue(text, at);
    Add(value);
    if (!value.braced) Keep(value.given.substr(0, value.given.find('}')));
  }
}

// A driver may echo a value as it was given, without its trailing blanks, without its braces, or
// with its doubled braces read as one.
void Secrets::Add(const Value& value) {
  Keep(value.given);
  std::string_view clipped = value.given;
  while (!clipped.empty() && clipped.back() == ' ') clipped.remove_suffix(1);
  Keep(clipped);
  if (!value.braced) return;
  Keep(value.inner);
  Keep(Undoubled(value.inner));
}

void Secrets::Keep(std::string_view secret) {
  if (!secret.empty()) secrets_.emplace_back(secret);
}

// Each place that quotes a password is found in the message as it came, so that no mask is ever
// taken for a password, and a message grows by three characters a place at most.
std::string Secrets::Hidden(std::string_view message, bool keep_length) {
  std::ranges::sort(secrets_);
  const auto [end, last] = std::ranges::unique(secrets_);
  secrets_.erase(end, last);
  std::vector<bool> quoted(message.size());
  for (const std::string& secret : secrets_) {
    for (std::size_t at = message.find(secret); at != message.npos;
         at = message.find(secret, at + secret.size())) {
      std::fill_n(quoted.begin() + static_cast<std::ptrdiff_t>(at), secret.size(), true);
    }
  }
  return Masked(message, quoted, keep_length);
}

}  // namespace

std::string HidePasswords(std::string_view message, std::string_view connection_string) {
  Secrets secrets;
  secrets.ReadAttributes(connection_string);
  return secrets.Hidden(message, false);
}

void OverwritePasswords(std::span<char> text) {
  const std::string_view connection_string(text.data(), text.size());
  Secrets secrets;
  secrets.ReadAttributes(connection_string);
  std::ranges::copy(secrets.Hidden(connection_string, true), text.begin());
}

}  // namespace kevo
