/*
 * Runs RetirementNovelty for one retired employee and checks the Nvs rows it writes, the state it
 * leaves on the employee's affiliations (Ese), and the journal tags and log. RetiringCompany
 * prepares the data. A test then adjusts its public employee, settlement and settings, or the
 * stored rows, before Retire passes them on to SEG_SOC. Retire can act as the period closing,
 * which has a journal, or as a settlement, which has none, and several tests contrast the two.
 */
#include "processes/social_security/retirement_novelty.h"

#include "tests/support/test_company.h"

namespace kevo {
namespace {

enum Caller { kClosing, kSettlement };

// E1, hired on 11 December and retired on the 31st, affiliated to service 01.
class RetiringCompany : public TestCompany {
 public:
  // December 2023 is the one month given calendar rows, which end on the 30th. The case that
  // retires in January 2024 relies on this to find no period.
  RetiringCompany() {
    employee = AddEmployee("E1", {{"F_ANTIGUEDAD", "2023-12-11"}, {"CCOSTO", "CC1"}});
    settlement.F_RETIRO = Date(2023, 12, 31);
    for (const char* kind : {"C", "I"}) {
      Add<Cat>({{"TIPO_CAT", kind},
                {"ANO", "2023"},
                {"MES", "12"},
                {"F_INI", "2023-12-01"},
                {"F_FIN", "2023-12-30"}});
    }
    Affiliate("E1", "01");
  }

  void Affiliate(std::string_view who, std::string_view service, std::string_view state = "") {
    Add<Ese>({{"EMPLEADO", who},
              {"SERVICIO", service},
              {"EMP_SS", "EPS"},
              {"VLR_BASE", 900},
              {"ESTADO", state}});
  }

  // Gives every novelty there is afterwards.
  std::vector<std::string> Retire(Caller caller) {
    Pss parameters;
    parameters.NOVED_RET = "RET";
    parameters.NOVED_PRD = "PRD";
    Procedure procedure(session);
    RunRegister journal(procedure);
    // The register is opened for both callers, but only the closing's options receive it, so the
    // settlement test expects no tags.
    const NoveltyOptions options = caller == kClosing ? NoveltyOptions::OfPeriodClosing(journal)
                                                      : NoveltyOptions::OfSettlement();
    RetirementNovelty(procedure, options, settings, parameters).SEG_SOC(employee, settlement);
    std::vector<std::string> lines;
    // Rows of earlier calls are listed too, so calling Retire twice shows whether the second call
    // wrote anything again.
    for (const Nvs& row : All<Nvs>()) {
      lines.push_back(Concat(row.SERVICIO, " ", row.COD_NOVEDAD, " ", row.ANO, row.MES, " ",
                             row.F_INI, " ", row.DIAS, " ", row.VLR_BASE_ANT, ">", row.VLR_BASE));
    }
    return lines;
  }

