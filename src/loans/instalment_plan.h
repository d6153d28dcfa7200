#pragma once

#include <vector>

#include "loans/instalment_journal.h"

namespace kevo {

// Spends the movements of a loan over its instalments.
class InstalmentPlan {
 public:
  enum class Traces { kNothing, kStatement, kEveryStep };
  struct Options {
    StopMessage on_failure = kReadingInstalments;  // Of the selection of those to pay.
    Traces traces = Traces::kNothing;
    Text<5> LibSaldo = {};  // "S": instalments of an associated concept are paid like the others.
  };

  InstalmentPlan(Process& process, Options options)
      : process_(process), journal_(process), options_(std::move(options)) {}

  // Pays the open instalments of the movement's concept, oldest first; what is left over is not
  // booked. One of an associated concept takes the whole movement as its value instead, and if it
  // is recurring it comes back under the next number.
  void ACT_PLAN_PP(const Mlq& movement);

 private:
  Selection<Lib> SelectInstalments(const Mlq& movement);
  // These give what remains of the movement.
  Decimal Spend(const Lib& instalment, const Mlq& movement, Decimal remaining);
  Decimal Pay(const Lib& instalment, Decimal remaining);
  void Renew(const Mlq& movement);
  bool FindLastInstalmentNumber(const Mlq& movement);
  void AddUnderNextNumber(Lib instalment);

  template <typename... Pieces>
  void TraceStep(const Pieces&... pieces) {
    if (options_.traces == Traces::kEveryStep) process_.Trace(pieces...);
  }

  Process& process_;
  InstalmentJournal journal_;
  const Options options_;
  std::vector<Lib> recurring_;  // Those that the current movement has settled, as they were.
  Text<3> last_number_;
};

}  // namespace kevo
