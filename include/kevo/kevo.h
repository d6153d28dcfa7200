#ifndef KEVO_KEVO_H_
#define KEVO_KEVO_H_

/* The entries of KEVO, the module that closes payroll periods and final settlements.
 *
 * Each works on the calling thread's session (see kevo/session.h); without one it does nothing and
 * says so in kevo_last_error(). None returns a result: the outcome is in the tables and the run
 * log. Nothing is thrown out of an entry: what goes wrong inside is a failure of the session,
 * logged, and told by kevo_last_error(). Texts are UTF-8.
 *
 * An entry that starts a run (LIQ2601, KEVO_WINCIERRE, a process, a loan policy, DACA) does nothing
 * while another entry runs on the thread, as when the host's error handler is called from inside
 * one; kevo_last_error() says why, and no failure is counted. */

#ifdef __cplusplus
extern "C" {
#endif

/* Hears of every failed data operation, with the name of the window it happened under. */
typedef struct KevoErrorHandler {
  void (*report)(void* context, const char* procedure, const char* message);
  void* context;
} KevoErrorHandler;

/* Keeps the windows' settings in place of the file KEVO.INI. `get` gives NULL for an unset entry.
 */
typedef struct KevoSettings {
  const char* (*get)(void* context, const char* section, const char* name);
  void (*put)(void* context, const char* section, const char* name, const char* value);
  void* context;
} KevoSettings;

/* Start-up and shut-down, each once per load. Either argument may be NULL. */
void KEVO_INIT(const KevoErrorHandler* errors, const KevoSettings* settings);
void KEVO_KILL(void);

/* The closing window. Under the web host no window opens, and `request` holds the choices in 23
 * characters: payroll type (4) and class (4), year (4), month (2), period (2), accounting year (4)
 * and month (2), and 1 for a reversal. */
void LIQ2601(const char* request);

/* The run window, which runs the list that LIQ2601 built. */
void KEVO_WINCIERRE(void);

/* The window that lists the unsatisfactory processes. */
void RIVO_PROCQTX(void);

/* The closing processes. Each closes the period of the session or, when the current process row
 * says so, reverses its closing. Given an accounting year or month (GLO:ANO_M, GLO:MES_M), a
 * process posts to that accounting period, and does not run when it does not exist. Called by its
 * own entry a process refuses what a closing would: a closed period, and a period for which it ran
 * already unless its row asks for a reversal; on a server, also a period that a closing has, and it
 * waits for a settlement of the payroll as a closing does. A refusal counts as a failure, is
 * logged, and kevo_last_error() says why. Under LIQ2601 the closing makes these checks itself. */
void CACUM(void); /* Accumulation. */
void CAJUS(void); /* Adjustments. */
void CAUSE(void); /* Absences. */
void CAUXI(void); /* Aids. */
void CCESA(void); /* Severance. */
void CCNIF(void); /* Accounting for financial reporting. */
void CCNOM(void); /* Standard accounting, which cannot be reversed. */
void CECNC(void); /* Contracts paid by hours. */
void CEMBA(void); /* Garnishments. */
void CESTA(void); /* Vacations, first liquidations and retirements. */
void CHHE(void);  /* Hours statistics. */
void CHORR(void); /* Savings. */
void CINCA(void); /* Sick leave. */
void CPEND(void); /* Pending items. */
void CPRES(void); /* Loans. */
void CREMP(void); /* Replacements. */
void CTURN(void); /* Shift rotations. */

/* The loan policies, among which CPRES chooses. Each closes the loans of the session's current
 * amortization type, or reverses the closing of the loans. PAP96 keeps the ledger P96; the others
 * keep PCD, and all write the same rows. Called by its own entry a policy runs as a part of the
 * current process row's process, and refuses what that process would on its own. */
void PAANU(void);
void PACCT(void);
void PACUN(void);
void PAFGE(void);
void PAFIN(void);
void PAIGU(void);
void PAKSI(void);
void PAP96(void);
void PAPPG(void);
void PAPSL(void);
void PAPVR(void);
void PASCM(void);
void PATKP(void);

/* Closes a final settlement, all of it or nothing. The current rows LQE, EMP, FPF and VSY are the
 * settlement, its employee, the employee's form of payment and the system parameters. A refusal
 * counts as a failure. Storing the settlement as closed is left to the caller. */
void DACA(void);

#ifdef __cplusplus
}
#endif

#endif /* KEVO_KEVO_H_ */
