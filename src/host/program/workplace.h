#pragma once

#include <optional>
#include <string_view>

#include "host/embedding/hosted_session.h"
#include "host/program/options.h"
#include "platform/runtime/system.h"

namespace kevo {

// Says `reason` on the standard error and hands `status` back.
ExitStatus Complain(ExitStatus status, std::string_view reason);

// What a command needs before it calls the module, as the payroll application would provide it: the
// database to itself, a run log, a session with the user's context, and the module started.
class Workplace {
 public:
  enum class Host { kWeb, kDesktop };

  Workplace() = default;
  ~Workplace();

  // Anything but kDone has been explained to the user.
  ExitStatus Open(const Options& options, Screen& screen, Host host);

  Session& session() { return hosted_->session(); }

  // The module refuses a user without a word, so the host asks first and says why.
  ExitStatus CheckRight(std::string_view procedure);

  // Says how the command ended and, unless it is done, what the run log has said since Open and
  // then `failure`, when no line of the log tells it.
  ExitStatus Report(ExitStatus status, std::string_view outcome, const Status& failure);
  // The same with the last failure of the command.
  ExitStatus Report(ExitStatus status, std::string_view outcome) {
    return Report(status, outcome, session().db.last_failure());
  }

 private:
  void SetContext(const Options& options, Host host);

  std::optional<FileLock> lock_;
  std::optional<FileLock> log_lock_;  // Held on the log itself, which a closing only truncates.
  std::optional<HostedSession> hosted_;
  std::uintmax_t log_start_ = 0;  // Where this run's lines begin.
  Host host_ = Host::kWeb;
};

}  // namespace kevo
