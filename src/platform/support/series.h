#pragma once

// Number series. No two callers get the same number, even on different connections.

#include <limits>
#include <string>

#include "platform/data/database.h"

namespace kevo {

// Raises CONSECUTIVO of the row with the given key by one, and returns the row as it then is.
template <typename Row, typename... Key>
Result<Row> AdvanceSeries(Database& db, const Key&... key) {
  constexpr int kMostAttempts = 1000;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    Result<Row> before = db.Fetch<Row>(key...);
    if (!before) return before;
    if (before->CONSECUTIVO == std::numeric_limits<int>::max()) break;
    Row after = *before;
    ++after.CONSECUTIVO;
    const Result<bool> drawn = db.UpdateIfUnchanged(*before, after);
    if (drawn.failed()) return drawn.status();
    if (*drawn) return after;
  }
  return db.Count(Status::Error("No se pudo obtener el consecutivo"));
}

// The row of `series` with its new number in CONSECUTIVO. A new series starts at 1.
Result<Cns> OGENCNS(Database& db, std::string_view series);

// The next document number of a voucher type in its numbering period, in `digits` digits.
Result<std::string> OGENCBT(Database& db, std::string_view company, std::string_view voucher_type,
                            std::string_view numbering_period, std::size_t digits = 9);

// The next payable number of `prefix`: the prefix and eight digits.
Result<std::string> OGENGCSS(Database& db, std::string_view prefix);

// The number that the database gave the row just inserted into `table`.
inline int O_TRAE_IDENT(const Database& db, std::string_view table) {
  return db.LastRowNumber(table);
}

}  // namespace kevo
