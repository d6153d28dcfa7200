/*
 * Journals the retirement of an affiliation together with the novelties that follow from it.
 * Change writes the entry and the new state, the caller then adds its novelties, and Complete
 * closes the range of their numbers. ReverseAffiliation later restores the state and deletes the
 * novelties inside that range.
 */
#include "processes/social_security/affiliation_journal.h"

#include "processes/common/journal_map.h"

namespace kevo {
namespace {

// Shared by the search for the greatest number and by the deletion, so both look at the same
// employee and service.
Sql NoveltiesOf(std::string_view employee, std::string_view service) {
  return Sql("FROM NVS WHERE NVS.EMPLEADO = ? AND NVS.SERVICIO = ?", employee, service);
}

// Beside the retirement and the greatest number of the affiliation's novelties.
const JournalMap<Ese> kJournal{
    AffiliationJournal::kTag,
    Notes(&Ese::EMPLEADO, &Pcid::EMPLEADO),
    Notes(&Ese::NROCONTRATO, &Pcid::NROCONTRATO),
    Notes(&Ese::SERVICIO, &Pcid::CLASEMODULO),
    Saves(&Ese::ESTADO, &Pcid::IND_PAG),
};

Pcid EntryFor(const Retirement& retirement, const Ese& affiliation, int last_novelty) {
  Pcid about;
  about.F1 = retirement.date;
  about.NOVED_RET = retirement.parameters.NOVED_RET;
  about.CATANO = retirement.calendar.ANO;
  about.CATMES = retirement.calendar.MES;
  // The lower bound of the range. Complete puts the upper bound in CNSDEMODULO.
  about.CADA_D = last_novelty;
  return kJournal.EntryFor(affiliation, std::move(about));
}

}  // namespace

Status AffiliationJournal::Change(const Retirement& retirement, const Ese& affiliation,
                                  const Ese& retired) {
  // Has to be read before any novelty is added, or the new rows would fall below the range. If the
  // read fails, nothing is written.
  const Result<int> last = LastNovelty(affiliation);
  if (last.failed()) return last.status();
  const Pcid entry = EntryFor(retirement, affiliation, *last);
  // Goes before the update, so an affiliation is not retired without an entry to undo it.
  if (Status written = register_.AddPcidRow(entry, affiliation); written.failed()) return written;
  Status updated = db_.Update(affiliation, retired);
  // Left open, the entry would claim the novelties that others write later.
  if (updated.failed()) Complete(affiliation);
  return updated;
}

void AffiliationJournal::Complete(const Ese& affiliation) {
  const Result<int> last = LastNovelty(affiliation);
  if (last.failed()) return;
  Pcid more;
  more.CNSDEMODULO = Concat(*last);
  // Completes whichever entry is last, so no other may be added between Change and Complete.
  register_.CompleteLastEntry(std::move(more)).Unreported();
}

Result<int> AffiliationJournal::LastNovelty(const Ese& affiliation) {
  Result<int> last = db_.WholeScalar(
      Sql("SELECT MAX(NVS.CNSNVS) ?", NoveltiesOf(affiliation.EMPLEADO, affiliation.SERVICIO)));
  procedure_.StopOnFailure(last.status(), kShowsErrorCode);
  return last;
}

void AffiliationJournal::ReverseAffiliation(const Pcid& entry) {
  const Result<Ese> affiliation = db_.Fetch<Ese>(entry.EMPLEADO, entry.CLASEMODULO);
  procedure_.StopOnFailure(affiliation.status(), kShowsErrorCode);
  if (affiliation) {
    register_.Restore(entry, *affiliation, kJournal.Restored(*affiliation, entry)).Unreported();
  } else if (!affiliation.failed()) {
    register_.Missed(entry, Concat(Sql("ESE.EMPLEADO = ? AND ESE.SERVICIO = ?", entry.EMPLEADO,
                                       entry.CLASEMODULO)));
  }
  ReverseNovelties(entry);
}

void AffiliationJournal::ReverseNovelties(const Pcid& entry) {
  // With 7 stored before and 9 after, rows 8 and 9 are deleted. With 7 and 7, none are.
  Sql written("SELECT * ? AND NVS.CNSNVS > ?", NoveltiesOf(entry.EMPLEADO, entry.CLASEMODULO),
              entry.CADA_D);
  if (!entry.CNSDEMODULO.empty()) written += Sql(" AND NVS.CNSNVS <= ?", ToInt(entry.CNSDEMODULO));
  for (const Nvs& novelty : procedure_.Select<Nvs>(written, kShowsErrorCode)) {
    procedure_.Trace(" --BORRAR NVS PARA ", written);
    db_.Delete(novelty).Unreported();
  }
}

}  // namespace kevo
