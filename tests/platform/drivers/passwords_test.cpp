/*
 * Checks that HidePasswords finds the password values in a connection string and puts *** wherever
 * one of them turns up in a message. The first test goes through the ways of writing a key and its
 * value, together with strings that hold no password and must leave the message as it was. The
 * second repeats the main forms with very long values.
 */
#include "platform/drivers/odbc/passwords.h"

#include <gtest/gtest.h>

namespace kevo {
namespace {

TEST(HidePasswords, MasksEveryFormInWhichADriverMayEchoAPassword) {
  const struct {
    // A key counts when it ends in Pwd or Password, in any case and with blanks around it: MyPwd
    // hides its value, PwdHint does not. A key inside another value, such as a driver name in
    // braces, counts too.
    const char* connection_string;
    // A braced value can come back in three forms: as written {a}}b}, without its outer braces
    // a}}b, or with the doubled brace undone a}b. An empty password must match nothing, or it
    // would be found everywhere.
    const char* message;
    // Longer values win, so abc does not become ***c when ab is a password too. Matches that touch
    // give a single ***, and the asterisks put in are not masked again when the password is itself
    // *.
    const char* shown;
  } kCases[] = {
      // connection string                       message                     shown
      {"Driver=X;Pwd=s3cret", "login s3cret failed", "login *** failed"},
      {"DSN=kevo;UID=ana;PWD=s3cret", "PWD=s3cret;", "PWD=***;"},
      {"Driver=X;password=s3cret;Uid=ana", "s3cret;Uid=ana", "***;Uid=ana"},
      {"Driver=X;pAsSwOrD=s3cret", "s3cret", "***"},
      {"Driver=X; Pwd = s3cret ;Uid=ana", "'s3cret' 's3cret '", "'***' '***'"},
      {"Driver=X;MyPwd=s3cret", "s3cret", "***"},
      {"Pwd={s3;cr=et};Uid=ana", "{s3;cr=et} s3;cr=et", "*** ***"},
      {"Pwd={a}}b};Uid=ana", "{a}}b} a}}b a}b", "*** *** ***"},
      {"Pwd={}}};Uid=ana", "{}}} '}}' '}'", "*** '***' '***'"},
      {"Pwd={s3cret}x;Uid=ana", "{s3cret}x s3cret", "*** ***"},
      {"Pwd={s3cret", "s3cret", "***"},
      {"Pwd=a=b{c}d;Uid=ana", "a=b{c}d", "***"},
      {"Pwd=one;Password=two", "one, two", "***, ***"},
      {"Pwd=ab;Password=abc", "abc ab", "*** ***"},
      {";;;Pwd=s3cret;;;", "s3cret", "***"},
      {"Pwd=contraseña", "contraseña", "***"},
      {"Pwd=*;Password=*;Pwd={*}", "login * failed", "login *** failed"},
      {"Pwd=s3;Password=cret", "s3cret", "***"},
      {"Driver={Nada;Pwd=S3cr-Et_9x};Uid=ana", "Can't open lib 'Nada;Pwd=S3cr-Et_9x' : file",
       "Can't open lib 'Nada;Pwd=***' : file"},
      {"Driver={Nada Pwd=S3cr-Et_9x}", "Can't open lib 'Nada Pwd=S3cr-Et_9x'",
       "Can't open lib 'Nada Pwd=***'"},
      {"Driver={Na}}da;Pwd=s3cret}", "'Na}da;Pwd=s3cret'", "'Na}da;Pwd=***'"},
      {"Driver={x;Pwd={s3cret}}}", "'x;Pwd={s3cret}'", "'x;Pwd=***'"},
      {"Driver=Nada PWD=s3cret;Uid=ana", "Nada PWD=s3cret", "Nada PWD=***"},
      {"Driver=Nada PWD=s3}cret", "Nada PWD=s3}cret 's3'", "Nada PWD=*** '***'"},
      {"Uid=ana,Password={s3cret}", "ana,Password={s3cret}", "ana,Password=***"},
      {"Driver=X;Uid=ana", "Uid=ana", "Uid=ana"},
      {"Driver=X;Pwd=;Uid=ana", "Pwd=;Uid=ana", "Pwd=;Uid=ana"},
      {"Driver=X;Pwd", "Driver=X;Pwd", "Driver=X;Pwd"},
      {"Driver=X;PwdHint=ana", "PwdHint=ana", "PwdHint=ana"},
      {"data.db", "data.db", "data.db"},
      {"", "nothing", "nothing"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HidePasswords(c.message, c.connection_string), c.shown) << c.connection_string;
  }
}

TEST(HidePasswords, ReadsLongValuesInOnePass) {
  // One repeated letter is the hardest text to search, since every position begins a possible
  // match. Starting again at each would take some 20,000 x 20,000 = 400 million steps.
  const std::string a(20'000, 'A');
  const struct {
    std::string connection_string;
    std::string message;
    std::string shown;
  } kCases[] = {
      {"Driver=X;Pwd={" + a + "}", "'{" + a + "}' '" + a + "'", "'***' '***'"},
      {"Driver=X;Pwd=" + a, a + ";", "***;"},
      {"Driver=X;Pwd={" + a, a, "***"},
      {"Driver={" + a + " Pwd=x}", a + " Pwd=x", a + " Pwd=***"},
      {a + "=" + a + ";Pwd=x", a + " x", a + " ***"},
  };
  for (const auto& c : kCases) {
    // Only the start of the string is printed, which is enough to tell the cases apart.
    EXPECT_EQ(HidePasswords(c.message, c.connection_string), c.shown)
        << c.connection_string.substr(0, 40);
  }
}

}  // namespace
}  // namespace kevo
