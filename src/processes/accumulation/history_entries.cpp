#include "processes/accumulation/history_entries.h"

namespace kevo {

// The whole row. One of the period is of the period closed, which every entry names anyway.
const JournalMap<Hcc> kPeriodHistory{
    "HCC",
    Notes(&Hcc::ANO, &Pcid::ANO),
    Notes(&Hcc::MES, &Pcid::MES),
    Notes(&Hcc::PERIODO, &Pcid::PERIODO),
    Notes(&Hcc::CCOSTO, &Pcid::CCOSTO),
    Notes(&Hcc::CONCEPTO, &Pcid::CONCEPTO),
    Saves(&Hcc::F_INI, &Pcid::F1),
    Saves(&Hcc::F_FIN, &Pcid::F2),
    Saves(&Hcc::CANTIDAD, &Pcid::CANTIDAD),
    Saves(&Hcc::HORAS, &Pcid::HORAS),
    Saves(&Hcc::VALOR, &Pcid::VALOR),
};

const JournalMap<Hcm> kMonthlyHistory{
    "HCM",
    Notes(&Hcm::ANO, &Pcid::CATANO),
    Notes(&Hcm::MES, &Pcid::HCMMES),
    Notes(&Hcm::CCOSTO, &Pcid::CCOSTO),
    Notes(&Hcm::CONCEPTO, &Pcid::CONCEPTO),
    Saves(&Hcm::CANTIDAD, &Pcid::CANTIDAD),
    Saves(&Hcm::HORAS, &Pcid::HORAS),
    Saves(&Hcm::VALOR, &Pcid::VALOR),
};

// Declared after the maps whose fields they take, so that those are made first.
const JournalMap<Hcc> kPeriodHistoryLeft{"HCCFIN", kPeriodHistory};
const JournalMap<Hcm> kMonthlyHistoryLeft{"HCMFIN", kMonthlyHistory};

std::string HeadingFlaw(const Selection<Pcid>& entries, std::string_view heading,
                        const std::function<bool(const Pcid&)>& counted, std::string_view what) {
  int headings = 0;
  Decimal said;
  int found = 0;
  for (const Pcid& entry : entries) {
    if (HasTag(entry, heading)) {
      ++headings;
      said = Decimal(entry.CANTIDAD);
    }
    if (counted(entry)) ++found;
  }
  if (headings == 0) return Concat("falta la fila ", heading, " que cuenta ", what);
  if (headings > 1) return Concat("hay ", headings, " filas ", heading, " que cuentan ", what);
  if (said == found) return {};
  return Concat("la fila ", heading, " cuenta ", said, " filas de ", what, " y hay ", found);
}

}  // namespace kevo
