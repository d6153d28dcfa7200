#include "processes/garnishments/garnishment_closing.h"

#include "processes/common/journal_map.h"
#include "processes/common/process.h"

namespace kevo {
namespace {

// Not found again by its concept, which may have been corrected since.
const JournalMap<Ebe> kJournal{
    "EBE",
    Names(&Ebe::EMPLEADO, &Pcid::EMPLEADO),
    Names(&Ebe::CNSEBE, &Pcid::CNSDEMODULO),
    Notes(&Ebe::CONCEPTO, &Pcid::CONCEPTO),
    Notes(&Ebe::NROCONTRATO, &Pcid::NROCONTRATO),
    Saves(&Ebe::VLR_ACUM, &Pcid::ACUM_PAG),
    Saves(&Ebe::ESTADO, &Pcid::ESTADO),
    Notes(&Ebe::SLD_MXM, &Pcid::MONTO_T),
};

// The amount deducted is not capped: it records what was really taken from the employee.
Ebe AfterDeduction(Ebe garnishment, Decimal deducted) {
  const Decimal total = garnishment.VLR_ACUM + deducted;
  garnishment.VLR_ACUM = total.ToDouble();
  if (total >= garnishment.SLD_MXM) garnishment.ESTADO = "C";
  return garnishment;
}

// The amount deducted goes with the entry, for whoever reads the journal.
Pcid EntryFor(const Ebe& garnishment, Decimal deducted) {
  Pcid entry = kJournal.EntryFor(garnishment);
  entry.VALOR = deducted.ToDouble();
  return entry;
}

class GarnishmentClosing : public Process {
 public:
  using Process::Process;

  void Run();

 private:
  void AccumulateGarnishments();
  Sql GarnishmentsWithMaximum() const;
  Decimal SumGarnishmentMovements(const Ebe& garnishment);
  void UpdateGarnishment(const Ebe& garnishment, Decimal deducted);
};

void GarnishmentClosing::Run() {
  if (reversing()) {
    return register_.ReverseProcessRun(
        {[this](const Pcid& entry) { return kJournal.Undo(register_, entry); }});
  }
  AccumulateGarnishments();
  register_.WriteRunMarker();
}

void GarnishmentClosing::AccumulateGarnishments() {
  progress_.Start(db_.CountRows(Ebe::table()));
  for (const Ebe& garnishment : Select<Ebe>(GarnishmentsWithMaximum())) {
    // Decided again on the row read, since the statement also takes the maximums that no
    // comparison in SQL can judge.
    if (garnishment.SLD_MXM <= 0) continue;
    progress_.Step(" Embargo ", garnishment.EMBARGO);
    const Decimal deducted = SumGarnishmentMovements(garnishment);
    if (deducted > 0) UpdateGarnishment(garnishment, deducted);
  }
}

// Also those whose maximum cannot be read, which then fail the process. One without a maximum is
// left out whatever else it holds.
Sql GarnishmentClosing::GarnishmentsWithMaximum() const {
  return Sql(
      "SELECT * FROM EBE,EMP WHERE ? AND (? OR EBE.SLD_MXM > 0)?"
      " ORDER BY EBE.EMPLEADO,EBE.CONCEPTO,EBE.EMBARGO",
      OfPayrollEmployees("EBE"), NoAmount("EBE.SLD_MXM"), OnlyThosePaid());
}

Decimal GarnishmentClosing::SumGarnishmentMovements(const Ebe& garnishment) {
  const std::string number = Concat(garnishment.CNSEBE);
  return SumMovements(AppliedMovements(garnishment.EMPLEADO, number, garnishment.CONCEPTO)).value;
}

void GarnishmentClosing::UpdateGarnishment(const Ebe& garnishment, Decimal deducted) {
  const Status written = register_.Change(EntryFor(garnishment, deducted), garnishment,
                                          AfterDeduction(garnishment, deducted));
  LogFailedWrite(written, " EBE ");
}

}  // namespace

void CEMBA(Session& session) { GarnishmentClosing(session).Run(); }

}  // namespace kevo