  Emp employee;
  Lqe settlement;
  NoveltySettings settings;
};

TEST(RetirementNovelty, TheClosingJournalsPassesOverRetiredAffiliationsAndCapsFurtherPeriods) {
  RetiringCompany company;
  company.Affiliate("E1", "02", "R");
  company.Add<Ess>({{"EMP_SS", "EPS"}, {"VLR_TOPE", 700}});
  // The 3 yields three PRD lines after the RET line. The first, for December, keeps the base of
  // 900. January drops from 900 to the 700 of VLR_TOPE, and February goes from 700 to 700 with its
  // 29 days.
  company.Execute(Sql("UPDATE ESE SET NPRDMAS = '3'"));
  EXPECT_THAT(
      company.Retire(kClosing),
      ElementsAre("01 RET 202312 30.12.2023 30 900>900", "01 PRD 202312 30.12.2023 30 900>900",
                  "01 PRD 202401 30.01.2024 30 900>700", "01 PRD 202402 29.02.2024 29 700>700"));
  const Nvs last = company.All<Nvs>().back();
  EXPECT_EQ(Concat(last.CCOSTO, " ", last.USUARIO, " ", last.CNSCAT), "CC1 ANA 2");
  EXPECT_THAT(company.Tags(), ElementsAre("ESE"));
  EXPECT_EQ(company.log(), "loc:MnjAlias \n");
}

TEST(RetirementNovelty, TheSettlementCountsFromHiringAndReportsEachAffiliationOnce) {
  RetiringCompany company;
  company.Affiliate("E1", "02", "R");
  // The expected lines put entity AFP before EPS, so 02 comes ahead of 01 although it was added
  // later. The settlement reports 02 even though it is already retired, which the closing does
  // not.
  company.Execute(Sql("UPDATE ESE SET EMP_SS = 'AFP' WHERE SERVICIO = '02'"));
  // This date is used in place of F_RETIRO: from hiring on the 11th to the 20th, both included,
  // makes 10 days.
  company.settlement.FCH_RETAUTO_DATE = Date(2023, 12, 20);
  for (int time = 0; time < 2; ++time) {
    EXPECT_THAT(company.Retire(kSettlement), ElementsAre("02 RET 202312 20.12.2023 10 900>900",
                                                         "01 RET 202312 20.12.2023 10 900>900"));
  }
  EXPECT_THAT(company.Tags(), IsEmpty());
  EXPECT_EQ(company.log(), "");
}

// A settlement ends the affiliation with INDAFECTSS "1", or, where contracts are settled, with the
// contract dated like the hiring of 11 December; one dated the 10th does not. In the last row the
// 31st is looked up as the 30th, no calendar row matches, and the affiliation stays open with a
// log line.
TEST(RetirementNovelty, OnlySomeSettlementsEndTheAffiliations) {
  const struct {
    Fields settlement;
    const char *settles_contracts, *state, *log;
  } kCases[] = {
      {{{"INDAFECTSS", "1"}}, "N", "R", ""},
      {{{"INDAFECTSS", "0"}}, "N", "", ""},
      {{{"INDAFECTSS", "t"}}, "N", "", ""},
      {{{"INDRELIQ", "2"}}, "N", "", ""},
      {{{"F_CONTRATO", "2023-12-11"}}, "s", "R", ""},
      {{{"F_CONTRATO", "2023-12-10"}}, "s", "", ""},
      {{{"F_RETIRO", "2024-01-31"}},
       "N",
       "",
       "PERIODO AUTOLIQUIDACION PARA LA FECHA 30.01.2024 NO ENCONTRADO Novedad no generada\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    RetiringCompany company;
    Fill(Lqe::table(), company.settlement, c.settlement);
    company.settings.LiquidaCont = c.settles_contracts;
    company.Retire(kSettlement);
    EXPECT_EQ(company.Only<Ese>().ESTADO, c.state);
    EXPECT_EQ(company.log(), c.log);
  }
}

TEST(RetirementNovelty, IsNotWrittenWhileAnAliasKeepsTheService) {
  const struct {
    const char *name, *setting, *origin;
    std::vector<const char*> relations;
    std::size_t by_closing, by_settlement;
  } kCases[] = {
      // clang-format off
      // name                           setting origin   relations            novelties
      {"check switched off",                "", "ACTIVE", {},                      1, 1},
      {"active origin",                    "c", "ACTIVE", {},                      0, 0},
      {"origin without the service",       "N", "BARE",   {},                      0, 0},
      {"retired origin",                   "N", "GONE",   {},                      1, 1},
      {"unknown origin",                   "N", "NOBODY", {"ACTIVE", "GONE"},      1, 1},
      {"a lone relation is the origin's",  "N", "GONE",   {"ACTIVE"},              1, 1},
      {"an active relation",               "N", "GONE",   {"ACTIVE", "GONE"},      0, 0},
      {"relations but no origin",          "N", "",       {"ACTIVE"},              1, 0},
      {"related to no employee",           "N", "GONE",   {"NOBODY", "GONE"},      1, 0},
      // clang-format on
  };
  for (const auto& c : kCases) {
    for (const Caller caller : {kClosing, kSettlement}) {
      SCOPED_TRACE(c.name);
      RetiringCompany company;
      // These three differ in their affiliation to service 01: ACTIVE has a running one, BARE has
      // none and GONE has a retired one.
      for (const char* other : {"ACTIVE", "BARE", "GONE"}) company.AddEmployee(other);
      company.Affiliate("ACTIVE", "01");
      company.Affiliate("GONE", "01", "R");
      for (const char* related : c.relations) {
        company.Add<Emx>({{"EMPLEADO", "E1"}, {"IDEMPLEADO", related}, {"TIPO_REL", "N"}});
      }
      company.settings.MnjAlias = c.setting;
      company.employee.IDEMPLEADOOR = c.origin;
      EXPECT_THAT(company.Retire(caller),
                  SizeIs(caller == kClosing ? c.by_closing : c.by_settlement));
      // E1's own affiliation ends in every row of the table, including those where no novelty is
      // written.
      EXPECT_EQ(company.Only<Ese>(Sql("EMPLEADO = 'E1'")).ESTADO, "R");
    }
  }
}

}  // namespace
}  // namespace kevo
