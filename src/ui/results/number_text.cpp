#include "ui/results/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace lumvarro::numbertext {
namespace {

// Enough digits after the point to write any double exactly (at most 1074 are needed).
constexpr int kExactDecimals = 1100;
// Values whose expansion has at most this many decimals are written with just those.
constexpr int kShortExpansion = 128;

// The number of digits after the point of the exact decimal expansion of a finite value: a
// fraction of 2^-k has exactly k decimals.
int expansionDecimals(double value) {
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);
  if (mantissa == 0) return 0;
  auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  int fractionBits = 53 - exponent;
  while (fractionBits > 0 && (bits & 1u) == 0) {
    bits >>= 1;
    --fractionBits;
  }
  return std::max(fractionBits, 0);
}

std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Adds one unit in the last place of a string of decimal digits; "99" becomes "100".
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Room for the text of tenths up to 10^15, with a sign and a point.
using TenthsBuffer = std::array<char, 24>;

// Writes the text of the double nearest tenths / 10, for a whole `tenths` up to 10^15, into
// `buffer`: its digits with a point before the last one; returns where the text starts and ends.
// A decimal of at most 15 significant digits reads back as itself, so no shorter text names the
// same double and this is the shortest round-trip text `plain` writes.
std::pair<const char*, const char*> tenthsText(std::uint64_t tenths, bool negative,
                                               TenthsBuffer& buffer) {
  char* const end = buffer.data() + buffer.size();
  char* at = std::to_chars(buffer.data() + 2, end, tenths / 10).ptr;
  *at++ = '.';
  *at++ = static_cast<char>('0' + tenths % 10);
  char* start = buffer.data() + 2;
  if (negative) *--start = '-';
  return {start, at};
}

// The text of `value` rounded to tenths where its tenths, counted in floating point, round as
// the exact value does: away from a half, below 10^15. Tenths counted in floating point are off
// by at most half a unit in their last place. None for the others.
std::optional<std::pair<const char*, const char*>> nearTenthsText(double value,
                                                                  TenthsBuffer& buffer) {
  if (!std::isfinite(value)) return std::nullopt;
  const double tenths = std::fabs(value) * 10;
  if (tenths >= 1e15) return std::nullopt;
  const double whole = std::floor(tenths);
  const double unit = std::nextafter(tenths, HUGE_VAL) - tenths;
  if (std::fabs(tenths - whole - 0.5) <= 2 * unit) return std::nullopt;
  const double rounded = tenths - whole > 0.5 ? whole + 1 : whole;
  return tenthsText(static_cast<std::uint64_t>(rounded), std::signbit(value), buffer);
}

double readBack(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::string fixed(double value, int decimals) {
  if (!std::isfinite(value)) return nonFinite(value);
  if (decimals < 0) decimals = 0;
  if (decimals > kExactDecimals - 1) decimals = kExactDecimals - 1;

  // The exact expansion, with at least one digit past the ones kept.
  const int needed = expansionDecimals(value);
  const int precision = needed <= kShortExpansion ? std::max(needed, decimals + 1) : kExactDecimals;
  std::array<char, 1500> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::fixed, precision);
  std::string exact(buffer.data(), written.ptr);

  const bool negative = exact.front() == '-';
  if (negative) exact.erase(exact.begin());
  const auto point = exact.find('.');
  const std::string whole = exact.substr(0, point);
  const std::string fraction = exact.substr(point + 1);

  // The expansion is exact, so a next digit of 5 or more means at least half a unit: away from 0.
  std::string digits = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
  if (fraction[static_cast<std::size_t>(decimals)] >= '5') incrementDigits(digits);

  const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);
  std::string text = negative ? "-" : "";
  text += digits.substr(0, wholeLength);
  if (decimals > 0) {
    text += '.';
    text.append(digits, wholeLength);
  }
  return text;
}

std::string plain(long long value) {
  return std::to_string(value);
}

std::string plain(double value) {
  if (!std::isfinite(value)) return nonFinite(value);
  std::array<char, 400> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  std::string text(buffer.data(), written.ptr);
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::string oneDecimal(double value) {
  if (!std::isfinite(value)) return nonFinite(value);
  TenthsBuffer buffer;
  if (const auto text = nearTenthsText(value, buffer)) return {text->first, text->second};
  // Near a half, the exact expansion decides; the text is then that of the double nearest "n/10".
  return plain(readBack(fixed(value, 1)));
}

QString oneDecimalText(double value) {
  TenthsBuffer buffer;
  if (const auto text = nearTenthsText(value, buffer))
    return QString::fromLatin1(text->first, text->second - text->first);
  return QString::fromStdString(oneDecimal(value));
}

std::string twoDecimalsPlain(double value) {
  if (!std::isfinite(value)) return nonFinite(value);
  return plain(readBack(fixed(value, 2)));
}

std::string twoDecimals(double value) {
  return fixed(value, 2);
}

std::string noDecimals(double value) {
  const std::string text = fixed(value, 0);
  return text == "-0" ? "0" : text;
}

}  // namespace lumvarro::numbertext
