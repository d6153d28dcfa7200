/*
 * Turns an accounting rule into the parts of an accounting line. A RuleStructure looks up the
 * rule's field once, in its constructor; after that it reads the field's value from an employee or
 * a movement and writes a value back to the matching column of the line. The free functions fill
 * the rest of a line: the rule's own data, the organisation codes and the third party. They touch
 * separate columns except where REEMPLAZAEST replaces a code that PlaceInOrganisation copied, so
 * the replacement has to come second.
 */
#include "accounting/common/accounting_rule.h"

namespace kevo {

// Ties the name that a rule uses to a reader and a writer, so that a new field needs just one more
// row in kFields.
struct StructureField {
  std::string_view name;
  std::string_view (*read)(const StructureSource& source);
  void (*write)(Mcn& line, std::string_view value);
};

namespace {

using Codes = OrganisationCodes;
constexpr std::string_view kContract = "CONTRATOTRABAJO";

// The member pointer is a template argument, so each instance is a plain function whose address
// fits the table.
template <auto Code>
std::string_view ReadCode(const StructureSource& source) {
  return source.codes.*Code;
}

template <auto Code>
std::string_view ReadPayroll(const StructureSource& source) {
  return source.*Code;
}

template <auto Column>
void Write(Mcn& line, std::string_view value) {
  line.*Column = value;
}

// clang-format off
constexpr StructureField kFields[] = {
    {"AREA",             ReadCode<&Codes::AREA>,                   Write<&Mcn::AREA>},
    {"CCOSTO",           ReadCode<&Codes::CCOSTO>,                 Write<&Mcn::CCOSTO>},
    {"DEPTO",            ReadCode<&Codes::DPTO>,                   Write<&Mcn::DPTO>},
    {"GRUPO",            ReadCode<&Codes::GRUPO>,                  Write<&Mcn::GRUPO>},
    {"SUBGRUPO",         ReadCode<&Codes::SUBGRUPO>,               Write<&Mcn::SUBGRUPO>},
    {"SECCION",          ReadCode<&Codes::SECCION>,                Write<&Mcn::SECCION>},
    {"UBICACION",        ReadCode<&Codes::UBICACION>,              Write<&Mcn::UBICACION>},
    {"NIVEL",            ReadCode<&Codes::NIVEL>,                  Write<&Mcn::NIVEL>},
    {"DIVISION",         ReadCode<&Codes::DIVISION>,               Write<&Mcn::DIVISION>},
    {"SUBDIVISION",      ReadCode<&Codes::SUBDIVISION>,            Write<&Mcn::SUBDIVISION>},
    {"PROYECTO",         ReadCode<&Codes::PROYECTO>,               Write<&Mcn::PROYECTO>},
    {"OFICIO",           ReadCode<&Codes::OFICIO>,                 Write<&Mcn::OFICIO>},
    {"SUCURSAL",         ReadCode<&Codes::SUC_CIA>,                Write<&Mcn::SUCURSAL>},
    {"TIPONOMINA",       ReadPayroll<&StructureSource::TIPO_NOM>,  Write<&Mcn::TIPO_NOM>},
    {"CLASENOMINA",      ReadPayroll<&StructureSource::CLASE_NOM>, Write<&Mcn::CLASE_NOM>},
    {"RELACIONSINDICAL", ReadCode<&Codes::REL_SINDICAL>,           Write<&Mcn::REL_SINDICAL>},
    {"RELACIONLABORAL",  ReadCode<&Codes::REL_LABORAL>,            Write<&Mcn::REL_LABORAL>},
    {"CLASEEMPLEADO",    ReadCode<&Codes::CLASE_EMP>,              Write<&Mcn::CLASE_EMP>},
    {kContract,          ReadCode<&Codes::TP_CONTR>,               Write<&Mcn::TP_CONTR>},
};
// clang-format on

}  // namespace

// A name that matches no field leaves field_ null and posted_ false, and the rule then writes
// nothing. The contract type is found and read like the other fields, but it is written only when
// the caller passes kPosted.
RuleStructure::RuleStructure(const Ccu& rule, Contract contract)
    : source_(Upper(rule.IND_CCO)), particular_(rule.CCOSTO) {
  for (const StructureField& field : kFields) {
    if (SameWord(field.name, rule.ESTRUCTURA)) field_ = &field;
  }
  posted_ = field_ != nullptr && (field_->name != kContract || contract == Contract::kPosted);
}

Text<20> RuleStructure::StructureValueByName(const StructureSource& employee,
                                             const StructureSource& movement,
                                             StructureValues& values) const {
  // Both values are refreshed even when the rule asks for one or neither. Without a known field
  // they keep what an earlier call stored, and "EMPLEADO" or "MOVIMIENTO" returns that.
  if (field_ != nullptr) values = {field_->read(employee), field_->read(movement)};
  if (source_ == "NO") return {};
  if (source_ == "EMPLEADO") return values.of_employee;
  if (source_ == "MOVIMIENTO") return values.of_movement;
  // "PARTICULAR" gives the rule's own cost centre. An empty or unknown source falls through to the
  // movement's cost centre, even when the rule names another field such as AREA.
  return source_ == "PARTICULAR" ? particular_ : movement.codes.CCOSTO;
}

void RuleStructure::REEMPLAZAEST(Mcn& line, std::string_view value) const {
  // posted_ implies that field_ is set, so no further null check is needed.
  if (posted_) field_->write(line, value);
}

Mcn LineOfRule(const Ccu& rule) {
  Mcn line;
  line.COMPROBANTE = rule.COMPROBANTE;
  line.CONCEPTO = rule.CONCEPTO;
  // Anything but "D" becomes a credit, an empty side included.
  line.TIPO = rule.TIPO == "D" ? "DB" : "CR";
  line.COD_FISCAL = rule.COD_FISCAL;
  line.TIPOTERCERO = rule.TIPOTERCERO;
  // A rule without the flag counts as "1".
  line.IND_APLICA = rule.IND_APLICA.empty() ? "1" : rule.IND_APLICA.str();
  return line;
}

void PlaceInOrganisation(Mcn& line, const OrganisationCodes& codes) {
  line.UBICACION = codes.UBICACION;
  line.CCOSTO = codes.CCOSTO;
  line.AREA = codes.AREA;
  line.DPTO = codes.DPTO;
  line.GRUPO = codes.GRUPO;
  line.SUBGRUPO = codes.SUBGRUPO;
  line.SECCION = codes.SECCION;
  line.SUCURSAL = codes.SUC_CIA;
  line.PROYECTO = codes.PROYECTO;
  line.NIVEL = codes.NIVEL;
  line.DIVISION = codes.DIVISION;
  line.SUBDIVISION = codes.SUBDIVISION;
  line.OFICIO = codes.OFICIO;
  line.CLASE_EMP = codes.CLASE_EMP;
  line.REL_LABORAL = codes.REL_LABORAL;
  line.REL_SINDICAL = codes.REL_SINDICAL;
  line.CDG_CCF = codes.CDG_CCF;
}

// Starts from the employee and moves to the linked row only if the code is filled and the fetch
// succeeds. Otherwise the employee stays, so code and document number always come from the same
// row. The pointer may refer into the cache, so both are copied before anything else is fetched.
void EmployeeAsThirdParty(Mcn& line, const Emp& employee, RowCache<Emp>& employees) {
  const Emp* party = &employee;
  if (!employee.IDEMPLEADOOR.empty()) {
    if (const Result<Emp>& linked = employees.Fetch(employee.IDEMPLEADOOR)) party = &*linked;
  }
  line.IDTERCERO = party->EMPLEADO;
  line.NIT = party->DOCTO_IDENT;
}

}  // namespace kevo
