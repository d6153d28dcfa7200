/*
 * Connects the library with its host and its siblings, and tracks the calling thread's session. A
 * database failure goes from the callback set by SessionScope through Module::Report to the host's
 * handler, if Init was given one. Preferences come from an INI file until Init receives usable
 * settings.
 */
#include "frame/module.h"

#include <utility>

#include "platform/runtime/system.h"

namespace kevo {
namespace {

constexpr const char* kSiblings[] = {"DAVU", "GOVEM", "WUREB", "BOSK", "WURAD", "FISPO"};

thread_local Session* current_session = nullptr;

class HostPreferences final : public Preferences {
 public:
  explicit HostPreferences(const KevoSettings& host) : host_(host) {}

  std::string Get(const std::string& section, const std::string& name) const override {
    const char* value = host_.get(host_.context, section.c_str(), name.c_str());
    return value == nullptr ? "" : value;
  }
  void Put(const std::string& section, const std::string& name, const std::string& value) override {
    host_.put(host_.context, section.c_str(), name.c_str(), value.c_str());
  }

 private:
  // The structure is copied, but what its context points to stays with the host and must outlive
  // this object.
  KevoSettings host_;
};

template <typename... Arguments>
void CallSiblings(const Module::SymbolFinder& find, std::string_view entry,
                  Arguments... arguments) {
  for (const char* sibling : kSiblings) {
    void* symbol = find(Concat(sibling, "_", entry));
    // The symbol, such as DAVU_INIT, is cast without a check, so `Arguments` must match the
    // exported signature exactly. A sibling without it is skipped.
    if (symbol != nullptr) reinterpret_cast<void (*)(Arguments...)>(symbol)(arguments...);
  }
}

}  // namespace

Module::Module(SymbolFinder find_symbol)
    : find_symbol_(std::move(find_symbol)), preferences_(std::make_unique<IniFile>("KEVO.INI")) {}

Module& Module::Loaded() {
  static Module module(FindExportedSymbol);
  return module;
}

void Module::Init(const KevoErrorHandler* errors, const KevoSettings* settings) {
  // The flag is set before the siblings are called, so a call that comes back from one of them
  // returns at once.
  if (std::exchange(started_, true)) return;
  if (errors != nullptr) errors_ = *errors;
  // Both functions are needed; with only one of them the INI file stays in use.
  if (settings != nullptr && settings->get != nullptr && settings->put != nullptr) {
    preferences_ = std::make_unique<HostPreferences>(*settings);
  }
  CallSiblings(find_symbol_, "INIT", errors, settings);
}

void Module::Kill() {
  if (!std::exchange(stopped_, true)) CallSiblings(find_symbol_, "KILL");
}

void Module::Report(const std::string& procedure, const Status& failure) const {
  if (errors_.report == nullptr) return;
  errors_.report(errors_.context, procedure.c_str(), failure.Describe().c_str());
}

SessionScope::SessionScope(Session& session, const Module& module)
    : session_(session), outer_(std::exchange(current_session, &session)) {
  // The callback holds references, so `session` and `module` must outlive the scope. It reads the
  // procedure at the moment of the failure, not now.
  session.db.OnFailure([&](const Status& failure) { module.Report(session.procedure, failure); });
}

// Scopes on a thread must end in reverse order, since each puts back the session it found.
SessionScope::~SessionScope() {
  session_.db.OnFailure({});
  current_session = outer_;
}

Session* SessionScope::Current() { return current_session; }

}  // namespace kevo
