/* A bank format that writes the vouchers it is given to bank.txt, one a line. */

#include <stdio.h>

#include "kevo/session.h"

int BANCO(void) {
  FILE* file = fopen("bank.txt", "w");
  if (file == NULL) return 1;
  for (size_t i = 0; kevo_list_line(i) != NULL; ++i) fprintf(file, "%s\n", kevo_list_line(i));
  return fclose(file);
}
