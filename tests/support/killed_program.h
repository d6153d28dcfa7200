#pragma once

#include <string>

namespace kevo {

// Runs the kevo program in the working folder and kills it with SIGKILL as it enters its `nth`
// system call, the only moments at which it can change a file. Returns the number of calls that it
// entered, which is less than `nth` if it ended by itself.
int KillKevoAtCall(const std::string& arguments, int nth);

}  // namespace kevo
