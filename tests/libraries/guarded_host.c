/* A host written in C that calls what the library must refuse, and prints what each call left in
 * kevo_failures() and kevo_last_error().
 *
 *   guarded_host LIBRARY LIBRARY_FOLDER DATABASE PROCESS...
 *     makes the row of each PROCESS in turn current in PCI and calls it on its own; a PROCESS
 *     written POLICY:TYPE instead calls the loan policy POLICY on the amortization type TYPE, with
 *     the row of CPRES current;
 *   guarded_host LIBRARY LIBRARY_FOLDER DATABASE --inside PROCESS_LIST
 *     closes the sample's period with those processes, and on the first failure that it hears of
 *     calls every entry that starts a run, as if to close the period of another list. */

#include "kevo/kevo.h"
#include "kevo/session.h"
#include "tests/libraries/library.h"

static const char* const kEntriesThatStartARun[] = {"LIQ2601", "KEVO_WINCIERRE", "CEMBA", "PAANU",
                                                    "DACA"};

static void Print(const char* called) { printf("%s: %d %s\n", called, Failures(), LastError()); }

static void StartRuns(void* context, const char* procedure, const char* message) {
  int* heard = context;
  void (*close_period)(const char*);
  (void)procedure;
  (void)message;
  if ((*heard)++ > 0) return;
  Find("LIQ2601", &close_period);
  Set("ZUL:FILTRADO", "('CEMBA')");
  for (size_t i = 0; i < sizeof kEntriesThatStartARun / sizeof *kEntriesThatStartARun; ++i) {
    const char* entry = kEntriesThatStartARun[i];
    if (strcmp(entry, "LIQ2601") == 0) {
      close_period("Q   M   202612012026120");
    } else {
      Call(entry);
    }
    printf("inside ");
    Print(entry);
  }
}

static void CloseWithRunsInside(const char* processes) {
  void (*close_period)(const char*);
  int (*satisfactory)(void);
  Find("LIQ2601", &close_period);
  Find("kevo_closing_satisfactory", &satisfactory);
  Set("ZUL:FILTRADO", processes);
  close_period("Q   M   202612012026120");
  printf("satisfactory: %d\n", satisfactory());
}

static void CallOnTheirOwn(int count, char** processes) {
  int (*make_current)(const char*, const char* const*, size_t);
  Find("kevo_make_current", &make_current);
  for (int i = 0; i < count; ++i) {
    char entry[64];
    const char* type;
    const char* key[1];
    Require(strlen(processes[i]) < sizeof entry, processes[i]);
    strcpy(entry, processes[i]);
    type = strchr(processes[i], ':');
    key[0] = type == NULL ? entry : "CPRES";
    if (type != NULL) {
      entry[type - processes[i]] = '\0';
      Set("QMAM:TP_AMORTIZA", type + 1);
    }
    Require(make_current("PCI", key, 1), key[0]);
    Call(entry);
    Print(entry);
  }
}

int main(int argc, char** argv) {
  void (*init)(const KevoErrorHandler*, const KevoSettings*);
  int heard = 0;
  const KevoErrorHandler handler = {StartRuns, &heard};
  const int inside = argc == 6 && strcmp(argv[4], "--inside") == 0;

  Require(argc >= 5, "at least four arguments");
  Load(argv[1]);
  Find("KEVO_INIT", &init);
  init(inside ? &handler : NULL, NULL);
  OpenSession(argv[3], "host.log", argv[2]);
  TakeSamplePeriod();
  inside ? CloseWithRunsInside(argv[5]) : CallOnTheirOwn(argc - 4, argv + 4);
  Call("kevo_close_session");
  Call("KEVO_KILL");
  return 0;
}
