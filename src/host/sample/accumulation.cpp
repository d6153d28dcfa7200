/*
 * Sets up the accumulation process with a distribution of costs, a temporary grouping of employees
 * and a concept for automatic loans. The three helpers don't depend on each other; each adds its
 * rows and sets the variables that name them.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

// One cost centre keeps a tenth of its costs and passes the rest on to two others.
void AddDistribution(SampleCompany& company) {
  Agd member;
  member.AGRUPACION = "REPARTO";
  member.DATO = "CC02";
  company.Add(member);
  company.SetVariable("Rimba:RotaDias", "S");
  company.SetVariable("Cacum:Agrupcco", member.AGRUPACION);
  // The shares of 60 and 30 leave 10 percent with CC02 itself.
  for (const auto& [target, percentage] : {std::pair{"CC03", 60}, {"CC04%PLANTA", 30}}) {
    Ogr share;
    share.AGRUPACION = member.AGRUPACION;
    share.DATO = member.DATO;
    share.OFICIO = target;
    share.TIPO = "Q";
    share.PORCENTAJE = percentage;
    company.Add(share);
  }
}

void AddTemporaryGrouping(SampleCompany& company) {
  Ogr row;
  row.AGRUPACION = "TEMPORAL";
  row.DATO = "INVENTARIO";
  row.DESCRIPCION = "Apoyo al inventario anual";
  company.SetVariable("DACA:AGRUP_OGR", row.AGRUPACION);
  // One row serves for all: only OFICIO changes, so each chosen employee joins the same grouping.
  for (const Emp& employee : company.Every(50)) {
    row.OFICIO = employee.EMPLEADO;
    company.Add(row);
  }
}

// No policy closes their amortization type, so the loans stay as they are opened.
void AddAutomaticLoans(SampleCompany& company) {
  Cmp loan_class;
  loan_class.CLASE_PRE = "AUTO";
  loan_class.DESCRIPCION = "Anticipo de nómina";
  company.Add(loan_class);

  // Built with Concept and added by hand, since MOD_PREST has to be set before the row is stored.
  // The variables below then tie the concept to the loan class.
  Cpt advance = SampleCompany::Concept("1200", loan_class.DESCRIPCION, SampleCompany::kEarning);
  advance.MOD_PREST = "S";
  company.Add(advance);
  company.SetConceptVariable(advance.CONCEPTO, "AutoPrestamo", "S");
  company.SetConceptVariable(advance.CONCEPTO, "MspClasePre", loan_class.CLASE_PRE);
  company.SetConceptVariable(advance.CONCEPTO, "MspTp_Amortiza", "ANTICIPO");
  for (const Emp& employee : company.Every(50)) {
    company.Add(company.Movement(employee, advance, company.Amount(50'000, 300'000)));
  }
}

}  // namespace

void AddAccumulation(SampleCompany& company) {
  company.AddProcess("CACUM", "Acumulados", 10);
  AddDistribution(company);
  AddTemporaryGrouping(company);
  AddAutomaticLoans(company);
}

}  // namespace kevo
