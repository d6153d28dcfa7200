/*
 * Turns a packed request from the web host into a closing. WebEntry copies the fields into the
 * session's globals, reads the period they name to derive the kind of closing, and parses the
 * process list in FILTRADO; RunClosing is reached only when all checks hold. A refusal is told in
 * the log alone, as nothing is returned. The packed text has no separators, so Pack and Unpack
 * must agree on the order and width of the fields.
 */
#include "closing/web_entry.h"

#include "closing/choice.h"
#include "closing/closing_start.h"

namespace kevo {
namespace {

// Takes `sign` off the front of `text`, together with the blanks before it.
bool Take(std::string_view& text, char sign) {
  // On a mismatch `text` stays as it was, blanks included, so the caller can try another sign, as
  // ParseProcessList tries ')' once no ',' follows.
  const std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos || text[at] != sign) return false;
  text.remove_prefix(at + 1);
  return true;
}

// Reads up to and past the closing quote; a doubled quote stands for one.
bool TakeQuoted(std::string_view& text, std::string& name) {
  // The opening quote is already gone. From A''B' the first pass takes A and one quote, the second
  // takes B and stops, giving A'B. Text that ends without a closing quote gives false.
  for (std::size_t quote = text.find('\''); quote != text.npos; quote = text.find('\'')) {
    name += text.substr(0, quote);
    text.remove_prefix(quote + 1);
    if (!text.starts_with('\'')) return true;
    name += '\'';
    text.remove_prefix(1);
  }
  return false;
}

void Apply(const WebRequest& in, Globals& glo) {
  glo.TIPO_NOM = in.TIPO_NOM;
  glo.CLASE_NOM = in.CLASE_NOM;
  glo.ANO = in.ANO;
  glo.MES = in.MES;
  glo.PRD = in.PRD;
  glo.ANO_M = in.ANO_M;
  // The request's MES_A is the month that the globals keep as MES_M.
  glo.MES_M = in.MES_A;
  glo.REVERSAR = ToInt(in.REVERSAR);
}

std::string ChoiceInWords(const Globals& glo) {
  return Concat(" GLO:tipo_nom ", glo.TIPO_NOM, " GLO:clase_nom ", glo.CLASE_NOM, " Periodo ",
                glo.ANO, glo.MES, glo.PRD, " Periodo contable ", glo.ANO_M, glo.MES_M,
                " GLO:REVERSAR ", glo.REVERSAR, " GLO:TIPNMN ", glo.TIPNMN);
}

bool ValidateRequest(Session& session, const std::vector<std::string>& processes) {
  if (session.glo.REVERSAR > 1) {
    session.Log(" ERROR CON LOS DATOS in:reversar ", session.glo.REVERSAR, " DEBE SER 0 O 1");
    return false;
  }
  if (processes.empty()) {
    session.Log(" ERROR CON LOS DATOS ZUL:FILTRADO NO ES UNA LISTA DE PROCESOS ",
                session.zul.FILTRADO);
    return false;
  }
  return ValidateClosingParameters(session);
}

}  // namespace

WebRequest WebRequest::Unpack(std::string_view packed) {
  const auto take = [&](std::size_t width) {
    const std::string_view field = Left(packed, width);
    // The text advances by what Left really gave, not by `width`, so a request that is too short
    // yields short or empty fields instead of running past its end.
    packed.remove_prefix(field.size());
    return field;
  };
  // Braces guarantee that the calls run from left to right, which the arguments of a function
  // would not. Their order is that of the members, and the widths add up to 23.
  return {take(4), take(4), take(4), take(2), take(2), take(4), take(2), take(1)};
}

std::string WebRequest::Pack() const {
  // Padding holds each field to its full width; a short value would otherwise shift all that
  // follow it.
  return Concat(TIPO_NOM.padded(), CLASE_NOM.padded(), ANO.padded(), MES.padded(), PRD.padded(),
                ANO_M.padded(), MES_A.padded(), REVERSAR.padded());
}

std::vector<std::string> ParseProcessList(std::string_view list) {
  std::vector<std::string> names;
  for (bool more = Take(list, '('); more; more = Take(list, ',')) {
    // Any departure from the form discards the names read so far. A quote must follow the
    // parenthesis, so () gives no names either.
    if (!Take(list, '\'') || !TakeQuoted(list, names.emplace_back())) return {};
  }
  if (!Take(list, ')') || !Clip(list).empty()) return {};
  return names;
}

std::string FormatProcessList(const std::vector<std::string>& names) {
  return Sql("(?)", Sql::List(names)).ToString();
}

void WebEntry(Session& session, std::string_view packed) {
  Globals& glo = session.glo;
  if (Clip(session.zul.FILTRADO).empty()) {
    return session.Log(" procesos de cierre ZUL:FILTRADO NO INDICADO");
  }
  const WebRequest in = WebRequest::Unpack(packed);
  Apply(in, glo);
  session.Log(" **ENTRANDO A LIQ2601", ChoiceInWords(glo));
  session.Log("                      in:tipo_nom ", in.TIPO_NOM.padded(), " in:clase_nom ",
              in.CLASE_NOM.padded(), " Periodo ", in.ANO.padded(), in.MES.padded(), in.PRD.padded(),
              " Periodo contable ", in.ANO_M, in.MES_A.padded(), " in:reversar ",
              in.REVERSAR.padded());

  // Apply must come first, since the period is read by the keys in the globals. A failed read is
  // held back until after ValidateRequest, which can thus still log its own reasons.
  const bool kind_is_known = !session.FetchPeriod().failed();
  glo.TIPNMN = DeriveClosingKind(session.cpr);
  const std::vector<std::string> processes = ParseProcessList(session.zul.FILTRADO);
  if (!ValidateRequest(session, processes) || !kind_is_known) {
    return session.Log(" ERROR CONTINUAR_por_web LIQ2601", ChoiceInWords(glo));
  }
  RunClosing(session, processes);
}

}  // namespace kevo
