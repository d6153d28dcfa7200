/*
 * Declares the program's commands, which take the checked options and return the exit status.
 */
#pragma once

#include "host/program/options.h"

namespace kevo {

ExitStatus Init(const Options& options);
ExitStatus Sample(const Options& options);
ExitStatus Close(const Options& options);
ExitStatus Settle(const Options& options);
ExitStatus OpenWindow(const Options& options);

}  // namespace kevo
