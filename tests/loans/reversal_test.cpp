/*
 * Closes the loans of a test company, reverses that closing (the process CPRES) and checks what
 * the tables hold afterwards. Two helpers load the data: one adds loans, instalments and payments
 * that make a single closing leave many kinds of journal entry, the other adds ledger rows for the
 * same period. The tests read the tags of the journal to be sure that a scenario really took the
 * path it is meant for. The last two tests disturb the plain round trip, by reversing a second
 * process too or by changing tables between closing and reversal.
 */
#include "tests/loans/loan_company.h"

namespace kevo {
namespace {

// Loans of the type T, which must be closed on PCD, and of `p96_type`, that give every tag.
void AddEveryKindOfChange(LoanCompany& company, std::string_view p96_type) {
  // ACUM_PAG starts as null, so an undo that wrote 0 instead would show as a difference.
  company.AddLoan(1000, {{"ACUM_PAG", Null()}, {"F_ULT_INT", "2026-11-30"}, {"IND_PAG", "1"}});
  company.AddInstalment("001", 80, {{"CPTO_ASOC", "A"}, {"TP_ASOC", "R"}, {"PORCENT", 5}});
  company.Pay("K", 95, {{"CPTO_ASOC", "A"}});
  company.Pay("K", 70, {{"CPTO_ASOC", "A"}});
  company.Pay("I", 3);
  company.Pay("KC", 4);

  // The closing deletes the instalments of PAID. The last test relies on this: there 002 comes
  // back from the journal with its amount of 6.
  company.AddLoan(0, {{"N_PRESTAMO", "PAID"}, {"REFERENCIA", "R7"}, {"DETALLE", Null()}});
  company.AddInstalment(
      "001", 5, {{"N_PRESTAMO", "PAID"}, {"CADA_D", 15}, {"TP_CES", Null()}, {"TP_CPTO", "P"}});
  company.AddInstalment("002", 6,
                        {{"N_PRESTAMO", "PAID"},
                         {"FECHA_COBRO", "2026-11-20"},
                         {"TP_CES", "S"},
                         {"CPTO_ASOC", "B"},
                         {"VAL_POR", "V"}});

  // E2 has another payroll type and class than the Q and M of the period. Its loan OTHER is the
  // one that the closing journals under OTROPAG.
  company.AddEmployee("E2", {{"TIPO_NOM", "X"}, {"CLASE_NOM", "X"}});
  company.Add<Fpf>({});
  company.AddLoan(9, {{"N_PRESTAMO", "OTHER"}, {"EMPLEADO", "E2"}, {"IND_PAG", "1"}});

  company.AddType(p96_type, "PAP96");
  company.AddLoan(500, {{"N_PRESTAMO", "V1"}, {"TP_AMORTIZA", p96_type}});
  company.AddInstalment("001", 50, {{"N_PRESTAMO", "V1"}});
  // As doubles the two payments add up to 0.30000000000000004, not 0.3.
  for (const double amount : {0.1, 0.2}) company.Pay("K", amount, {{"N_PRESTAMO", "V1"}});
}

// Rows of the period that a final settlement has left in the ledgers.
void AddLedgerRows(LoanCompany& company) {
  // Both ledger rows take these fields, the null VLR_INT included.
  const Fields period = {{"TIPO_NOM", "Q"}, {"CLASE_NOM", "M"}, {"EMPLEADO", "E1"},
                         {"ANO_PRO", 2026}, {"MES_PRO", "12"},  {"PERIODO", "01"},
                         {"VLR_CRD", 7},    {"VLR_INT", Null()}};
  Pcd pcd;
  pcd.N_PRESTAMO = "L1";
  pcd.NROCONTRATO = "C9";
  company.Add(period, pcd);
  // Amounts of more than two places, which the closing rounds.
  P96 p96;
  p96.N_PRESTAMO = "V1";
  p96.REL_SINDICAL = p96.CLASE_PRE = "ZZ";
  // 400.125 is exact in binary and lies halfway between two cents, while 2.255 has no exact
  // double.
  p96.SLDINIPRE = 400.125;
  p96.SLDINIINT = 2.255;
  p96.VLR_DBT = 500.333;
  p96.CRG_INT = 1.111;
  company.Add(period, p96);
  // Replaces the null that came with the shared fields, so only the PCD row keeps a null VLR_INT.
  company.Execute(Sql("UPDATE P96 SET VLR_INT = 0.555"));
}

TEST(LoanReversal, GivesBackEveryTableInEitherOrderOfThePolicies) {
  // A sorts before the type T and Z after it, so the two kinds of ledger are tried in both orders.
  for (const char* p96_type : {"A", "Z"}) {
    LoanCompany company;
    AddEveryKindOfChange(company, p96_type);
    AddLedgerRows(company);
    ExpectExactUndo(company, {"CPRES"});
    // Other tags may appear too. A missing one would mean that the undo above never had that kind
    // of change to give back.
    EXPECT_THAT(company.Tags(), testing::IsSupersetOf({"MSP", "OTROPAG", "BORRAMSP", "BORRALIB",
                                                       "PUTLIB", "ADDLIB", "PUTPCD", "PUTP96"}));
  }
}

TEST(LoanReversal, JournalsALedgerRowWithItsOwnContract) {
  LoanCompany company;
  AddEveryKindOfChange(company, "Z");
  AddLedgerRows(company);
  ASSERT_TRUE(company.CloseLoans()) << company.log();
  EXPECT_EQ(company.Only<Pcid>(Sql("CIERREDE = 'PUTPCD'")).NROCONTRATO, "C9");
}

TEST(LoanReversal, IsExactWhateverFails) {
  LoanCompany company;
  AddEveryKindOfChange(company, "Z");
  AddLedgerRows(company);
  ExpectSafeUnderFaults(company, {"CPRES"});
}

// The accumulation opens a loan for an employee who has left, and the same closing deletes it.
TEST(LoanReversal, BringsBackNoLoanThatTheAccumulationHasTakenBack) {
  for (const bool accumulation_reversed : {false, true}) {
    LoanCompany company;
    company.Execute(Sql("UPDATE EMP SET ESTADO = 'R'"));
    company.Execute(Sql("UPDATE PMP SET DEL_PREST = 'S'"));
    company.Add<Cpt>({{"CONCEPTO", "ADV"}, {"MOD_PREST", "S"}});
    // The first element names std::pair, and the braced ones after it take the same type.
    for (const auto& [name, value] :
         {std::pair{"AutoPrestamo", "S"}, {"MspClasePre", "C"}, {"MspTp_Amortiza", "T"}}) {
      company.Add<Vcp>({{"CONCEPTO", "ADV"}, {"VARIABLE", name}, {"VALOR", value}});
    }
    company.AddMovement("E1", "ADV", 100);
    ASSERT_TRUE(company.Close({"CACUM", "CPRES"})) << company.log();
    // Shows that the loan was opened and then deleted. Without this an empty MSP at the end would
    // prove nothing.
    ASSERT_THAT(company.Tags(), Contains("BORRAMSP"));
    ASSERT_TRUE(accumulation_reversed ? company.Reverse({"CACUM", "CPRES"})
                                      : company.Reverse({"CPRES"}));
    // Reversing CPRES alone brings the deleted loan back. Reversing CACUM as well also undoes its
    // opening, so MSP must end empty.
    EXPECT_EQ(company.All<Msp>().empty(), accumulation_reversed);
  }
}

// What has come since stays, and what the closing changed and has gone since is named and kept.
TEST(LoanReversal, LeavesRowsThatHaveComeOrGoneSinceTheClosing) {
  LoanCompany company;
  AddEveryKindOfChange(company, "Z");
  ASSERT_TRUE(company.CloseLoans());
  company.Execute(Sql("DELETE FROM MSP"));
  company.Execute(Sql("DELETE FROM LIB"));
  company.Execute(Sql("DELETE FROM PCD"));
  // Takes the number of a loan that the closing dealt with, so the reversal meets a newer row
  // under a key it has journalled.
  company.AddLoan(77, {{"N_PRESTAMO", "PAID"}});
  company.AddInstalment("001", 77, {{"N_PRESTAMO", "PAID"}});
  EXPECT_FALSE(company.Reverse({"CPRES"}));
  // Finding just this loan also shows that the changed loans L1 and OTHER, deleted above, have not
  // been created again.
  EXPECT_EQ(company.Only<Msp>().MONTO, 77);
  // The new loan's instalment stays, and the deleted one that nothing has replaced comes back.
  EXPECT_THAT(company.Plan(), ElementsAre("001 0/77", "002 0/6"));
  EXPECT_THAT(company.log(), HasSubstr("ERROR REVERSANDO PCD L1 ANO MES PERIODO 20261201\n"));
  // The texts stop at "(PCID " and resume after the entry's number, so the test does not depend on
  // that number.
  for (const char* missing :
       {"MSP del empleado E1 (PCID ", ": no se encontró MSP.N_PRESTAMO = 'L1'; la entrada queda\n",
        "CPRES - Reversa OTROPAG del empleado E2 (PCID ",
        ": no se encontró MSP.N_PRESTAMO = 'OTHER'; la entrada queda\n"}) {
    EXPECT_THAT(company.log(), HasSubstr(missing));
  }
  EXPECT_THAT(company.Tags(), testing::IsSupersetOf({"MSP", "OTROPAG"}));
}

}  // namespace
}  // namespace kevo
