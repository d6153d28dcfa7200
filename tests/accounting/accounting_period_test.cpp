// The accounting period that both variants post to, and whose end dates their payables.

#include "tests/accounting/accounting_company.h"

namespace kevo {
namespace {

// The payables would be dated at no day, or in a month that the period does not span.
TEST(AccountingPeriod, WithoutItsDatesIsPostedToByNeitherVariant) {
  const struct {
    Date first, last;
    const char* fault;
  } kCases[] = {
      {Date(2026, 12, 1), Date(), "SIN FECHA FINAL FECHAFIN"},
      {Date(2026, 12, 1), Date(2026, 11, 20),
       "CON FECHA FINAL FECHAFIN ANTERIOR A FECHA INICIAL FECHAINI"},
      {Date(), Date(), "SIN FECHA INICIAL FECHAINI NI FECHA FINAL FECHAFIN"},
  };
  for (const char* variant : {"CCNOM", "CCNIF"}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(Words(variant, c.fault));
      AccountingCompany company;
      company.Execute(Sql("UPDATE CPC SET FECHAINI = ?, FECHAFIN = ?", c.first, c.last));
      const Snapshot before = company.Tables();
      EXPECT_FALSE(company.Close({variant, "CEMBA"}));
      EXPECT_THAT(company.log(), HasSubstr(Concat(" PERIODO CONTABLE ", c.fault,
                                                  " ANO 2026 MES 12 COMPAÑIA 01\n")));
      EXPECT_EQ(company.Tables().DifferenceFrom(before, {"VSV", "PCI"}), "");
    }
  }
}

// A reversal gives back only what was posted.
TEST(AccountingPeriod, WithoutItsEndMayHaveItsFinancialPostingReversed) {
  AccountingCompany company;
  ASSERT_TRUE(company.Close({"CCNIF"})) << company.log();
  company.Execute(Sql("UPDATE CPC SET FECHAFIN = NULL"));
  EXPECT_TRUE(company.Reverse({"CCNIF"})) << company.log();
  EXPECT_THAT(company.All<Fct>(), IsEmpty());
}

// The voucher procedure posts to a division's own accounting period where it has one.
TEST(AccountingPeriod, OfADivisionWithoutItsEndIsNotPostedToByTheVoucherProcedure) {
  AccountingCompany company;
  company.session.glo.TRCINDICECIA = "Division";
  company.Execute(Sql("UPDATE EMP SET DIVISION = 'D1'"));
  company.Execute(Sql("UPDATE CUE SET COMPANIA = 'D1', LIBRO = 'L1'"));
  company.Execute(Sql("UPDATE CUI SET COMPANIA = 'D1', LIBRO = 'L1'"));
  company.SetVariable("CCNIF:LIBROD1", "L1");
  company.Add<Cpc>(
      {{"COMPANIA", "D1"}, {"ANO", "2026"}, {"MES", "12"}, {"FECHAINI", "2026-12-01"}});
  EXPECT_FALSE(company.Close({"CCNIF"}));
  EXPECT_THAT(company.log(),
              HasSubstr(" Error PROC_CONTAB_MCN por  PERIODO CONTABLE SIN FECHA FINAL FECHAFIN ANO "
                        "2026 MES 12 COMPAÑIA D1"));
  company.ExpectNothingPosted();
}

}  // namespace
}  // namespace kevo
