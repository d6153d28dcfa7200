/*
 * Sums accounting lines in a hash map whose key is one string spelled from the fields that tell
 * lines apart. AccumulateVoucherLine and FindOrAdd both spell the key through SpellKey, so the two
 * kinds of line follow the same rules. InKeyOrder gives the sorted view that the hash map lacks.
 */
#include "accounting/common/ledger_lines.h"

#include <algorithm>

namespace kevo {
namespace {

// The width of LedgerLine::CUENTA. Longer codes are cut to it in the key, so two that differ only
// after the 20th character share an entry.
constexpr std::size_t kAccountWidth = 20;

// The standard books keep the level on a line, but do not tell lines apart by it.
std::span<const AnalysisIndex> KeyIndices(const Books& books) {
  const std::span<const AnalysisIndex> indices = books.indices();
  // Drops the last index, so the level has to stay last in the list.
  return books.financial_reporting() ? indices : indices.first(indices.size() - 1);
}

// VALOR stays zero, because the caller adds the line's value to new and old entries alike.
LedgerLine EntryFor(const Mcn& line, const std::span<const AnalysisIndex> indices) {
  LedgerLine entry;
  for (const AnalysisIndex& index : indices) entry.*index.value = line.*index.value;
  // Copied by itself, since the key indices of the standard books leave it out.
  entry.NIVEL = line.NIVEL;
  entry.COMPROBANTE = line.COMPROBANTE;
  entry.CUENTA = line.COD_CONTABLE;
  entry.TIPO = line.TIPO;
  entry.N_CHEQUE = line.N_CHEQUE;
  entry.DOCUMENTO = line.DOCUMENTO;
  entry.VALORBASE = line.BASE;
  entry.DETALLE = line.DESCRIPCION;
  entry.MONEDA = line.MONEDA;
  entry.TASA = line.TASA;
  entry.VALOROTRO = line.VLROTRAMND;
  entry.PORCENTAJE = line.FACTOR;
  entry.REFERENCIA1 = line.DOCTO_REF;
  entry.REFERENCIA2 = line.N_CHEQUE;
  entry.BANCO_G = line.BANCO_G;
  entry.SUCURSAL_G = line.SUCURSAL_G;
  entry.CTA_BCO_G = line.CTA_BCO_G;
  entry.IDSEDE = line.IDSEDE;
  entry.CNSPUC = line.CNSPUC;
  entry.FECHACTABLE = line.F_TRANS;
  entry.TIPOTER = line.TIPOTERCERO;
  entry.IND_APLICA = line.IND_APLICA;
  entry.CPTORET = line.CONCEPTO;
  return entry;
}

}  // namespace

LedgerLines::LedgerLines(const Books& books)
    : key_indices_(KeyIndices(books)), document_in_key_(books.options().document_in_key) {}

// The separator sorts before every character, so keys sort as their fields do.
template <typename Line>
void LedgerLines::SpellKey(const Line& line, std::string_view account) {
  // The separator also keeps neighbouring fields apart: without it "AB" and "C" would spell the
  // same as "A" and "BC".
  const auto add = [this](std::string_view field) { (key_ += field) += '\0'; };
  key_.clear();
  add(line.COMPROBANTE);
  add(account.size() <= kAccountWidth ? account : Left(account, kAccountWidth));
  for (const AnalysisIndex& index : key_indices_) add(line.*index.value);
  add(line.TIPO);
  add(line.N_CHEQUE);
  if (document_in_key_) add(line.DOCUMENTO);
}

const LedgerLine& LedgerLines::AccumulateVoucherLine(const Mcn& line) {
  SpellKey(line, line.COD_CONTABLE);
  auto entry = entries_.find(key_);
  // The map stores its own copy of the key, which leaves key_ free for the next line.
  if (entry == entries_.end()) entry = entries_.emplace(key_, EntryFor(line, key_indices_)).first;
  entry->second.VALOR += line.VALOR;
  return entry->second;
}

// Adds no amounts to an entry that exists; that is left to the caller. Changing a key field
// through the reference would not move the entry to another key.
std::pair<LedgerLine&, bool> LedgerLines::FindOrAdd(const LedgerLine& line) {
  SpellKey(line, line.CUENTA);
  const auto [entry, is_new] = entries_.try_emplace(key_, line);
  return {entry->second, is_new};
}

std::vector<const LedgerLine*> LedgerLines::InKeyOrder() const {
  std::vector<std::pair<std::string_view, const LedgerLine*>> keyed;
  for (const auto& [key, line] : entries_) keyed.emplace_back(key, &line);
  // Keys are unique, so the order never depends on the pointers.
  std::ranges::sort(keyed);
  std::vector<const LedgerLine*> lines;
  for (const auto& [key, line] : keyed) lines.push_back(line);
  return lines;
}

}  // namespace kevo
