/* What a host written in C does to reach the library: it loads the file, finds each entry by its
 * name and stops at the first thing that fails, saying what. */

#ifndef KEVO_TESTS_LIBRARIES_LIBRARY_H_
#define KEVO_TESTS_LIBRARIES_LIBRARY_H_

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void* library;

static inline void Require(int condition, const char* what) {
  if (condition) return;
  fprintf(stderr, "host: %s\n", what);
  exit(1);
}

static inline void Load(const char* file) {
  library = dlopen(file, RTLD_NOW);
  Require(library != NULL, file);
}

/* ISO C has no cast from an object pointer to a function pointer, so the bytes are copied. */
static inline void Find(const char* name, void* function) {
  void* symbol = dlsym(library, name);
  Require(symbol != NULL, name);
  memcpy(function, &symbol, sizeof symbol);
}

static inline void Set(const char* name, const char* value) {
  int (*set)(const char*, const char*);
  Find("kevo_set", &set);
  Require(set(name, value), name);
}

static inline void Call(const char* name) {
  void (*entry)(void);
  Find(name, &entry);
  entry();
}

static inline const char* LastError(void) {
  const char* (*last_error)(void);
  Find("kevo_last_error", &last_error);
  return last_error();
}

static inline int Failures(void) {
  int (*failures)(void);
  Find("kevo_failures", &failures);
  return failures();
}

/* Opens a session on `database` that logs to `log`, as the web host does. */
static inline void OpenSession(const char* database, const char* log, const char* library_folder) {
  int (*open_session)(const char*, const char*);
  Find("kevo_open_session", &open_session);
  Require(open_session(database, log), database);
  Set("GLO:CIAUSR", "01");
  Set("GLO:PATHDLL", library_folder);
  Set("ZUL:PROCESO_WEB", "Qweb.exe");
}

/* The sample's period, closed by Ana and posted to its own month. */
static inline void TakeSamplePeriod(void) {
  Set("GLO:USUARIO", "ana");
  Set("GLO:TIPO_NOM", "Q");
  Set("GLO:CLASE_NOM", "M");
  Set("GLO:ANO", "2026");
  Set("GLO:MES", "12");
  Set("GLO:PRD", "01");
  Set("GLO:ANO_M", "2026");
  Set("GLO:MES_M", "12");
}

#endif /* KEVO_TESTS_LIBRARIES_LIBRARY_H_ */
