#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "accounting/common/books.h"

namespace kevo {

// Accounting lines summed by key: an entry of MCPTXT or, once grouped, a voucher line of QMCHH.
// What is neither key nor sum is that of the first line.
struct LedgerLine : AnalysisIndices {
  // With the indices, the key.
  Text<20> COMPROBANTE;
  Text<20> CUENTA;
  Text<2> TIPO;
  Text<20> N_CHEQUE;
  Text<20> DOCUMENTO;

  Decimal VALOR;
  Decimal VALORBASE;
  Text<60> DETALLE;
  Text<3> MONEDA;
  double TASA = 0;
  double VALOROTRO = 0;
  double PORCENTAJE = 0;
  Text<20> REFERENCIA1;
  Text<20> REFERENCIA2;
  Text<2> BANCO_G;
  Text<2> SUCURSAL_G;
  Text<15> CTA_BCO_G;
  Text<5> IDSEDE;
  Text<30> CNSPUC;
  Date FECHACTABLE;

  // For payables.
  Text<4> TIPOTER;
  Text<1> IND_APLICA;
  Text<20> CPTORET;  // The payroll concept.

  // Known once grouped.
  Text<4> CPTORETEN;
  std::string INDICES;  // The account's index list.
};

// Lines with one entry for each key, in the sense that the books give to it.
class LedgerLines {
 public:
  explicit LedgerLines(const Books& books);

  // Adds the value of an accounting line to the entry of its key, which is returned.
  const LedgerLine& AccumulateVoucherLine(const Mcn& line);

  // The entry with the key of `line`, and whether it is the copy of `line` just made.
  std::pair<LedgerLine&, bool> FindOrAdd(const LedgerLine& line);

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  // They last as long as this list does.
  std::vector<const LedgerLine*> InKeyOrder() const;

 private:
  template <typename Line>
  void SpellKey(const Line& line, std::string_view account);

  std::span<const AnalysisIndex> key_indices_;
  bool document_in_key_;
  std::string key_;  // Kept between lines to spare an allocation for each.
  std::unordered_map<std::string, LedgerLine> entries_;
};

}  // namespace kevo
