/*
 * Unpacks one row of a reply; cells beyond the table's columns are read too, because reading is
 * what moves `position` on.
 */
#include "platform/data/selection.h"

namespace kevo {

void ReadRow(const Table& table, const Reply& reply, std::size_t& position, Record& row) {
  for (std::size_t i = 0; i < reply.width; ++i) {
    const Cell cell = reply.cells.Read(position);
    if (i < table.columns.size()) table.columns[i].Set(row, cell);
  }
}

}  // namespace kevo
