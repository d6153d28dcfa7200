/*
 * Closes the process CHHE, which deletes the month's hours statistics and builds them again from
 * the movements, one row for each kind of unit and unit. The fixture supplies a grouping with one
 * concept, an old row to be replaced and a first movement; AddKinds chooses the kinds of unit and
 * Statistics reads the result. A reversal does not bring the old rows back.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

class HoursStatistics : public testing::Test {
 protected:
  void SetUp() override {
    // The grouping bears the name of the variable itself, which is what the closing uses while
    // that variable is not set.
    company.Add<Cad>({{"AGRUPACION", "HHE:AgrupHHE"}, {"CONCEPTO", "1003"}});
    company.Add<Hhe>({{"ANO", "2026"}, {"MES", "12"}, {"INDICE", "Viejo"}});
    company.AddMovement("E1", "1003", 0.1, {{"DPTO", "D1"}, {"HORAS", 2}});
  }

  void AddKinds(const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds)
      company.Add<Trc>({{"COMPANIA", "01"}, {"ESTRUCTURA", kind}});
  }

  std::multiset<std::string> Statistics() {
    // A multiset sorts the lines and keeps duplicates, so the expected lists do not depend on the
    // order of the rows.
    std::multiset<std::string> lines;
    for (const Hhe& h : company.All<Hhe>()) {
      lines.insert(Concat(h.MES, " ", h.INDICE, " ", h.UNIDAD_ORG, " ", h.HORAS, " ", h.VALOR, " ",
                          h.NUMEMP));
    }
    return lines;
  }

  TestCompany company;
};

TEST_F(HoursStatistics, RebuildTheWholeMonthByUnitAndOutlastAReversal) {
  // Only the first two kinds yield rows; the other three are passed over without failing the
  // closing.
  AddKinds({"Depto", "ClaseNomina", "Producto", "Inventado", "A;B"});
  company.Add<Hhe>({{"ANO", "2026"}, {"MES", "11"}, {"INDICE", "Depto"}, {"UNIDAD_ORG", "D1"}});
  // A movement of the other period counts too. For D1 the hours are 2 + 3 = 5 and the value 0.1 +
  // 0.2 + 4 = 4.3, from two employees, as E1 is counted once.
  company.AddMovement("E1", "1003", 0.2, {{"DPTO", "D1"}, {"HORAS", 3}, {"PERIODO", "02"}});
  company.AddMovement("E2", "1003", 4, {{"DPTO", "D1"}, {"CLASE_NOM", "X"}});
  // Without a department the value goes to a row whose unit is empty.
  company.AddMovement("E3", "1003", 8, {{"DPTO", Null()}});
  company.AddMovement("E4", "1003", 16, {{"DPTO", "D1"}, {"MES", "11"}});
  company.AddMovement("E5", "1001", 32, {{"DPTO", "D1"}});
  ASSERT_TRUE(company.Close({"CHHE"})) << company.log();
  EXPECT_THAT(company.Tags(), ElementsAre("HHE"));
  ASSERT_TRUE(company.Reverse({"CHHE"}));
  EXPECT_THAT(Statistics(),
              ElementsAre("11 Depto D1 0 0 0", "12 ClaseNomina M 5 8.3 2", "12 ClaseNomina X 0 4 1",
                          "12 Depto  0 8 1", "12 Depto D1 5 4.3 2"));
}

TEST_F(HoursStatistics, ARequestForAFlatFileOnlyEmptiesTheMonth) {
  AddKinds({"Depto"});
  // The lower-case hhe is recognised and leaves no row. The other request is ignored, so the month
  // is built as usual with its one row for D1.
  for (const auto& [request, rows] : {std::pair{"(hhe,horas.txt)", 0}, {"(OTRO,horas.txt)", 1}}) {
    company.session.glo.STRING = request;
    ASSERT_TRUE(company.Close({"CHHE"}));
    EXPECT_THAT(Statistics(), SizeIs(rows)) << request;
    ASSERT_TRUE(company.Reverse({"CHHE"}));
  }
}

TEST_F(HoursStatistics, AGroupingWithoutConceptsFailsAndDeletesNothing) {
  company.SetVariable("HHE:AgrupHHE", "NADA");
  EXPECT_FALSE(company.Close({"CHHE"}));
  EXPECT_THAT(company.log(), HasSubstr("HHE:AgrupHHE NADA sin conceptos Proceso No Generado"));
  // The grouping has to be checked before the month is emptied, or the old row would be lost.
  EXPECT_EQ(company.Only<Hhe>().INDICE, "Viejo");
}

// Numbered past what their column holds, the rows could be taken for one another.
TEST_F(HoursStatistics, FailRatherThanNumberARowPastItsColumn) {
  AddKinds({"Depto", "ClaseNomina"});
  // The highest number that a signed column of 32 bits holds, on a row of November that the
  // rebuilding of December leaves in place. The next row would need 2147483648.
  company.Add<Hhe>({{"ID", 2147483647}, {"ANO", "2026"}, {"MES", "11"}});
  EXPECT_FALSE(company.Close({"CHHE"}));
  EXPECT_THAT(company.log(), HasSubstr("Valor no válido en ID: 2147483648"));
  EXPECT_EQ(*company.db.WholeScalar(Sql("SELECT COUNT(*) FROM HHE WHERE ID > 2147483647")), 0);
  EXPECT_FALSE(company.period_closed());
}

TEST_F(HoursStatistics, AreNeverLeftHalfBuiltByASatisfactoryClosing) {
  AddKinds({"Depto"});
  // With each statement committed on its own, no rollback can hide a month that was emptied but
  // not filled again.
  company.faults.CommitEachStatement();
  ExpectSafeUnderFaults(company, {"CHHE"});
}

}  // namespace
}  // namespace kevo
