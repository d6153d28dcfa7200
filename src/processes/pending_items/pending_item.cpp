/*
 * Makes pending items from movements and lays down which column of a journal entry keeps each
 * column of an item. The two maps share their columns and differ in their tag, by which a reversal
 * tells created items from reviewed ones.
 */
#include "processes/pending_items/pending_item.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// The columns that movements and items know by one name.
void CopySharedColumns(const Mlq& from, Nvp& to) {
  // The item keeps the period of its movement, not that of a later payroll.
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

}  // namespace

// The item's period is kept apart from the entry's own, which is the one being closed. Its payroll
// is the entry's.
const JournalMap<Nvp> kCreatedItem{
    "ADDNVP",
    Notes(&Nvp::TIPO_NOM, &Pcid::TIPO_NOM),
    Notes(&Nvp::CLASE_NOM, &Pcid::CLASE_NOM),
    Notes(&Nvp::ANO, &Pcid::CATANO),
    Notes(&Nvp::MES, &Pcid::CATMES),
    Notes(&Nvp::PERIODO, &Pcid::HCMMES),
    Notes(&Nvp::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Nvp::CONCEPTO, &Pcid::CONCEPTO),
    Notes(&Nvp::NUMERONVP, &Pcid::CNSDEMODULO),
    Saves(&Nvp::NROCONTRATO, &Pcid::NROCONTRATO),
    Saves(&Nvp::CANTIDAD, &Pcid::CANTIDAD),
    Saves(&Nvp::HORAS, &Pcid::HORAS),
    Saves(&Nvp::VALOR, &Pcid::VALOR),
    Saves(&Nvp::CCOSTO, &Pcid::CCOSTO),
    Saves(&Nvp::OFICIO, &Pcid::OFICIO),
    Saves(&Nvp::DPTO, &Pcid::DPTO),
    Saves(&Nvp::AREA, &Pcid::AREA),
    Saves(&Nvp::GRUPO, &Pcid::GRUPO),
    Saves(&Nvp::SUBGRUPO, &Pcid::SUBGRUPO),
    Saves(&Nvp::UBICACION, &Pcid::UBICACION),
    Saves(&Nvp::F_MOV, &Pcid::F1),
    Saves(&Nvp::REF_MOV, &Pcid::CLASEMODULO),
    Saves(&Nvp::CLASE_MOV, &Pcid::TIPO_VAC),
    Saves(&Nvp::N_PRESTAMO, &Pcid::CUOTA_P),
};
// Has to follow kCreatedItem, from which it is built: objects in one file are initialised in the
// order of their definitions. A column added there reaches this map too.
const JournalMap<Nvp> kReviewedItem("NVP", kCreatedItem);

// The item's number is the caller's, not the movement's own NUMERONVP.
Nvp ItemFrom(const Mlq& movement, int number) {
  Nvp item;
  CopySharedColumns(movement, item);
  item.NUMERONVP = Concat(number);
  // The movement's date is read as a whole number and turned into a Date.
  item.F_MOV = Date::FromNumber(ToInt(movement.F_MOV));
  item.REF_MOV = movement.REF_MOV;
  item.CLASE_MOV = movement.CLASE_MOV;
  item.N_PRESTAMO = movement.N_PRESTAMO;
  return item;
}

}  // namespace kevo
