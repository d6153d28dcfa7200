#pragma once

#include "platform/data/tables.h"

namespace kevo {

// A cheque or a transfer, with the account that it is drawn on.
struct Payment : PayingAccount {
  Text<20> EMPLEADO;
  Text<16> N_CHEQUE;  // Empty for a transfer.
  double VALOR = 0;
  Text<3> MONEDA;
  Text<20> CCOSTO;
  Date FECHA;
};

enum class PaymentKind { kTransfer, kCheque };

}  // namespace kevo
