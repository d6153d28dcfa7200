/* A host written in C: loads the library, finds every entry, runs two processes by their own
 * entries and closes the rest of the sample's period.
 *
 *   c_host LIBRARY LIBRARY_FOLDER DATABASE PROCESS_LIST */

#include "kevo/kevo.h"
#include "kevo/session.h"
#include "tests/libraries/library.h"

static const char* const kEntries[] = {
    "KEVO_INIT", "KEVO_KILL", "LIQ2601", "KEVO_WINCIERRE", "RIVO_PROCQTX", "CACUM",
    "CAJUS",     "CAUSE",     "CAUXI",   "CCESA",          "CECNC",        "CEMBA",
    "CESTA",     "CHHE",      "CHORR",   "CINCA",          "CPEND",        "CREMP",
    "CTURN",     "CCNIF",     "CCNOM",   "CPRES",          "PAANU",        "PACCT",
    "PACUN",     "PAFGE",     "PAFIN",   "PAIGU",          "PAKSI",        "PAP96",
    "PAPPG",     "PAPSL",     "PAPVR",   "PASCM",          "PATKP",        "DACA"};

static void CountFailure(void* context, const char* procedure, const char* message) {
  ++*(int*)context;
  fprintf(stderr, "%s: %s\n", procedure, message);
}

int main(int argc, char** argv) {
  void (*init)(const KevoErrorHandler*, const KevoSettings*);
  void (*close_period)(const char*);
  int (*open_session)(const char*, const char*);
  int (*make_current)(const char*, const char* const*, size_t);
  int (*satisfactory)(void);
  int failures = 0;
  const KevoErrorHandler handler = {CountFailure, &failures};
  const char* const garnishments[] = {"CEMBA"};
  const char* const financial_accounting[] = {"CCNIF"};

  Require(argc == 5, "four arguments");
  Load(argv[1]);
  for (size_t i = 0; i < sizeof kEntries / sizeof *kEntries; ++i) {
    Require(dlsym(library, kEntries[i]) != NULL, kEntries[i]);
  }
  Find("KEVO_INIT", &init);
  Find("LIQ2601", &close_period);
  Find("kevo_open_session", &open_session);
  Find("kevo_make_current", &make_current);
  Find("kevo_closing_satisfactory", &satisfactory);

  init(&handler, NULL);
  Call("CEMBA"); /* Without a session it does nothing. */
  Require(!open_session("no such file", "c_host.log"), "a missing database is refused");
  OpenSession(argv[3], "c_host.log", argv[2]);

  /* Two processes through their own entries, and then the others through the closing. */
  TakeSamplePeriod();
  Require(make_current("PCI", garnishments, 1), "the process row");
  Call("CEMBA");
  Require(make_current("PCI", financial_accounting, 1), "the process row");
  Call("CCNIF");
  Set("ZUL:FILTRADO", argv[4]);
  close_period("Q   M   202612012026120");
  Require(satisfactory() && failures == 0, "a satisfactory closing");

  Call("kevo_close_session");
  Call("KEVO_KILL");
  return 0;
}
