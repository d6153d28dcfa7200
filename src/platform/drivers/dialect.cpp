#include "platform/drivers/dialect.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/runtime/format.h"

namespace kevo {
namespace {

// Words with their points, quoted literals, operators and single signs.
using Tokens = std::vector<std::string>;

bool InWord(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}
bool InOperator(char c) { return std::string_view("<>=!|").find(c) != std::string_view::npos; }

bool Joins(char a, char b) {
  return (InWord(a) && InWord(b)) || (InOperator(a) && InOperator(b)) || (a == '\'' && b == a);
}

Tokens Split(std::string_view statement) {
  Tokens tokens;
  char previous = ' ';
  bool quoted = false;
  for (const char c : statement) {
    if (quoted || Joins(previous, c)) {
      tokens.back() += c;
    } else if (std::isspace(static_cast<unsigned char>(c)) == 0) {
      tokens.emplace_back(1, c);
    }
    quoted ^= c == '\'';
    previous = c;
  }
  return tokens;
}

bool Is(const Tokens& tokens, std::size_t at, std::string_view word) {
  return at < tokens.size() && SameWord(tokens[at], word);
}

std::string Unqualified(const std::string& name) { return name.substr(name.rfind('.') + 1); }

void MoveTopToLimit(Tokens& tokens) {
  if (!Is(tokens, 0, "SELECT") || !Is(tokens, 1, "TOP") || tokens.size() < 3) return;
  tokens[1] = "LIMIT";
  std::rotate(tokens.begin() + 1, tokens.begin() + 3, tokens.end());
}

void AddFromToDelete(Tokens& tokens) {
  if (Is(tokens, 0, "DELETE") && !Is(tokens, 1, "FROM")) tokens.insert(tokens.begin() + 1, "FROM");
}

void UnqualifyAssignedColumns(Tokens& tokens) {
  if (!Is(tokens, 0, "UPDATE")) return;
  for (std::size_t at = 1; at < tokens.size() && !Is(tokens, at, "WHERE"); ++at) {
    const bool assigned = Is(tokens, at - 1, "SET") || Is(tokens, at - 1, ",");
    if (assigned && Is(tokens, at + 1, "=")) tokens[at] = Unqualified(tokens[at]);
  }
}

void ReplaceServerNames(Tokens& tokens, const Dialect& dialect) {
  for (std::string& token : tokens) {
    if (SameWord(token, "Information_Schema.Columns")) token = dialect.columns_view;
    if (SameWord(token.substr(0, 4), "dbo.")) token.erase(0, 4);
  }
}

}  // namespace

std::string Rewrite(std::string_view statement, const Dialect& dialect) {
  Tokens tokens = Split(statement);
  MoveTopToLimit(tokens);
  AddFromToDelete(tokens);
  UnqualifyAssignedColumns(tokens);
  ReplaceServerNames(tokens, dialect);
  std::string rewritten;
  for (const std::string& token : tokens) rewritten += Concat(rewritten.empty() ? "" : " ", token);
  return rewritten;
}

std::optional<std::string> CalledProcedure(std::string_view statement) {
  const Tokens tokens = Split(statement);
  if (tokens.size() < 2 || !(Is(tokens, 0, "EXEC") || Is(tokens, 0, "CALL"))) return std::nullopt;
  return Upper(Unqualified(tokens[1]));
}

}  // namespace kevo
