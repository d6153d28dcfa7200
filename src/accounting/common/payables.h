#pragma once

#include <functional>
#include <map>
#include <utility>

#include "accounting/common/books.h"

namespace kevo {

// What a run owes one third party under one imputation. The indices are those of the first line.
struct OwedAmount : AnalysisIndices {
  Text<30> IMPUTACION;
  Date F_FACTURA;
  Decimal VALOR;  // In whole units; credits are positive.
  Text<2> DBCR;
  Text<5> IDSEDE;
  Text<4> TIPOTER;
  Text<20> COMPROBANTE;
  Text<20> CPTORET;
  Text<1> IND_APLICA;
};

// By third party and imputation.
using OwedAmounts = std::map<std::pair<Text<20>, Text<30>>, OwedAmount>;

struct PayableOptions {
  StampForm stamp;
  // Fills in what is the caller's own, such as its run key. False ends the writing.
  std::function<bool(Fct& payable)> complete;
  std::function<void(Fcti& instalment, const Fct& payable, const Ipf& imputation)>
      complete_instalment;
  bool filters_indices = true;  // By the imputation's list.
};

// Writes a payable with one instalment for each amount whose imputation exists, in the session's
// accounting period. False as soon as one cannot be made.
bool CreatePayables(Books& books, const OwedAmounts& QFCT, const PayableOptions& options);

// A payable of the session's company, numbered and due by the terms of `transaction`. It has no
// key, value or accounting period yet.
Result<Fct> NewPayable(Procedure& procedure, std::string_view third_party, Date date,
                       std::string_view transaction);

// The first instalment of a payable that has its key. It carries no division.
Fcti FirstInstalment(const Fct& payable, const Ipf& imputation, Decimal value,
                     const AnalysisIndices& indices);

}  // namespace kevo
