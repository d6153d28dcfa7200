#pragma once

#include <memory>

#include "frame/module.h"
#include "frame/session.h"

namespace kevo {

// A session on the real clock that owns its database, and is its thread's for as long as it lives.
class HostedSession {
 public:
  HostedSession(std::unique_ptr<Database> db, Screen& screen, std::filesystem::path log_file)
      : db_(std::move(db)), session_(*db_, screen, clock_, std::move(log_file)), scope_(session_) {
    session_.glo.DRIVERPEGAR = db_->driver().concatenation();
  }

  Session& session() { return session_; }

 private:
  std::unique_ptr<Database> db_;
  SystemClock clock_;
  Session session_;
  SessionScope scope_;
};

}  // namespace kevo
