#include "processes/common/journal_map.h"

#include "processes/common/procedure.h"
#include "tests/support/test_company.h"

namespace kevo {
namespace {

// A number kept as text and a whole count kept as an amount, beside a member that names the row.
const JournalMap<Ptu> kShift{
    "PTU",
    Notes(&Ptu::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ptu::ID, &Pcid::CNSDEMODULO),
    Saves(&Ptu::CANT_PRD, &Pcid::MONTO_T),
};

Ptu Shift(std::string_view employee, int periods) {
  Ptu shift;
  shift.EMPLEADO = employee;
  shift.ID = 42;
  shift.CANT_PRD = periods;
  shift.ESTADO = "R";
  return shift;
}

TEST(JournalMaps, KeepEachMemberInItsOwnField) {
  const Pcid entry = kShift.EntryFor(Shift("E1", 3));
  EXPECT_EQ(entry.CIERREDE, "PTU");
  EXPECT_EQ(entry.EMPLEADO, "E1");
  EXPECT_EQ(entry.CNSDEMODULO, "42");
  EXPECT_EQ(entry.MONTO_T, 3);
  EXPECT_EQ(entry.ESTADO, "");
  EXPECT_TRUE(kShift.Tags(entry));
  EXPECT_FALSE(kShift.Tags(Tagged("PTUX")));
}

TEST(JournalMaps, RestoreOnlyWhatTheChangeReplacedAndRebuildTheWholeRow) {
  const Pcid entry = kShift.EntryFor(Shift("E1", 3));

  const Ptu restored = kShift.Restored(Shift("E2", 7), entry);
  EXPECT_EQ(restored.CANT_PRD, 3);
  EXPECT_EQ(restored.EMPLEADO, "E2");
  EXPECT_EQ(restored.ESTADO, "R");

  const Ptu rebuilt = kShift.Rebuilt(entry);
  EXPECT_EQ(rebuilt.EMPLEADO, "E1");
  EXPECT_EQ(rebuilt.ID, 42);
  EXPECT_EQ(rebuilt.CANT_PRD, 3);
  EXPECT_EQ(rebuilt.ESTADO, "");
}

// Whether a map may keep `member` in `field`.
template <auto member, auto field>
constexpr bool kKeepable = requires {
  Saves(member, field);
}
&&requires { Notes(member, field); };

// Whether a map may be handed `member` kept in `field` by the pair alone, not through Saves,
// Names or Notes.
template <auto member, auto field>
constexpr bool kSpelledOut = requires {
  KeptMember{member, field, Kept::kSaves};
};

TEST(JournalMaps, KeepNoValueInAFieldTooNarrowToGiveItBackWhole) {
  static_assert(kKeepable<&Ebe::EMPLEADO, &Pcid::EMPLEADO>);
  static_assert(!kKeepable<&Ebe::EMPLEADO, &Pcid::TIPO_VAC>);  // 20 characters in 7.
  static_assert(kKeepable<&Ebe::CNSEBE, &Pcid::CNSDEMODULO>);  // Any whole number in 20.
  static_assert(!kKeepable<&Ebe::CNSEBE, &Pcid::TIPO_VAC>);    // Not all of them in 7.
  static_assert(kKeepable<&Ptu::CANT_PRD, &Pcid::MONTO_T>);
  static_assert(!kKeepable<&Ebe::VLR_ACUM, &Pcid::CNS>);  // An amount cut to a whole count,
  static_assert(requires { NotesWholePart(&Vac::DIAS_T, &Pcid::DIAS_T); });  // unless it says so.
  static_assert(!kKeepable<&Ebe::VLR_ACUM, &Pcid::CNSDEMODULO>);
  static_assert(!kKeepable<&Ebe::EMPLEADO, &Pcid::CNS>);
  // Nor by spelling the kept member out.
  static_assert(kSpelledOut<&Ebe::EMPLEADO, &Pcid::EMPLEADO>);
  static_assert(!kSpelledOut<&Ebe::EMPLEADO, &Pcid::TIPO_VAC>);
  static_assert(!kSpelledOut<&Ebe::VLR_ACUM, &Pcid::CNS>);

  // The count's whole part is written, but only the exact one is given back, even to a rebuilt row.
  const JournalMap<Vac> both{"V", Saves(&Vac::DIAS_T, &Pcid::ACUM_PAG),
                             NotesWholePart(&Vac::DIAS_T, &Pcid::DIAS_T)};
  Vac vacation;
  vacation.DIAS_T = 7.5;
  const Pcid entry = both.EntryFor(vacation);
  EXPECT_EQ(entry.DIAS_T, 7);
  EXPECT_EQ(both.Rebuilt(entry).DIAS_T, 7.5);
  EXPECT_EQ(both.Restored(Vac(), entry).DIAS_T, 7.5);
  vacation.DIAS_T = -7.5;  // Cut towards zero, not rounded down.
  EXPECT_EQ(both.EntryFor(vacation).DIAS_T, -7);
}

const JournalMap<Ebe> kGarnishment{
    "EBE",
    Names(&Ebe::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Ebe::CNSEBE, &Pcid::CNSDEMODULO),
    Notes(&Ebe::CONCEPTO, &Pcid::CONCEPTO),
    Saves(&Ebe::VLR_ACUM, &Pcid::ACUM_PAG),
    Saves(&Ebe::ESTADO, &Pcid::ESTADO),
};

TEST(JournalMaps, UndoGivesBackWhatTheChangeReplacedToTheRowThatTheEntryNamesAlone) {
  TestCompany company;
  const auto add = [&](std::string_view employee) {
    return company.Add<Ebe>({{"EMPLEADO", employee}, {"CONCEPTO", "2100"}, {"VLR_ACUM", 100}});
  };
  const Ebe changed = add("E1");
  add("E1");
  add("E2");
  const Pcid entry = kGarnishment.EntryFor(changed);
  EXPECT_EQ(kGarnishment.Journalled(entry).ToString(),
            "SELECT * FROM EBE WHERE EBE.EMPLEADO = 'E1' AND EBE.CNSEBE = 1");
  company.Execute(Sql("UPDATE EBE SET VLR_ACUM = 900, ESTADO = 'C', CONCEPTO = '2199'"));

  Procedure procedure(company.session);
  RunRegister run_register(procedure);
  kGarnishment.Undo(run_register, Tagged("EBEX"));
  kGarnishment.Undo(run_register, entry);
  kGarnishment.Undo(run_register, entry);

  const std::vector<Ebe> rows = company.All<Ebe>();
  ASSERT_THAT(rows, SizeIs(3));
  EXPECT_EQ(rows[0].VLR_ACUM, 100);
  EXPECT_EQ(rows[0].ESTADO, "");
  EXPECT_EQ(rows[0].CONCEPTO, "2199");
  EXPECT_EQ(rows[1].VLR_ACUM, 900);
  EXPECT_EQ(rows[2].VLR_ACUM, 900);
}

}  // namespace
}  // namespace kevo
