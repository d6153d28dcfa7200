#pragma once

#include <string>
#include <vector>

#include "frame/session.h"

namespace kevo {

// What a start asks of the closing window.
struct WindowRequests {
  bool close = false;
  bool focus_payroll = false;
  bool choose_again = false;  // The choice no longer names an open period.
};

// Closes or reverses the period of a valid choice: builds the run list, has it run and verifies it.
// Under the web host only the processes named in `requested` are listed.
WindowRequests RunClosing(Session& session, const std::vector<std::string>& requested = {});

}  // namespace kevo
