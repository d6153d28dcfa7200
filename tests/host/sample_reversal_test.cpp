#include <gmock/gmock.h>

#include "host/sample/sample.h"
#include "tests/support/properties.h"
#include "tests/support/sample_processes.h"

namespace kevo {
namespace {

// The sample company of 20 employees, and its processes with the accounting that can be reversed.
class SampleCompanyOf20 : public TestCompany {
 public:
  SampleCompanyOf20() : TestCompany(kEmpty) {
    EXPECT_TRUE(WriteSampleCompany(db, 20).ok());
    processes = SampleProcesses(db, "CCNIF");
  }

  Decimal Amount(const Sql& sql) { return *db.Scalar(sql); }

  Processes processes;
};

// How many lines of `log` begin with `start`.
std::size_t LinesStarting(const std::string& log, std::string_view start) {
  std::size_t lines = 0;
  const std::string line = Concat("\n", start);
  for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++lines;
  return lines;
}

// Between the closing and its reversal someone changes a row that the closing journalled, or the
// entry itself. The reversal says which entry it could not give back and keeps it, so that the
// next closing does not make the same change twice, and once the row is mended it is exact.
TEST(SampleReversal, NamesAnEntryThatItCannotGiveBackAndIsExactOnceItIsMended) {
  const struct {
    const char* name;
    Sql breaks, mends, amount;
    double before, closed;
    const char* logged;
  } kCases[] = {
      {"a severance paid, dated anew",
       Sql("UPDATE CES SET F_LIQ = '2025-12-30' WHERE EMPLEADO = 'E000001' AND TIPO = 'C'"),
       Sql("UPDATE CES SET F_LIQ = '2025-12-31' WHERE EMPLEADO = 'E000001' AND TIPO = 'C'"),
       Sql("SELECT ESTADO FROM CES WHERE EMPLEADO = 'E000001' AND TIPO = 'C'"), 2, 3,
       "CCESA - Reversa PUTCES del empleado E000001 (PCID "},
      {"an aid's entry of another employee",
       Sql("UPDATE PCID SET EMPLEADO = 'E000002' WHERE CNSDEMODULO = 'AUX000001'"),
       Sql("UPDATE PCID SET EMPLEADO = 'E000003' WHERE CNSDEMODULO = 'AUX000001'"),
       Sql("SELECT ACUMULADO FROM AXE WHERE N_AUXILIO = 'AUX000001'"), 100'000, 200'000,
       "CAUXI - Reversa AXE del empleado E000002 (PCID "},
      {"a loan's entry of another loan",
       Sql("UPDATE PCID SET CNSDEMODULO = 'CE000099' WHERE CIERREDE = 'MSP' AND"
           " CNSDEMODULO = 'CE000001'"),
       Sql("UPDATE PCID SET CNSDEMODULO = 'CE000001' WHERE CNSDEMODULO = 'CE000099'"),
       Sql("SELECT ACUM_PAG FROM MSP WHERE N_PRESTAMO = 'CE000001'"), 0, 76'592.74,
       "CPRES - Reversa MSP del empleado E000001 (PCID "},
      {"a garnishment's entry of another tag",
       Sql("UPDATE PCID SET CIERREDE = 'EBX' WHERE CIERREDE = 'EBE' AND CNSDEMODULO = '1'"),
       Sql("UPDATE PCID SET CIERREDE = 'EBE' WHERE CIERREDE = 'EBX'"),
       Sql("SELECT VLR_ACUM FROM EBE WHERE CNSEBE = 1"), 389'029, 453'190.78,
       "CEMBA - Reversa EBX del empleado E000001 (PCID "},
  };
  const std::string missed[] = {
      "): no se encontró CES.EMPLEADO = 'E000001' AND CES.F_LIQ = '20251231'; la entrada queda\n",
      "): no se encontró AXE.EMPLEADO = 'E000002' AND AXE.N_AUXILIO = 'AUX000001'; la entrada "
      "queda\n",
      "): no se encontró MSP.N_PRESTAMO = 'CE000099'; la entrada queda\n",
      "): ninguna reversión conoce la etiqueta, CNSDEMODULO 1; la entrada queda\n",
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.name);
    SampleCompanyOf20 company;
    const Processes& processes = company.processes;
    const Snapshot open = company.Tables();
    ASSERT_EQ(company.Amount(c.amount), c.before);
    ASSERT_TRUE(company.Close(processes)) << company.log();
    ASSERT_EQ(company.Amount(c.amount), c.closed);

    company.Execute(c.breaks);
    company.session.rru.Recreate();
    EXPECT_FALSE(company.Reverse(processes));
    // Once, though each loan policy undoes the entries of the loans.
    EXPECT_EQ(LinesStarting(company.log(), c.logged), 1);
    EXPECT_THAT(company.log(), HasSubstr(missed[i]));
    EXPECT_EQ(company.Amount(c.amount), c.closed);
    EXPECT_FALSE(company.Close(processes));
    EXPECT_EQ(company.Amount(c.amount), c.closed);

    company.Execute(c.mends);
    ASSERT_TRUE(company.Reverse(processes)) << company.log();
    EXPECT_EQ(company.Tables().DifferenceFrom(open, kUndone), "");
    ASSERT_TRUE(company.Close(processes)) << company.log();
    EXPECT_EQ(company.Amount(c.amount), c.closed);
  }
}

// A change whose row could not be written leaves no entry by which a reversal would look for it.
TEST(SampleReversal, AChangeThatFailsLeavesNoEntry) {
  SampleCompanyOf20 company;
  company.Execute(Sql("UPDATE CES SET F_LIQ = NULL WHERE EMPLEADO = 'E000001' AND TIPO = 'C'"));
  EXPECT_FALSE(company.Close({"CCESA"}));
  EXPECT_THAT(company.Tags(), Not(Contains("PUTCES")));
  EXPECT_TRUE(company.Reverse({"CCESA"})) << company.log();
}

}  // namespace
}  // namespace kevo
