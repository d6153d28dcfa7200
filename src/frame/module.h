#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frame/session.h"
#include "kevo/kevo.h"
#include "platform/runtime/preferences.h"

namespace kevo {

// What lives from the loading of the library to its unloading.
class Module {
 public:
  using SymbolFinder = std::function<void*(const std::string& name)>;

  // The sibling libraries are those of the application that `find_symbol` finds. The services that
  // this library has built in need no starting.
  explicit Module(SymbolFinder find_symbol);

  static Module& Loaded();

  // Only the first call of each does anything.
  void Init(const KevoErrorHandler* errors, const KevoSettings* settings);
  void Kill();

  Preferences& preferences() { return *preferences_; }
  void Report(const std::string& procedure, const Status& failure) const;

 private:
  SymbolFinder find_symbol_;
  KevoErrorHandler errors_ = {};
  std::unique_ptr<Preferences> preferences_;
  bool started_ = false;
  bool stopped_ = false;
};

// While it lives, `session` is the calling thread's, and its failures reach the error handler.
class SessionScope {
 public:
  explicit SessionScope(Session& session, const Module& module = Module::Loaded());
  ~SessionScope();
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;

  // Null when the thread has none.
  static Session* Current();

 private:
  Session& session_;
  Session* outer_;
};

}  // namespace kevo
