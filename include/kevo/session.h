#ifndef KEVO_SESSION_H_
#define KEVO_SESSION_H_

/* How a host gives the calling thread a session: a database, a run log and the payroll context.
 * Such a session has no screen. A function that returns int gives 1 on success and 0 on failure,
 * and then kevo_last_error() says why. Without a session each of them fails in this way. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* `database` is a SQLite file, or "odbc:" and a connection string. Replaces an earlier session.
 * Neither opens nor closes a session while another of the library's functions runs on the thread,
 * as when the host's error handler is called from inside one: both refuse, and kevo_last_error()
 * says why. */
int kevo_open_session(const char* database, const char* log_file);
void kevo_close_session(void);

/* Sets a value of the context by its name, such as "GLO:CIAUSR" or "ZUL:PROCESO_WEB". */
int kevo_set(const char* name, const char* value);

/* Makes current the row of PCI, NOM, CPR, CPC, TNM, VSY, PMP, LQE, EMP or FPF that has this key. */
int kevo_make_current(const char* table, const char* const* key, size_t key_parts);

/* Line `index`, from 0, of the list GLO:QTX; NULL past its end or without a session. Valid until
 * the next entry runs. */
const char* kevo_list_line(size_t index);

/* Whether the latest LIQ2601 ended in a satisfactory closing or reversal. */
int kevo_closing_satisfactory(void);

/* How many operations have failed in this session; -1 without a session. An entry that raises it
 * did not do its work. */
int kevo_failures(void);

/* Why the latest of this header's functions failed on this thread. */
const char* kevo_last_error(void);

#ifdef __cplusplus
}
#endif

#endif /* KEVO_SESSION_H_ */
