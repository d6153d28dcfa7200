#include "platform/support/currency.h"

#include "platform/runtime/format.h"

namespace kevo {
namespace {

Result<Mnd> RateInForce(Database& db, std::string_view from, std::string_view to, Date date) {
  const Sql pair(
      "SELECT * FROM MND WHERE MND.MONEDA = ? AND MND.MONEDA_DESTINO = ? ORDER BY MND.ID",
      Upper(from), Upper(to));
  const Selection<Mnd> rates = db.Select<Mnd>(pair);
  Result<Mnd> latest = rates.failed() ? rates.status() : Status::NotFound();
  for (const Mnd& rate : rates) {
    // Compared in SQL, a rate below every amount, such as an infinity, would give way to an older
    // one without a word; read from the table, it fails.
    if (rate.TASA <= 0) continue;
    if ((date.empty() || rate.FECHA <= date) && rate.FECHA >= latest->FECHA) latest = rate;
  }
  return latest;
}

// A rate may have more places than a Decimal, so it is applied as a fraction of a billion.
Result<Decimal> Convert(Database& db, Decimal amount, std::string_view from, std::string_view to,
                        Date date) {
  constexpr double kScale = 1e9;
  if (SameWord(from, to)) return amount;
  Result<Mnd> rate = RateInForce(db, from, to, date);
  const bool inverse = !rate && !rate.failed();
  if (inverse) rate = RateInForce(db, to, from, date);
  if (rate.failed()) return rate.status();

  const Decimal scaled_rate = rate->TASA * kScale;
  if (scaled_rate == 0) {
    return db.Count(
        Status::Error(Concat("No hay tasa de cambio de ", Clip(from), " a ", Clip(to))));
  }
  return (inverse ? Prorate(amount, kScale, scaled_rate) : Prorate(amount, scaled_rate, kScale))
      .value_or(0);
}

}  // namespace

Decimal RoundByCode(Decimal amount, std::string_view code) {
  const std::string unit = Upper(code);
  if (unit.empty() || unit == "S" || unit == "N" || unit == "U") return amount.Round();
  if (unit == "D") return amount.Round(-1);
  if (unit == "C") return amount.Round(-2);
  if (unit == "M") return amount.Round(-3);
  return unit == "T" ? amount.Round(2) : amount;
}

Result<Decimal> O_MULTIPLEMND(Database& db, Decimal amount, std::string_view from,
                              std::string_view to, std::string_view rounding_code, Date date) {
  Result<Decimal> converted = Convert(db, amount, from, to, date);
  if (converted && !Clip(rounding_code).empty())
    *converted = RoundByCode(*converted, rounding_code);
  return converted;
}

}  // namespace kevo
