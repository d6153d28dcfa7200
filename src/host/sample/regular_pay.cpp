/*
 * Gives each employee in the company's list one settled movement for each concept of a fixed
 * table. The concepts are stored once, and then a loop over the employees draws an amount and
 * writes a movement for each of them. The bounds keep this pay positive for everyone: the smallest
 * earnings add up to 1'730'000 and the largest deductions to 559'000.
 */
#include "host/sample/parts.h"

namespace kevo {
namespace {

// `least` and `most` are whole units, between which Amount draws a value with cents. `hours` goes
// into the movement as it is: 120 is 15 days of 8 hours.
struct RegularConcept {
  std::string_view code;
  std::string_view description;
  SampleCompany::Kind kind;
  int least;
  int most;
  double hours;
};

constexpr auto kEarning = SampleCompany::kEarning;
constexpr auto kDeduction = SampleCompany::kDeduction;

// clang-format off
constexpr RegularConcept kRegularConcepts[] = {
    // code   description                    kind            least       most  hours
    {"1001", "Sueldo básico",                kEarning,   1'500'000, 4'000'000, 120},
    {"1002", "Auxilio de transporte",        kEarning,      80'000,   100'000,   0},
    {"1003", "Horas extras diurnas",         kEarning,      20'000,   150'000,   6},
    {"1004", "Horas extras nocturnas",       kEarning,      20'000,   120'000, 2.5},
    {"1005", "Recargo nocturno",             kEarning,      10'000,    60'000,   8},
    {"1006", "Dominicales y festivos",       kEarning,      40'000,   180'000,   8},
    {"1007", "Comisiones",                   kEarning,      10'000,   400'000,   0},
    {"1008", "Bonificación",                 kEarning,      10'000,   200'000,   0},
    {"1009", "Auxilio de alimentación",      kEarning,      30'000,    90'000,   0},
    {"1010", "Prima de antigüedad",          kEarning,      10'000,    80'000,   0},
    {"2001", "Aporte a salud",               kDeduction,    60'000,   160'000,   0},
    {"2002", "Aporte a pensión",             kDeduction,    60'000,   160'000,   0},
    {"2003", "Fondo de solidaridad",         kDeduction,     5'000,    40'000,   0},
    {"2004", "Retención en la fuente",       kDeduction,    10'000,   120'000,   0},
    {"2005", "Seguro de vida",               kDeduction,     5'000,    20'000,   0},
    {"2006", "Casino",                       kDeduction,    10'000,    50'000,   0},
    {"2007", "Plan exequial",                kDeduction,     2'000,     9'000,   0},
};
// clang-format on

}  // namespace

void AddRegularPay(SampleCompany& company) {
  std::vector<std::pair<Cpt, RegularConcept>> concepts;
  for (const RegularConcept& regular : kRegularConcepts) {
    const Cpt row = SampleCompany::Concept(regular.code, regular.description, regular.kind);
    // The stored row stays beside its bounds, so the loop below needs no second concept row.
    concepts.emplace_back(company.Add(row), regular);
  }
  for (const Emp& employee : company.employees()) {
    for (const auto& [row, regular] : concepts) {
      // One draw for each movement, employee by employee. Swapping the loops or adding a concept
      // shifts the amounts drawn afterwards.
      const double value = company.Amount(regular.least, regular.most);
      company.Add(company.Movement(employee, row, value, regular.hours));
    }
  }
}

}  // namespace kevo
