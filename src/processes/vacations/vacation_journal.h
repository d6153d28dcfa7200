#pragma once

// The run-register entries of vacation rows and of their history, and what each gives back.
//
// The register's day fields hold whole days. The exact counts, and whatever else an undo needs, go
// in fields that these tags have no other use for.

#include <optional>

#include "platform/data/tables.h"

namespace kevo {

inline constexpr std::string_view kMoneyTag = "Dinero";
inline constexpr std::string_view kDaysTag = "Dias";
inline constexpr std::string_view kSuspensionTag = "Suspension";
inline constexpr std::string_view kTotalsTag = "DiasFinal";
inline constexpr std::string_view kCreationTag = "CrearVAC";
inline constexpr std::string_view kAddHistoryTag = "AddHva";
inline constexpr std::string_view kPutHistoryTag = "PutHva";

// Each is made from the row before its change.
Pcid MoneyEntry(const Vac& vacation);
Pcid DaysEntry(const Vac& vacation);
Pcid SuspensionEntry(const Vac& vacation);
Pcid TotalsEntry(const Vac& vacation, bool closes_row);
Pcid ExtralegalPaymentEntry(const Vac& vacation);
Pcid CreationEntry(const Vac& vacation);
Pcid AddHistoryEntry(const Vac& vacation, const Hva& history);
Pcid PutHistoryEntry(const Vac& vacation, const Hva& history);

// The row as it was before the change of `entry`. Nothing when it has been given other dates since:
// it then stands for another movement than the one that was booked.
std::optional<Vac> Restored(Vac vacation, const Pcid& entry);
Hva Restored(Hva history, const Pcid& entry);

}  // namespace kevo
