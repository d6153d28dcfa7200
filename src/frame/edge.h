#pragma once

#include <string_view>
#include <type_traits>

#include "frame/module.h"

namespace kevo {

// The library's edge, where an exported entry hands over to the code below it. Nothing that is
// thrown below crosses it: the edge logs the exception in the run log, counts it as a failure of
// the session, so that the run it was part of is not satisfactory, rolls back a transaction that
// the entry opened, and keeps the reason for kevo_last_error(). The entry then gives its failed
// result.

// Why the latest entry that failed on the calling thread did.
const char* LastError();
// Keeps `reason` for LastError. Gives 0, the failed result of an entry that returns int.
int Refuse(std::string_view reason);

// The calling thread's session; null when it has none, which LastError then says.
Session* SessionOfEntry();

// While it lives, an entry runs on the calling thread.
class RunningEntry {
 public:
  explicit RunningEntry(std::string_view entry) noexcept;
  ~RunningEntry();
  RunningEntry(const RunningEntry&) = delete;
  RunningEntry& operator=(const RunningEntry&) = delete;

  // The outermost entry that runs on the calling thread besides the innermost, which the host
  // called from inside it, as its error handler is; empty when there is none.
  static std::string_view Outer();
};

// Refuses, for LastError, to do `what` from inside another entry: one that the host calls from its
// error handler would pull the session or the run from under the entry that called the handler.
// Nothing is counted, since a failure would call the handler again. True when it refused.
bool RefusedInsideAnEntry(std::string_view what);

// What the edge does with the exception being handled.
void Caught(std::string_view entry, bool held_transaction) noexcept;

// Runs `work` as the body of the exported `entry`, and gives what it returns or, when it throws, a
// value-initialised result: 0, or null.
template <typename Work>
auto AtTheEdge(std::string_view entry, Work work) noexcept -> decltype(work()) {
  const RunningEntry running(entry);
  const Session* session = SessionScope::Current();
  const bool held_transaction = session != nullptr && session->db.in_transaction();
  try {
    return work();
  } catch (...) {
    Caught(entry, held_transaction);
  }
  if constexpr (!std::is_void_v<decltype(work())>) return {};
}

}  // namespace kevo
