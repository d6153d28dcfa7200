#pragma once

#include "frame/session.h"

namespace kevo {

// How far a run has come. Times are in hundredths of a second.
struct RunFigures {
  int HORAINI = 0;    // When the run started.
  int HORAFIN = 0;    // When the current process started.
  int HRTTL = 0;      // The time between the two.
  int TIEMPOTTL = 0;  // Estimate of the whole run.
  int PROTOTAL = 0;   // Processes in the list.
  int VAN = 0;        // Started.
  int DE = 0;         // Finished.
  int TREG = 0;       // Percentage started.
};

// Runs the processes of the run list one after another, each durable as a whole, and marks the
// entries during which something failed. A normal closing does not go on past an accounting process
// that left no row in the run register.
void RunQueuedProcesses(Session& session, RunFigures& figures);

}  // namespace kevo
