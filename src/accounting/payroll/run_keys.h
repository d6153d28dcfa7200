#pragma once

// The texts that mark what an accounting run writes for the session's period. A later run finds,
// deletes or refuses by them.

#include <string>

#include "accounting/common/vouchers.h"
#include "platform/support/period_texts.h"

namespace kevo {

inline constexpr std::string_view kLinesTable = "MCN";

// The accounting month, the payroll period and the payroll in capitals.
std::string PeriodPart(const Session& session);

// DOCTO_REF of the payroll lines, the cheque lines and the transfer lines of one bank.
std::string PayrollReference(const Globals& glo);
Text<20> ChequeReference(const Globals& glo);
Text<20> TransferReference(const Globals& glo, std::string_view bank);

// The keys of one pass of the standard run.
VoucherKeys StandardKeys(const Session& session, std::string_view voucher_type,
                         bool by_date = false);

// DETALLE of the financial-reporting run's vouchers. Being of at most 33 characters, it fits their
// lines too.
std::string FinancialKey(const Session& session);

// The vouchers that carry a run's key.
Sql VouchersOfRun(std::string_view DETALLEMCP);

// The accounting lines of the period's number and, unless `any_month`, of the accounting month. The
// caller adds their DOCTO_REF, which names the payroll: their TIPO_NOM and CLASE_NOM may not, since
// a rule can post by those two.
Sql LinesOfPeriod(const Session& session, bool any_month = false);

// The movements to post, from the word FROM on. A NULL state is a blank one, as it is for the
// accumulation: what is accumulated as paid must reach the books.
Sql SettledMovements(const PayrollPeriod& period);

}  // namespace kevo
