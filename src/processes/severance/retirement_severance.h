#pragma once

#include "processes/common/process.h"
#include "processes/severance/severance_concepts.h"

namespace kevo {

// Records in CES the severance and interest that one final settlement paid: on the previous year's
// consolidated row when the concept says so, and otherwise on the row of the retirement date.
class RetirementSeverance {
 public:
  struct Rules {
    const SeveranceConcepts& concepts;
    Text<2> fund;  // Written into a consolidated row when it is paid.
    bool journalled;
  };

  RetirementSeverance(Process& process, const Rules& rules, const Lqe& settlement,
                      const Emp& employee)
      : process_(process), rules_(rules), settlement_(settlement), employee_(employee) {}

  void ScanLiquidationLines();

 private:
  void RecordLine(const Lqd& line);
  void UpdateConsolidatedSeverance(const SeverancePayment& payment);
  Date PendingConsolidation(int year);
  // Records the payment in the severance row of the retirement date, which is added if missing.
  void GRAB_CES(const SeverancePayment& payment, const Lqd& line);
  Ces NewRetirementRow(const Lqd& line) const;
  void Change(const Ces& before, const Ces& after);
  void TraceRow(std::string_view words, const Ces& row);

  Process& process_;
  const Rules& rules_;
  const Lqe& settlement_;
  const Emp& employee_;
  // The first line marks the consolidated row paid, so the next could not find it by its state.
  Date consolidated_;
  bool row_created_ = false;
};

}  // namespace kevo
