#pragma once
// The number texts of the panels. Roundings work on the exact binary value of a double and round
// an exact half away from zero (0.25 -> "0.3", 12.25 -> "12.3", -0.25 -> "-0.3").

#include <QString>
#include <string>

namespace lumvarro::numbertext {

// Exactly `decimals` digits after the point (none and no point for 0): "12.3", "3.50", "2451".
std::string fixed(double value, int decimals);

// A whole number's digits: "48", "-20".
std::string plain(long long value);
inline std::string plain(int value) {
  return plain(static_cast<long long>(value));
}
// The shortest text that reads back as the same double, with ".0" when it is whole: "46.6", "48.0".
std::string plain(double value);

// Rounded to one decimal, then written plain: always one digit after the point ("15.0", "12.3").
std::string oneDecimal(double value);
// oneDecimal's text as a QString, written from its digits without a std::string between.
QString oneDecimalText(double value);
// Rounded to two decimals, then written plain: "183.5", "184.0".
std::string twoDecimalsPlain(double value);
// Rounded to two decimals and written with both: "3.50".
std::string twoDecimals(double value);
// Rounded to a whole number: "3", "-20".
std::string noDecimals(double value);

}  // namespace lumvarro::numbertext
