#include "processes/pending_items/pending_items_closing.h"

#include "platform/data/row_cache.h"
#include "platform/support/series.h"
#include "platform/support/variables.h"
#include "processes/common/process.h"
#include "processes/pending_items/pending_item.h"

namespace kevo {
namespace {

// In IND_PAG of a reviewed item's entry: the period applied the item, so it was deleted.
constexpr std::string_view kApplied = "1";

// An item's number is two digits of the year followed by six of the series.
constexpr int kNumbersPerYear = 1'000'000;

int FirstNumber(Date today, const Cns& series) {
  return today.year() % 100 * kNumbersPerYear + series.CONSECUTIVO % kNumbersPerYear;
}

class PendingItemsClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  void ReviewPendingItems();
  void ReviewPendingItem(const Nvp& item);
  int CountAppliedPending(const Nvp& item);
  Status CarryUnappliedMovements();
  int CreatePendingItems(int number);
  void AddPendingItem(Nvp item);
  void Reverse();
  bool RestorePendingItem(const Pcid& entry);
  void DeleteCreatedItem(const Nvp& item);
};

void PendingItemsClosing::Run() {
  ReadSettings(db_, {{"CPEND:Debug", "Visualizar CPEND", kNumerica, "0", tracing_}});
  // Nothing here depends on this one: reading it is what registers it for the application.
  LEERVSV(db_, "CPEND:VerNPrestamo", "Verificar el Numero del prestamo para borrar", kAlfanumerica,
          "S");
  const int items = db_.CountRows(Nvp::table());
  Trace(" PCI:REVERSAR ", session_.pci.REVERSAR, " RECORDS(NVP) ", items);
  if (reversing()) return Reverse();

  if (items > 0) ReviewPendingItems();
  const Status numbered = CarryUnappliedMovements();
  if (numbered.failed()) return LogFailedWrite(numbered, " cpend cns ");
  register_.WriteRunMarker();
}

void PendingItemsClosing::ReviewPendingItems() {
  const Sql items("SELECT * FROM NVP WHERE ?? ORDER BY NVP.EMPLEADO,NVP.CONCEPTO,NVP.NUMERONVP",
                  InPayroll("NVP", period_), OnlyThosePaid("NVP"));
  Trace(items);
  for (const Nvp& item : Select<Nvp>(items, kShowsStatement)) {
    progress_.Yield();
    ReviewPendingItem(item);
  }
}

void PendingItemsClosing::ReviewPendingItem(const Nvp& item) {
  Pcid entry = kReviewedItem.EntryFor(item);
  if (CountAppliedPending(item) == 0) return register_.AddPcidRow(entry, item).Unreported();
  entry.IND_PAG = kApplied;
  register_.Remove(entry, item).Unreported();
}

int PendingItemsClosing::CountAppliedPending(const Nvp& item) {
  const Sql applying(
      "SELECT COUNT(*) FROM MLQ WHERE ? AND MLQ.CONCEPTO = ? AND MLQ.EMPLEADO = ?"
      " AND MLQ.NUMERONVP = ?",
      InPeriod("MLQ", period_), item.CONCEPTO, item.EMPLEADO, item.NUMERONVP);
  Trace(applying);
  const int count = WholeScalar(applying, kShowsStatement);
  Trace(" TtlEmp# ", count);
  return count;
}

// The status is that of the number series, which ends one above the last number given.
Status PendingItemsClosing::CarryUnappliedMovements() {
  glo_.MODULO = "VUXA";
  const Result<Cns> series = OGENCNS(db_, glo_.MODULO);
  if (!series) return series.status();
  Cns advanced = *series;
  advanced.CONSECUTIVO =
      CreatePendingItems(FirstNumber(session_.today(), *series)) % kNumbersPerYear;
  return db_.Update(*series, advanced);
}

// Numbers the items from `number` on, and returns the first number left unused.
int PendingItemsClosing::CreatePendingItems(int number) {
  const Sql movements("SELECT * FROM MLQ WHERE ? AND MLQ.ESTADO = ? ORDER BY MLQ.CNSMLQ",
                      InPeriod("MLQ", period_), "1");
  const Selection<Mlq> unapplied = Select<Mlq>(movements, kShowsStatement);
  progress_.Start(std::ssize(unapplied));
  RowCache<Cpt> concepts(db_);
  for (const Mlq& movement : unapplied) {
    progress_.Yield();
    progress_.Step();
    if (concepts.Fetch(movement.CONCEPTO)) AddPendingItem(ItemFrom(movement, number++));
  }
  return number;
}

void PendingItemsClosing::AddPendingItem(Nvp item) {
  LogFailedWrite(register_.Add(kCreatedItem.EntryFor(item), item), " GRABANDO nvp ");
}

void PendingItemsClosing::Reverse() {
  register_.ReverseProcessRun(
      {.restore = [this](const Pcid& entry) { return RestorePendingItem(entry); },
       .trace_count = " COUNT PCID FILTRADO ",
       .trace_total = " TtlEmp# ",
       .trace_select = " FILTRADO PCID "});
}

// An item that the run only looked at is left as it is now. A created one that is gone already has
// been deleted by a reversal that is now run again.
bool PendingItemsClosing::RestorePendingItem(const Pcid& entry) {
  if (kCreatedItem.Tags(entry)) {
    DeleteCreatedItem(kCreatedItem.Rebuilt(entry));
    return true;
  }
  if (!kReviewedItem.Tags(entry)) return false;
  if (entry.IND_PAG == kApplied)
    register_.PutBack(entry, kReviewedItem.Rebuilt(entry)).Unreported();
  return true;
}

void PendingItemsClosing::DeleteCreatedItem(const Nvp& item) {
  const Sql remove(
      "DELETE FROM NVP WHERE ? AND NVP.EMPLEADO = ? AND NVP.CONCEPTO = ? AND NVP.NUMERONVP = ?",
      InPayroll("NVP", item), item.EMPLEADO, item.CONCEPTO, item.NUMERONVP);
  Trace(" REVERSAR FILTRADO ", remove);
  Execute(remove);
}

}  // namespace

void CPEND(Session& session) { PendingItemsClosing(session).Run(); }

}  // namespace kevo
