/*
 * Runs the closing CAJUS on a small test company and checks what it leaves behind: the
 * accumulation in ACU, the movement in MLQ, the state of the adjustment in AJE and the tags in the
 * journal. An adjustment takes two rows, an Aje and an Nvn, tied by N_AUXILIO. The tests build J1
 * with AddAdjustment, vary or damage it, close, and read the tables; some go on to reverse.
 * AddSecondAdjustment copies the novelty of J1, so it must come after AddAdjustment.
 */
#include "tests/support/properties.h"

namespace kevo {
namespace {

// An adjustment of 50 and 4 hours for E1, who earns 10 an hour.
void AddAdjustment(TestCompany& company, const Fields& of_novelty = {},
                   const Fields& of_adjustment = {}) {
  const int salary = company.Add<Hsl>({{"EMPLEADO", "E1"}, {"SALARIO", 1200}}).CNSHSL;
  company.AddEmployee("E1", {{"CNSHSL", salary}, {"CCOSTO", "CC1"}});
  const int code = company.Add<Faces>({{"CODIGO", "F9"}}).CNS_FACES;
  // Concept 1205 accumulates and 1206, with ACUMULA at N, does not; a case picks the other one by
  // overriding CONCEPTO.
  company.Add<Cpt>({{"CONCEPTO", "1205"}, {"TIPO", "1"}, {"CNS_FACES", code}});
  company.Add<Cpt>({{"CONCEPTO", "1206"}, {"ACUMULA", "N"}});
  Aje adjustment;
  adjustment.N_AUXILIO = "J1";
  company.Add(of_adjustment, adjustment);

  Nvn novelty;
  novelty.period() = company.session.glo.period();
  novelty.OPERACION = "5";
  novelty.N_AUXILIO = "J1";
  novelty.EMPLEADO = "E1";
  novelty.CONCEPTO = "1205";
  novelty.HORAS = 4;
  novelty.VALOR = 50;
  company.Add(of_novelty, novelty);
}

// Another adjustment of E1, J2 of 70, whose rows a reversal must tell from those of J1.
void AddSecondAdjustment(TestCompany& company) {
  company.Add<Aje>({{"N_AUXILIO", "J2"}});
  Nvn second = company.Only<Nvn>();
  // The copy still carries the ID of J1's row, which has to be cleared for J2 to get a row of its
  // own.
  second.ID = 0;
  second.N_AUXILIO = "J2";
  second.VALOR = 70;
  company.Add({}, second);
}

// Accumulation, movement and state are separate steps with a tag apiece. A REF_MLQ already set
// drops just ADDMLQ, an unknown employee just ADDACU, and a concept that does not accumulate drops
// both but still moves the state to 2. An adjustment that is passed over does not fail the
// closing, and its journal is expected to hold one entry with an empty tag rather than none.
TEST(Adjustments, AreAppliedAsFarAsTheirRowsAllow) {
  const struct {
    const char* name;
    Fields novelty, adjustment;
    std::vector<std::string> tags;
    const char* state;
  } kCases[] = {
      // clang-format off
      {"in full",               {},                     {},                 {"ADDACU", "ADDMLQ", "PUTAJE"}, "2"},
      {"it has its movement",   {},                     {{"REF_MLQ", "7"}}, {"ADDACU", "PUTAJE"},           "2"},
      {"no such employee",      {{"EMPLEADO", "E9"}},   {},                 {"ADDMLQ", "PUTAJE"},           "2"},
      {"does not accumulate",   {{"CONCEPTO", "1206"}}, {},                 {"PUTAJE"},                     "2"},
      {"applied already",       {},                     {{"ESTADO", "2"}},  {""},                           "2"},
      {"no such concept",       {{"CONCEPTO", "9999"}}, {},                 {""},                           ""},
      {"of another operation",  {{"OPERACION", "1"}},   {},                 {""},                           ""},
      // clang-format on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestCompany company;
    AddAdjustment(company, c.novelty, c.adjustment);
    ASSERT_TRUE(company.Close({"CAJUS"})) << company.log();
    EXPECT_EQ(company.Tags(), c.tags);
    EXPECT_EQ(company.Only<Aje>().ESTADO, c.state);
  }
}

TEST(Adjustments, AccumulateInTheirOwnPeriodAndOnlyOnce) {
  TestCompany company;
  AddAdjustment(company, {{"ANO_ACU", "2026"}, {"MES_ACU", "11"}, {"PERIODO_ACU", "02"}});
  company.Execute(Sql("UPDATE TNM SET FACTOR = 1.5"));
  // CACUM runs after CAJUS and so meets the movement that CAJUS made; accumulating it again would
  // show in the single Acu row read below. Those reads come after the undo check, which therefore
  // has to leave both closings applied.
  ExpectExactUndo(company, {"CAJUS", "CACUM"});

  // FACTOR lifts the 10 an hour to 15, and 4 hours come to 0.5 of a day of 8. The accumulation
  // goes to month 11, period 02, as the novelty asks, while the movement below stays in month 12.
  const Acu a = company.Only<Acu>();
  EXPECT_EQ(Concat(a.MES, " ", a.PERIODO, " ", a.FECHA_PERIODO, " ", a.VALOR, " ", a.VALOR_HORA,
                   " ", a.DIAS_EQ, " ", a.N_PRESTAMO, " ", a.CODIGO_FACES, " ", a.TIPO_C),
            "11 02 01.12.2026 50 15 0.5 J1 F9 1");
  const Mlq m = company.Only<Mlq>();
  EXPECT_EQ(Concat(m.MES, " ", m.ESTADO, " ", m.VALOR, " ", m.VALOR_HORA, " ", m.CCOSTO, " ",
                   Date::FromNumber(ToInt(m.F_MOV))),
            "12 5 50 15 CC1 15.12.2026");
}

TEST(Adjustments, StayPendingWhenThePayrollTypeHasNoHours) {
  TestCompany company;
  AddAdjustment(company);
  // Zero hours a day must stop the closing with J1 named in the log. The empty ESTADO is the one
  // from which an adjustment can still be applied later.
  company.Execute(Sql("UPDATE TNM SET HRS_DIA = 0"));
  EXPECT_FALSE(company.Close({"CAJUS"}));
  EXPECT_THAT(company.log(), HasSubstr("Ajuste J1"));
  EXPECT_EQ(company.Only<Aje>().ESTADO, "");
}

TEST(Adjustments, AreNotMadeUnderARowNumberBeyondItsColumn) {
  // 2147483647 is the highest signed 32-bit number, so the next row number would not fit. The tag
  // must be missing along with the row, or the journal would name a row that was never added.
  const struct {
    Sql highest;
    const Table& table;
    const char* tag;
  } kCases[] = {
      {Sql("INSERT INTO ACU (ID) VALUES (2147483647)"), Acu::table(), "ADDACU"},
      {Sql("INSERT INTO MLQ (CNSMLQ) VALUES (2147483647)"), Mlq::table(), "ADDMLQ"},
  };
  for (const auto& [highest, table, tag] : kCases) {
    SCOPED_TRACE(tag);
    TestCompany company;
    AddAdjustment(company);
    company.Execute(highest);
    EXPECT_FALSE(company.Close({"CAJUS"}));
    EXPECT_THAT(company.log(), HasSubstr("Valor no válido en "));
    EXPECT_THAT(company.Tags(), Not(Contains(tag)));
    // The one row is the one inserted above by hand.
    EXPECT_EQ(company.db.CountRows(table), 1);
  }
}

// No closing writes the tag any longer, but a journal written before may hold it.
TEST(Adjustments, GiveBackTheTotalsThatAnOlderJournalKeptOfAnAccumulation) {
  TestCompany company;
  const PayrollPeriod period = company.session.glo.period();
  Acu changed;
  changed.period() = period;
  // Only the employee's row of the concept is given back.
  for (const auto& [employee, concept_code] :
       {std::pair("E1", "1205"), std::pair("E2", "1205"), std::pair("E1", "1206")}) {
    company.Add({{"EMPLEADO", employee},
                 {"CONCEPTO", concept_code},
                 {"CANTIDAD", 9},
                 {"HORAS", 9},
                 {"VALOR", 9}},
                changed);
  }
  // No closing runs here, so this entry is all the reversal has to go by. Its 1, 2 and 3.5 replace
  // the 9s; subtracting them instead would leave 8, 7 and 5.5.
  Pcid entry;
  entry.period() = period;
  company.Add({{"PROCESO", "CAJUS"},
               {"CNSPCID", "1"},
               {"CIERREDE", "putACU"},
               {"EMPLEADO", "E1"},
               {"CONCEPTO", "1205"},
               {"CANTIDAD", 1},
               {"HORAS", 2},
               {"VALOR", 3.5}},
              entry);
  ASSERT_TRUE(company.Reverse({"CAJUS"})) << company.log();
  std::vector<std::string> totals;
  for (const Acu& row : company.All<Acu>()) {
    totals.push_back(
        Concat(row.EMPLEADO, " ", row.CONCEPTO, " ", row.CANTIDAD, " ", row.HORAS, " ", row.VALOR));
  }
  EXPECT_THAT(totals,
              testing::UnorderedElementsAre("E1 1205 1 2 3.5", "E2 1205 9 9 9", "E1 1206 9 9 9"));
  EXPECT_THAT(company.Tags(), IsEmpty());
}

TEST(Adjustments, UndoOnlyTheirOwnRowsWhateverFails) {
  TestCompany company;
  AddAdjustment(company, {}, {{"ESTADO", Null()}});
  // This accumulation and the movement after it share employee, concept and J1 with what the
  // closing adds, so a reversal that deleted by those fields would take them too.
  Acu earlier;
  earlier.period() = company.session.glo.period();
  company.Add({{"EMPLEADO", "E1"}, {"CONCEPTO", "1205"}, {"N_PRESTAMO", "J1"}}, earlier);
  company.AddMovement("E1", "1205", 1, {{"N_PRESTAMO", "J1"}});
  AddSecondAdjustment(company);
  // With statements committed one by one, a failure midway cannot be rolled back as a whole, and
  // the undo has to cope with a run half done.
  company.faults.CommitEachStatement();
  ExpectSafeUnderFaults(company, {"CAJUS"});
}

// After a reversal that failed, another row may take the number of an accumulation that it deleted,
// and running it again must leave that row alone.
TEST(Adjustments, LeaveARowThatTookTheNumberOfTheirAccumulationSince) {
  // The accumulation of J2 belongs to E1. The first pair changes just its adjustment and the
  // second just its employee, so the reversal must compare both and not go by the number alone.
  for (const auto& [employee, adjustment] : {std::pair("E1", "J1"), std::pair("E2", "J2")}) {
    SCOPED_TRACE(Concat(employee, " ", adjustment));
    TestCompany company;
    AddAdjustment(company);
    AddSecondAdjustment(company);
    ASSERT_TRUE(company.Close({"CAJUS"})) << company.log();
    Acu taken = company.Only<Acu>(Sql("N_PRESTAMO = 'J2'"));
    // Stands for the failed reversal that had already deleted this accumulation; the row added
    // below then takes over its ID.
    company.Execute(Sql("DELETE FROM ACU WHERE N_PRESTAMO = 'J2'"));
    taken.EMPLEADO = employee;
    taken.N_PRESTAMO = adjustment;
    company.Add({}, taken);
    ASSERT_TRUE(company.Reverse({"CAJUS"})) << company.log();
    EXPECT_EQ(company.Only<Acu>().ID, taken.ID);
  }
}

}  // namespace
}  // namespace kevo
