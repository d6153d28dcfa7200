/*
 * Draws the next number from a counter row, creating the row when its key is new. Payable numbers
 * go through OGENCNS, so a prefix shares its counter with a series of the same name.
 */
#include "platform/support/series.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

template <typename Row, typename... Key>
Result<Row> StartOrAdvance(Database& db, Row series, const Key&... key) {
  // Inserting only if absent lets callers race to start a series: whoever finds the row there
  // simply advances it. `key` must name the same row as `series`.
  if (const Result<bool> started = db.InsertIfAbsent(series); started.failed()) {
    return started.status();
  }
  return AdvanceSeries<Row>(db, key...);
}

}  // namespace

Result<Cns> OGENCNS(Database& db, std::string_view series) {
  Cns start;
  start.MODULO = series;
  return StartOrAdvance(db, start, series);
}

Result<std::string> OGENCBT(Database& db, std::string_view company, std::string_view voucher_type,
                            std::string_view numbering_period, std::size_t digits) {
  Cbtn start;
  start.COMPANIA = company;
  start.COMPROBANTE = voucher_type;
  start.PERIODO = numbering_period;
  const Result<Cbtn> series = StartOrAdvance(db, start, company, voucher_type, numbering_period);
  if (!series) return series.status();
  // Padded with zeros: 42 in 9 digits is "000000042".
  return Digits(series->CONSECUTIVO, digits);
}

Result<std::string> OGENGCSS(Database& db, std::string_view prefix) {
  const Result<Cns> series = OGENCNS(db, prefix);
  if (!series) return series.status();
  return Concat(Clip(prefix), Digits(series->CONSECUTIVO, 8));
}

}  // namespace kevo
