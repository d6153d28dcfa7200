/*
 * Turns a statement written for SQL Server into one that another engine takes, and tells what a
 * statement calls or writes to. All of it works on tokens: Split cuts the text up, the helpers
 * edit the list in place, and Rewrite joins it again with single spaces. A literal is one token
 * that keeps its quotes, so a keyword or a name inside it matches nothing. The order within
 * Rewrite matters: TOP has to become LIMIT before SortNullFirst looks for the end of the last sort
 * term.
 */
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

// Two quotes in a row join, which keeps the doubled quote of 'it''s' inside one literal.
bool Joins(char a, char b) {
  return (InWord(a) && InWord(b)) || (InOperator(a) && InOperator(b)) || (a == '\'' && b == a);
}

Tokens Split(std::string_view statement) {
  Tokens tokens;
  // A blank joins with nothing, so the first sign opens a token and back() is not called on an
  // empty list.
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

// The first of `ends` from `at` on that no inner bracket holds, or the bracket that closes there.
std::size_t EndOfTerm(const Tokens& tokens, std::size_t at,
                      std::initializer_list<std::string_view> ends = {}) {
  const auto ends_here = [&](std::string_view end) { return Is(tokens, at, end); };
  for (int depth = 0; at < tokens.size(); ++at) {
    if (depth == 0 && (ends_here(")") || std::ranges::any_of(ends, ends_here))) break;
    depth += Is(tokens, at, "(") - Is(tokens, at, ")");
  }
  // Without a match this is tokens.size(), so the end of the statement closes the last term too.
  return at;
}

void RewriteTop(Tokens& tokens, const Dialect& dialect) {
  if (!Is(tokens, 0, "SELECT") || !Is(tokens, 1, "TOP") || tokens.size() < 3) return;
  tokens[1] = dialect.takes_first ? "FIRST" : "LIMIT";
  if (dialect.takes_first) return;
  // SELECT LIMIT 5 a FROM t becomes SELECT a FROM t LIMIT 5. The rotation needs the three tokens
  // checked for above.
  std::rotate(tokens.begin() + 1, tokens.begin() + 3, tokens.end());
}

void AddFromToDelete(Tokens& tokens) {
  if (Is(tokens, 0, "DELETE") && !Is(tokens, 1, "FROM")) tokens.insert(tokens.begin() + 1, "FROM");
}

void UnqualifyAssignedColumns(Tokens& tokens) {
  if (!Is(tokens, 0, "UPDATE")) return;
  for (std::size_t at = 1; at < tokens.size() && !Is(tokens, at, "WHERE"); ++at) {
    const bool assigned = Is(tokens, at - 1, "SET") || Is(tokens, at - 1, ",");
    // SET t.a = t.b becomes SET a = t.b: only a name between SET or a comma and "=" loses its
    // qualifier.
    if (assigned && Is(tokens, at + 1, "=")) tokens[at] = Unqualified(tokens[at]);
  }
}

bool IsCall(const Tokens& tokens) {
  return tokens.size() >= 2 && (Is(tokens, 0, "EXEC") || Is(tokens, 0, "CALL"));
}

void CallWithBrackets(Tokens& tokens) {
  if (!IsCall(tokens) || Is(tokens, 2, "(")) return;
  tokens[0] = "CALL";
  tokens.insert(tokens.begin() + 2, "(");
  tokens.emplace_back(")");
}

void WrapArguments(Tokens& tokens, const Dialect::Wrapping& wrapping) {
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (!Is(tokens, at, wrapping.function) || !Is(tokens, at + 1, "(")) continue;
    // The back goes in first, since inserting the front would shift the index of the closing
    // bracket. The scan then goes on inside the argument, so nested calls are wrapped as well.
    tokens.emplace(tokens.begin() + EndOfTerm(tokens, at + 2), wrapping.after);
    tokens.emplace(tokens.begin() + at + 2, wrapping.before);
  }
}

void SortNullFirst(Tokens& tokens) {
  for (std::size_t at = 1; at < tokens.size(); ++at) {
    if (!Is(tokens, at - 1, "ORDER") || !Is(tokens, at, "BY")) continue;
    do {
      // ORDER BY a, b DESC LIMIT 5 gets NULLS FIRST after a and NULLS LAST after DESC, ahead of
      // LIMIT. A comma inside brackets does not end a term.
      at = EndOfTerm(tokens, at + 1, {",", "LIMIT"});
      tokens[at - 1] += Is(tokens, at - 1, "DESC") ? " NULLS LAST" : " NULLS FIRST";
    } while (Is(tokens, at, ","));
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
  RewriteTop(tokens, dialect);
  AddFromToDelete(tokens);
  UnqualifyAssignedColumns(tokens);
  CallWithBrackets(tokens);
  for (const Dialect::Wrapping& wrapping : dialect.wrappings) WrapArguments(tokens, wrapping);
  if (dialect.sorts_null_last) SortNullFirst(tokens);
  ReplaceServerNames(tokens, dialect);
  std::string rewritten;
  for (const std::string& token : tokens) rewritten += Concat(rewritten.empty() ? "" : " ", token);
  return rewritten;
}

std::optional<std::string> CalledProcedure(std::string_view statement) {
  const Tokens tokens = Split(statement);
  if (!IsCall(tokens)) return std::nullopt;
  return Upper(Unqualified(tokens[1]));
}

std::string CallEscape(std::string_view statement) {
  Tokens tokens = Split(statement);
  if (!IsCall(tokens)) return std::string(statement);
  CallWithBrackets(tokens);
  std::string arguments;
  // The arguments lie between the bracket at index 2 and the last token: EXEC p ?, ? gives {call
  // p(?, ?)}, and without arguments it is {call p}.
  for (std::size_t at = 3; at + 1 < tokens.size(); ++at) {
    const bool starts_term = arguments.empty() || arguments.ends_with(' ');
    arguments += tokens[at] == "," ? ", " : Concat(starts_term ? "" : " ", tokens[at]);
  }
  if (arguments.empty()) return Concat("{call ", tokens[1], "}");
  return Concat("{call ", tokens[1], "(", arguments, ")}");
}

bool WritesApartFrom(std::string_view statement, std::span<const Table* const> tables) {
  const Tokens tokens = Split(statement);
  if (!Is(tokens, 0, "INSERT") && !Is(tokens, 0, "UPDATE") && !Is(tokens, 0, "DELETE"))
    return false;
  // Any mention counts, even a table that is merely read in a subquery or a column of the same
  // name. The comparison relies on table names being in capitals.
  return std::ranges::none_of(tokens, [&](const std::string& token) {
    const std::string name = Upper(Unqualified(token));
    return std::ranges::find(tables, name, &Table::name) != tables.end();
  });
}

}  // namespace kevo
