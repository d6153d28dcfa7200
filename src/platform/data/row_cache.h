#pragma once

#include <string>
#include <unordered_map>

#include "platform/data/database.h"
#include "platform/runtime/format.h"

namespace kevo {

// Remembers the master rows that one procedure has fetched, misses included. Only for tables that
// the procedure does not write.
template <typename Row>
class RowCache {
 public:
  explicit RowCache(Database& db) : db_(db) {}

  // The answer stays where it is for as long as the cache lives. A failed fetch is tried again.
  template <typename... Key>
  const Result<Row>& Fetch(const Key&... key) {
    std::string joined;
    ((AppendTo(joined, key), joined += '\0'), ...);
    const auto [entry, is_new] = rows_.try_emplace(std::move(joined));
    if (is_new || entry->second.failed()) entry->second = db_.Fetch<Row>(key...);
    return entry->second;
  }

 private:
  Database& db_;
  std::unordered_map<std::string, Result<Row>> rows_;
};

}  // namespace kevo
