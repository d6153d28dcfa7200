/*
 * Empties the month in HHE and, unless a flat file was requested, generates its rows again through
 * InsertHoursByStructure. The grouping is checked before the delete, so one without concepts
 * leaves the existing rows in place.
 */
#include "processes/hours_statistics/hours_statistics_closing.h"

#include "platform/support/payroll.h"
#include "platform/support/variables.h"
#include "processes/hours_statistics/hours_by_structure.h"

namespace kevo {
namespace {

// The application asks for a flat file with the items "HHE" and its path.
std::string FlatFilePath(const std::vector<Text<255>>& items) {
  // A blank first item is accepted too: "" and "x.txt" give "x.txt". A single item, or another
  // word in first place, gives an empty path, which the caller takes as no request.
  if (items.size() < 2 || !(items[0].empty() || SameWord(items[0], "HHE"))) return "";
  return items[1].str();
}

class HoursStatisticsClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  bool FlatFileRequested();
  bool HasConcepts(std::string_view grouping);
  void RebuildHoursStatistics();
};

void HoursStatisticsClosing::Run() {
  ReadSettings(db_, {{"CHHE:DEBUG", "Visualizar cierre de Horas Extsas por Extructura", kNumerica,
                      "0", tracing_}});
  if (!FetchCalendar("HHE", " Proceso No continuado")) return;
  if (!reversing()) return RebuildHoursStatistics();
  progress_.Show("Inicia Reversion HHE ");
  register_.Forget().Unreported();
}

// A request for a flat file empties the month and generates nothing.
void HoursStatisticsClosing::RebuildHoursStatistics() {
  const bool generates = !FlatFileRequested();
  Text<20> grouping;
  if (generates) {
    ReadSettings(db_, {{"HHE:AgrupHHE", "Agrupacion de Conceptos para HHE", kAlfanumerica,
                        "HHE:AgrupHHE", grouping}});
    if (!HasConcepts(grouping)) return;
  }
  // Selects by year and month alone, as the insert does, so the rows of all payrolls are replaced
  // together.
  Execute(Sql("DELETE FROM HHE WHERE HHE.ANO = ? AND HHE.MES = ?", period_.ANO, period_.MES));
  if (generates) InsertHoursByStructure(*this, grouping);
  register_.AddPcidRow(Tagged("HHE")).Unreported();
}

bool HoursStatisticsClosing::FlatFileRequested() {
  // Besides answering, this leaves the items in glo_.QTX.
  glo_.QTX = O_BUSCAGR(glo_.STRING);
  const std::string path = FlatFilePath(glo_.QTX);
  Trace("HHE - Records(Glo:qtx) ", glo_.QTX.size(), " loC:pathplano ", path);
  return !path.empty();
}

bool HoursStatisticsClosing::HasConcepts(std::string_view grouping) {
  const Result<bool> any =
      db_.Exists<Cad>(Sql("SELECT * FROM CAD WHERE CAD.AGRUPACION = ?", grouping));
  // The status is dealt with before the value is read.
  StopOnFailure(any.status(), Stops("{error} cad {detail}"));
  if (!*any) Log("HHE - Agrupacion HHE:AgrupHHE ", grouping, " sin conceptos Proceso No Generado ");
  return *any;
}

}  // namespace

void CHHE(Session& session) { HoursStatisticsClosing(session).Run(); }

}  // namespace kevo
