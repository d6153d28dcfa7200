/*
 * Keeps, for each thread, why its latest entry failed and how many entries run inside one another.
 * Refuse and Caught store the reason that LastError gives, with a fixed text standing in when
 * storing it throws.
 */
#include "frame/edge.h"

#include <exception>
#include <string>

namespace kevo {
namespace {

thread_local std::string last_error;
// Where the reason could not be kept, as when memory ran out.
thread_local const char* fixed_error = nullptr;

thread_local int entries_running = 0;
// Entries are named by literals, which outlive every call.
thread_local std::string_view outermost_entry;

// Call this only while an exception is being handled: a bare throw without one ends the program.
std::string WhatWasThrown() {
  try {
    throw;
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "excepción desconocida";
  }
}

}  // namespace

// The pointer may dangle once another reason is kept on the same thread, so a caller that needs
// the text longer must copy it.
const char* LastError() { return fixed_error != nullptr ? fixed_error : last_error.c_str(); }

int Refuse(std::string_view reason) {
  last_error = reason;
  fixed_error = nullptr;
  return 0;
}

Session* SessionOfEntry() {
  Session* session = SessionScope::Current();
  if (session == nullptr) Refuse("No hay una sesión abierta");
  return session;
}

RunningEntry::RunningEntry(std::string_view entry) noexcept {
  if (entries_running++ == 0) outermost_entry = entry;
}

RunningEntry::~RunningEntry() { --entries_running; }

// A single entry makes the count 1 and has no outer one; a nested entry makes it 2.
std::string_view RunningEntry::Outer() { return entries_running > 1 ? outermost_entry : ""; }

bool RefusedInsideAnEntry(std::string_view what) {
  if (RunningEntry::Outer().empty()) return false;
  Refuse(Concat("No se puede ", what, " mientras corre ", RunningEntry::Outer()));
  return true;
}

void Caught(std::string_view entry, bool held_transaction) noexcept {
  try {
    const std::string reason = Concat("Error interno en ", entry, ": ", WhatWasThrown());
    Refuse(reason);
    Session* session = SessionScope::Current();
    if (session == nullptr) return;
    session->closing_satisfactory = false;
    session->Fail(reason);
    // A transaction that was open before the entry belongs to its caller and is left to it.
    if (!held_transaction) session->db.Rollback().Unreported();
  } catch (...) {
    fixed_error = "Error interno sin memoria para decir cuál";
  }
}

}  // namespace kevo
