#include "processes/pending_items/pending_item.h"

#include "processes/common/run_register.h"

namespace kevo {
namespace {

// The columns that movements, items and journal entries all know by one name.
template <typename From, typename To>
void CopySharedColumns(const From& from, To& to) {
  to.period() = from.period();
  to.EMPLEADO = from.EMPLEADO;
  to.NROCONTRATO = from.NROCONTRATO;
  to.CONCEPTO = from.CONCEPTO;
  to.CANTIDAD = from.CANTIDAD;
  to.HORAS = from.HORAS;
  to.VALOR = from.VALOR;
  to.CCOSTO = from.CCOSTO;
  to.OFICIO = from.OFICIO;
  to.DPTO = from.DPTO;
  to.AREA = from.AREA;
  to.GRUPO = from.GRUPO;
  to.SUBGRUPO = from.SUBGRUPO;
  to.UBICACION = from.UBICACION;
}

// Calls `copy` with each other column of an item and the journal field that keeps it. The item's
// period is among them, since an entry's own period is the one being closed.
template <typename Item, typename Entry, typename Copy>
void ForEachOtherColumn(Item& item, Entry& entry, Copy copy) {
  copy(item.NUMERONVP, entry.CNSDEMODULO);
  copy(item.ANO, entry.CATANO);
  copy(item.MES, entry.CATMES);
  copy(item.PERIODO, entry.HCMMES);
  copy(item.F_MOV, entry.F1);
  copy(item.REF_MOV, entry.CLASEMODULO);
  copy(item.CLASE_MOV, entry.TIPO_VAC);
  copy(item.N_PRESTAMO, entry.CUOTA_P);
}

}  // namespace

Nvp ItemFrom(const Mlq& movement, int number) {
  Nvp item;
  CopySharedColumns(movement, item);
  item.NUMERONVP = Concat(number);
  item.F_MOV = Date::FromNumber(ToInt(movement.F_MOV));
  item.REF_MOV = movement.REF_MOV;
  item.CLASE_MOV = movement.CLASE_MOV;
  item.N_PRESTAMO = movement.N_PRESTAMO;
  return item;
}

Pcid EntryKeeping(std::string_view tag, const Nvp& item) {
  Pcid entry = Tagged(tag);
  CopySharedColumns(item, entry);
  ForEachOtherColumn(item, entry, [](const auto& column, auto& field) { field = column; });
  return entry;
}

Nvp ItemKeptIn(const Pcid& entry) {
  Nvp item;
  CopySharedColumns(entry, item);
  ForEachOtherColumn(item, entry, [](auto& column, const auto& field) { column = field; });
  return item;
}

}  // namespace kevo
