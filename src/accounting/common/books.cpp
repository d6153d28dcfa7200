/*
 * Reads the rows and index lists that belong to an account or an imputation, and keeps each result
 * in a map under the code as it was asked for. A repeated request is served from the map, with
 * neither a query nor a trace. InBook narrows the queries on CUE and CUI to one book when the
 * options name one.
 */
#include "accounting/common/books.h"

namespace kevo {
namespace {

template <typename Map, typename Load>
const typename Map::mapped_type& Remembered(Map& known, std::string_view code, Load load) {
  // An empty or failed result is kept too, so it is not asked for again. Map entries do not move,
  // so the reference stays good while other codes are added.
  const auto found = known.find(code);
  return found != known.end() ? found->second : known.emplace(code, load()).first->second;
}

}  // namespace

Books::Books(Procedure& procedure, BooksOptions options)
    : procedure_(procedure),
      options_(std::move(options)),
      accounts_(procedure.db()),
      cost_centres_(procedure.db()) {}

const Result<Cue>& Books::CompanyAccount(std::string_view account) {
  return Remembered(company_accounts_, account, [&] {
    // The second of the two adjoining marks takes the condition from InBook. Without a book, the
    // row with the lowest LIBRO is the one returned.
    const Sql rows(
        "SELECT * FROM CUE WHERE CUE.COMPANIA = ? AND CUE.CUENTA = ?? ORDER BY CUE.LIBRO",
        Upper(options_.company), account, InBook("CUE"));
    return procedure_.db().Select<Cue>(rows).First();
  });
}

const std::vector<Pucr>& Books::Relations(std::string_view account) {
  return Remembered(relations_, account, [&] {
    const Sql rows(
        "SELECT * FROM PUCR WHERE PUCR.CUENTA = ? AND PUCR.INDMODULO <> ?"
        " ORDER BY PUCR.INDMODULO,PUCR.ID",
        Account(account).CUENTA, "NotaCredito");
    procedure_.Trace(" FILTRADo PUCR ", rows);
    return procedure_.Select<Pucr>(rows).ToVector();
  });
}

const std::string& Books::LoadAccountIndices(std::string_view account) {
  return Remembered(account_indices_, account, [&] {
    const Sql rows(
        "SELECT * FROM CUI WHERE CUI.COMPANIA = ? AND CUI.CUENTA = ?? ORDER BY CUI.INDICE",
        options_.company, account, InBook("CUI"));
    procedure_.Trace(" FILTRADO DEL CUI ", rows);
    return IndexList(procedure_.Select<Cui>(rows));
  });
}

const std::string& Books::LoadImputationIndices(std::string_view imputation) {
  return Remembered(imputation_indices_, imputation, [&] {
    const Sql rows = IndicesOfImputation(options_.company, imputation);
    procedure_.Trace(" FILTRADO DEL IPFR ", rows);
    std::string list = IndexList(procedure_.Select<Ipfr>(rows));
    procedure_.Trace(" loc:indices ", list);
    return list;
  });
}

// For CUE and a set book this gives " AND CUE.LIBRO = ?" with the book as its value; otherwise the
// condition vanishes.
Sql Books::InBook(SqlText<0> table) const {
  return options_.book ? Sql(" AND ?.LIBRO = ?", Sql(table), *options_.book) : Sql();
}

// "%CE" applies to CE alone, while "CE" without the sign applies to every type.
bool AppliesTo(const Pucr& relation, std::string_view voucher_type) {
  return relation.COMPROBANTE.str().find('%') == std::string::npos ||
         relation.COMPROBANTE == Concat("%", voucher_type);
}

}  // namespace kevo
