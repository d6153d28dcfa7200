#include "platform/support/currency.h"

#include <array>
#include <vector>

#include "platform/runtime/format.h"

namespace kevo {
namespace {

// What a row of rates shows of its ID, TASA and FECHA, each read as the table reads it where it can
// be. Read through the scalar table, a value that the table cannot hold fails nothing yet.
struct SeenRate {
  explicit SeenRate(const Wdum& row) {
    constexpr std::string_view kColumns[] = {"ID", "TASA", "FECHA"};
    const std::string_view texts[] = {row.C1, row.C2, row.C3};
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      const Column& column = *Mnd::table().Find(kColumns[i]);
      const Cell cell = row.nulls[i] ? Cell() : Cell(texts[i]);
      read[i] = column.Fits(cell);
      if (read[i]) column.Set(rate, cell);
      if (!read[i] && unread.ok()) unread = column.CheckFits(cell);
    }
  }

  // Whether what can be read of the rate says that it is not the one in force on `date` (any, when
  // empty) beside `in_force`.
  bool LeftOut(Date date, const Result<Mnd>& in_force) const {
    const auto [id, tasa, fecha] = read;
    if (tasa && rate.TASA <= 0) return true;
    if (!fecha) return false;
    if (!date.empty() && rate.FECHA > date) return true;
    return in_force && (rate.FECHA < in_force->FECHA ||
                        (id && rate.FECHA == in_force->FECHA && rate.ID < in_force->ID));
  }

  Mnd rate;
  std::array<bool, 3> read{};
  Status unread;  // Of the first column that cannot be read.
};

// The newest positive rate dated no later than `date`, the last entered of its day. A rate that
// cannot be read in full fails, unless what can be read of it leaves it out: a rate compared in
// SQL would sort past every amount, and give way to an older one without a word.
Result<Mnd> RateInForce(Database& db, std::string_view from, std::string_view to, Date date) {
  const Sql pair(
      "SELECT MND.ID,MND.TASA,MND.FECHA FROM MND WHERE MND.MONEDA = ? AND MND.MONEDA_DESTINO = ?"
      " ORDER BY MND.ID",
      Upper(from), Upper(to));
  const Selection<Wdum> rows = db.Select<Wdum>(pair);
  if (rows.failed()) return rows.status();
  std::vector<SeenRate> rates;
  for (const Wdum& row : rows) rates.emplace_back(row);

  Result<Mnd> latest = Status::NotFound();
  for (const SeenRate& seen : rates) {
    if (!seen.unread.ok() || seen.LeftOut(date, Status::NotFound())) continue;
    if (seen.rate.FECHA >= latest->FECHA) latest = seen.rate;
  }
  for (const SeenRate& seen : rates) {
    if (seen.unread.ok() || seen.LeftOut(date, latest)) continue;
    Status unread = seen.unread;
    unread.Locate(Mnd::table().name, pair.ToString());
    return db.Count(std::move(unread));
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
