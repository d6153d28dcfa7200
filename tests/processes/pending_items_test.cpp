/*
 * Closes and reverses the process CPEND, which deletes the pending items that the period's
 * movements applied and turns unapplied movements into new items. The fixture stores the one
 * concept that items may have, AddItem leaves an item from an earlier period, and Numbers lists
 * the items that remain. Together the tests cover which movement matches which item, how new items
 * are numbered, and what a reversal may touch.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

// The columns that a movement hands on to its item, each with a value of its own.
const Fields kDetail = {{"CANTIDAD", 2},      {"HORAS", 3},        {"CCOSTO", "CC"},
                        {"REF_MOV", "REF"},   {"CLASE_MOV", "CM"}, {"N_PRESTAMO", "NP"},
                        {"OFICIO", "OF"},     {"DPTO", "DP"},      {"AREA", "AR"},
                        {"GRUPO", "GR"},      {"SUBGRUPO", "SG"},  {"UBICACION", "UB"},
                        {"NROCONTRATO", "NC"}};

class PendingItems : public testing::Test {
 protected:
  PendingItems() { company.Add<Cpt>({{"CONCEPTO", "2340"}}); }

  // An item of E1 that an earlier period left.
  void AddItem(std::string_view number, const Fields& fields = {}) {
    Nvp item;
    // Fills in the whole period first; the year, month and number set next then replace part of
    // it, so the order matters.
    item.period() = company.session.glo.period();
    item.ANO = "2025";
    item.MES = "11";
    item.PERIODO = "02";
    item.EMPLEADO = "E1";
    item.CONCEPTO = "2340";
    item.NUMERONVP = number;
    item.VALOR = 10;
    item.F_MOV = Date(2025, 11, 20);
    company.Add(fields, item);
  }

  std::vector<std::string> Numbers() {
    std::vector<std::string> numbers;
    for (const Nvp& item : company.All<Nvp>()) numbers.push_back(item.NUMERONVP.str());
    return numbers;
  }

  TestCompany company;
};

TEST_F(PendingItems, AreDeletedOnceAMovementOfTheirEmployeeAndConceptAppliesThem) {
  for (const char* number : {"1", "2", "3"}) AddItem(number);
  company.AddMovement("E1", "2340", 10, {{"NUMERONVP", "1"}});
  // Names item 2 but under another concept, as the next movement names item 3 for another
  // employee. Neither item is deleted.
  company.AddMovement("E1", "2341", 10, {{"NUMERONVP", "2"}});
  company.AddMovement("E2", "2340", 10, {{"NUMERONVP", "3"}});
  ASSERT_TRUE(company.Close({"CPEND"})) << company.log();
  EXPECT_THAT(Numbers(), ElementsAre("2", "3"));
  // Three entries for a single deletion: the journal's length does not tell how many items went.
  EXPECT_THAT(company.Tags(), ElementsAre("NVP", "NVP", "NVP"));
}

TEST_F(PendingItems, AreMadeOfUnappliedMovementsAndNumberedInTheYearOfTheClosing) {
  // The closing runs in 2027 for a period of 2026. The new numbers start with 27, while the items
  // keep the period 2026 12 01.
  company.clock.now.date = Date(2027, 1, 2);
  company.Add<Cns>({{"MODULO", "VUXA"}, {"CONSECUTIVO", 40}});
  Fields detailed = kDetail;
  detailed.insert(detailed.end(), {{"ESTADO", "1"}, {"F_MOV", Date(2026, 12, 9).number()}});
  company.AddMovement("E1", "2340", 0.1, detailed);
  // Its concept is not in the table of concepts, so it makes no item. The movement of 6 makes none
  // either, as it is not in state 1.
  company.AddMovement("E1", "NONE", 5, {{"ESTADO", "1"}});
  company.AddMovement("E1", "2340", 6);
  company.AddMovement("E1", "2340", 7, {{"ESTADO", "1"}});
  ASSERT_TRUE(company.Close({"CPEND"})) << company.log();

  ASSERT_THAT(Numbers(), ElementsAre("27000041", "27000042"));
  // The counter starts at 40, the items get 41 and 42, and it ends one past the last of them.
  EXPECT_EQ(company.Only<Cns>().CONSECUTIVO, 43);
  const Nvp item = company.All<Nvp>().front();
  EXPECT_EQ(
      Concat(item.ANO, item.MES, item.PERIODO, " ", item.F_MOV, " ", item.VALOR, " ", item.CANTIDAD,
             item.HORAS, item.CCOSTO, item.REF_MOV, item.CLASE_MOV, item.N_PRESTAMO, item.OFICIO,
             item.DPTO, item.AREA, item.GRUPO, item.SUBGRUPO, item.UBICACION, item.NROCONTRATO),
      "20261201 09.12.2026 0.1 23CCREFCMNPOFDPARGRSGUBNC");
}

TEST_F(PendingItems, AReversalTouchesOnlyThoseThatTheClosingChanged) {
  AddItem("1");
  // Nothing has been closed yet: the reversal succeeds and leaves the item alone.
  ASSERT_TRUE(company.Reverse({"CPEND"})) << company.log();
  EXPECT_THAT(Numbers(), ElementsAre("1"));

  ASSERT_TRUE(company.Close({"CPEND"}));
  company.Execute(Sql("DELETE FROM NVP"));
  // This item has the very period that the closing gives to its own, so the period alone must not
  // be enough for the reversal to delete it. Item 1, deleted by others, is not brought back.
  AddItem("2", {{"ANO", "2026"}, {"MES", "12"}, {"PERIODO", "01"}});
  ASSERT_TRUE(company.Reverse({"CPEND"}));
  EXPECT_THAT(Numbers(), ElementsAre("2"));
}

TEST_F(PendingItems, AreUndoneExactlyWhateverFails) {
  // Items 1 and 2 are applied and deleted, so the undo has to rebuild each detail column, and the
  // null cost centre as a null. Item 3 is named by no movement, and the movement of 7 adds an item
  // that must go again.
  AddItem("1", kDetail);
  AddItem("2", {{"CCOSTO", Null()}});
  AddItem("3");
  for (const char* number : {"1", "2"})
    company.AddMovement("E1", "2340", 10, {{"NUMERONVP", number}});
  company.AddMovement("E1", "2340", 7, {{"ESTADO", "1"}});
  ExpectSafeUnderFaults(company, {"CPEND"});
}

}  // namespace
}  // namespace kevo
