/*
 * Checks how a Module starts and stops its siblings through a lookup by name, and how it passes
 * failures on to the host's error handler.
 */
#include "frame/module.h"

#include "tests/support/test_company.h"

namespace kevo {
namespace {

int siblings_started = 0;

void StartSibling(const KevoErrorHandler* /*errors*/, const KevoSettings* /*settings*/) {
  ++siblings_started;
}

TEST(Module, StartsAndStopsItsSiblingsOnceAndInOrder) {
  std::string asked;
  Module module([&](const std::string& name) {
    asked += name + " ";
    // Just BOSK_INIT is found; the null for the other names must be skipped without ending the
    // sequence.
    return name == "BOSK_INIT" ? reinterpret_cast<void*>(&StartSibling) : nullptr;
  });
  // Init and Kill are both called twice, yet the expected string has each name once.
  for (int i = 0; i < 2; ++i) module.Init(nullptr, nullptr);
  for (int i = 0; i < 2; ++i) module.Kill();
  EXPECT_EQ(asked,
            "DAVU_INIT GOVEM_INIT WUREB_INIT BOSK_INIT WURAD_INIT FISPO_INIT "
            "DAVU_KILL GOVEM_KILL WUREB_KILL BOSK_KILL WURAD_KILL FISPO_KILL ");
  EXPECT_EQ(siblings_started, 1);
}

TEST(Module, TellsTheHostsErrorHandlerOfFailuresAndWhereTheyHappened) {
  std::string heard;
  // A lambda without captures converts to a plain function pointer, so the string to fill travels
  // as the context.
  const KevoErrorHandler handler = {[](void* context, const char* procedure, const char* message) {
                                      *static_cast<std::string*>(context) +=
                                          Concat(procedure, ": ", message);
                                    },
                                    &heard};
  Module module([](const std::string&) { return nullptr; });
  module.Init(&handler, nullptr);
  TestCompany company;
  const SessionScope scope(company.session, module);
  company.faults.FailStatements("FROM EBE,EMP");
  EXPECT_FALSE(company.Close({"CEMBA"}));
  EXPECT_EQ(heard, "Kevo:WinCierre: Error de la base de datos EBE injected fault");
}

}  // namespace
}  // namespace kevo
