#pragma once

#include <memory>
#include <string>

#include "platform/data/driver.h"

namespace kevo {

// Connects to a SQL Server, Informix or PostgreSQL server. No status ever shows the password.
//
// Outside a transaction each statement is committed on its own, in a group as well. EXEC and CALL
// go to the server if it has the procedure, and otherwise to the one registered.
//
// A server rolls back every table or none. So during a transaction over some tables only, a write
// that names none of them goes through a second connection, and is committed at once. Everything
// else stays on the first, which sees the work of both: reads, the server's procedures, and a write
// that draws on the transaction's tables, which is therefore rolled back with them.
Result<std::unique_ptr<Driver>> OpenOdbc(std::string connection_string);

}  // namespace kevo
