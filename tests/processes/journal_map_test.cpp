#include "processes/common/journal_map.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kevo
