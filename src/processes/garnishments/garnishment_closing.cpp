#include "processes/garnishments/garnishment_closing.h"

#include "processes/common/process.h"

namespace kevo {
namespace {

constexpr std::string_view kTag = "EBE";

// The amount deducted is not capped: it records what was really taken from the employee.
Ebe AfterDeduction(Ebe garnishment, Decimal deducted) {
  const Decimal total = garnishment.VLR_ACUM + deducted;
  garnishment.VLR_ACUM = total.ToDouble();
  if (total >= garnishment.SLD_MXM) garnishment.ESTADO = "C";
  return garnishment;
}

Pcid EntryFor(const Ebe& garnishment, Decimal deducted) {
  Pcid entry = Tagged(kTag);
  entry.EMPLEADO = garnishment.EMPLEADO;
  entry.CNSDEMODULO = Concat(garnishment.CNSEBE);
  entry.CONCEPTO = garnishment.CONCEPTO;
  entry.NROCONTRATO = garnishment.NROCONTRATO;
  entry.ACUM_PAG = garnishment.VLR_ACUM;
  entry.ESTADO = garnishment.ESTADO;
  entry.VALOR = deducted.ToDouble();
  entry.MONTO_T = garnishment.SLD_MXM;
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
  void RestoreGarnishment(const Pcid& entry);
};

void GarnishmentClosing::Run() {
  if (reversing()) {
    return register_.ReverseProcessRun({[this](const Pcid& entry) { RestoreGarnishment(entry); }});
  }
  AccumulateGarnishments();
  register_.WriteRunMarker();
}

void GarnishmentClosing::AccumulateGarnishments() {
  progress_.Start(db_.CountRows(Ebe::table()));
  for (const Ebe& garnishment : Select<Ebe>(GarnishmentsWithMaximum())) {
    progress_.Step(" Embargo ", garnishment.EMBARGO);
    if (garnishment.SLD_MXM <= 0) continue;
    const Decimal deducted = SumGarnishmentMovements(garnishment);
    if (deducted > 0) UpdateGarnishment(garnishment, deducted);
  }
}

Sql GarnishmentClosing::GarnishmentsWithMaximum() const {
  return Sql(
      "SELECT * FROM EBE,EMP WHERE ? AND EBE.SLD_MXM > 0?"
      " ORDER BY EBE.EMPLEADO,EBE.CONCEPTO,EBE.EMBARGO",
      OfPayrollEmployees("EBE"), OnlyThosePaid());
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

void GarnishmentClosing::RestoreGarnishment(const Pcid& entry) {
  if (!HasTag(entry, kTag)) return;
  // Not by its concept, which may have been corrected since.
  const Sql journalled("SELECT * FROM EBE WHERE EBE.EMPLEADO = ? AND EBE.CNSEBE = ?",
                       entry.EMPLEADO, ToInt(entry.CNSDEMODULO));
  for (const Ebe& garnishment : Select<Ebe>(journalled)) {
    Ebe restored = garnishment;
    restored.VLR_ACUM = entry.ACUM_PAG;
    restored.ESTADO = entry.ESTADO;
    register_.Restore(entry, garnishment, restored).Unreported();
  }
}

}  // namespace

void CEMBA(Session& session) { GarnishmentClosing(session).Run(); }

}  // namespace kevo
