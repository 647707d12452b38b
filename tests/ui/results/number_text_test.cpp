/*
 * Pins the text that numbers are shown as: rounding to none, one, two or a given count of
 * decimals, the shortest round-trip form, and the words for infinity and NaN. Tables of chosen
 * values come first. A slow reference, which rounds the exact decimal expansion digit by digit,
 * then checks fixed and oneDecimal over thousands of generated values. Rounding goes by the value
 * the double really stores, with exact ties going away from zero.
 */
#include "ui/results/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace lumvarro::numbertext {
namespace {

struct Case {
  double value;
  const char* expected;
};

TEST(NumberText, OneDecimalRoundsExactTiesAwayFromZero) {
  // Scaling by ten and rounding would fail some of these: 0.35 * 10 comes to exactly 3.5 as a
  // double and would give 0.4, although the stored value lies below the half.
  const Case cases[] = {
      {0.25, "0.3"},    // exact tie: printf would give 0.2
      {12.25, "12.3"},  // exact tie: printf would give 12.2
      {-0.25, "-0.3"},  // away from zero on the negative side
      {-12.25, "-12.3"},
      {0.35, "0.3"},  // 0.35 is stored just below the half
      {0.15, "0.1"},  // likewise
      {2.675, "2.7"},
      {12.34, "12.3"},
      {15, "15.0"},
      {0.04, "0.0"},
      {0.05, "0.1"},     // stored just above the half
      {9.96, "10.0"},    // carries into a new digit
      {99.95, "100.0"},  // stored as 99.950000000000003
      {-9.96, "-10.0"},
      {3.06, "3.1"},
      {1234567.89, "1234567.9"},
      {1e21, "1000000000000000000000.0"},
      {123456789012345680.0, "123456789012345680.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(oneDecimal(c.value), c.expected) << c.value;
    // The QString form must match the std::string form character for character.
    EXPECT_EQ(oneDecimalText(c.value), QString::fromLatin1(c.expected)) << c.value;
  }
}

TEST(NumberText, PlainIsTheShortestRoundTripText) {
  const Case cases[] = {
      {46.6, "46.6"},
      {48, "48.0"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-20, "-20.0"},
      {1e21, "1000000000000000000000.0"},
      {0.000001, "0.000001"},
      {100, "100.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(plain(c.value), c.expected) << c.value;
  // An integer argument is written without a point, whereas the same 48 in the table above is a
  // double and gives "48.0".
  EXPECT_EQ(plain(48), "48");
  EXPECT_EQ(plain(-20), "-20");
  EXPECT_EQ(plain(0), "0");
}

TEST(NumberText, FixedDecimalsKeepEveryDigit) {
  EXPECT_EQ(twoDecimals(3.5), "3.50");
  EXPECT_EQ(twoDecimals(1.005), "1.00");  // 1.005 is stored below the half
  EXPECT_EQ(twoDecimals(0.125), "0.13");  // exact tie
  EXPECT_EQ(twoDecimals(-0.125), "-0.13");
  // Rounds to two decimals and then drops trailing zeros, but keeps one decimal: 183.499 goes
  // through 183.50 to "183.5", and 183.999 through 184.00 to "184.0".
  EXPECT_EQ(twoDecimalsPlain(183.499), "183.5");
  EXPECT_EQ(twoDecimalsPlain(183.999), "184.0");
  EXPECT_EQ(fixed(2451.4, 0), "2451");
  EXPECT_EQ(fixed(12.345678, 3), "12.346");
}

TEST(NumberText, NoDecimalsRoundsHalvesAwayFromZero) {
  // A negative value that rounds to zero loses its sign here: -0.4 gives "0".
  const Case cases[] = {
      {2.5, "3"}, {3.5, "4"}, {-2.5, "-3"}, {2.4999, "2"}, {-0.4, "0"}, {18.75, "19"}, {-20, "-20"},
  };
  for (const Case& c : cases) EXPECT_EQ(noDecimals(c.value), c.expected) << c.value;
}

TEST(NumberText, NonFiniteValuesHaveWords) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(oneDecimal(inf), "Infinity");
  EXPECT_EQ(oneDecimal(-inf), "-Infinity");
  EXPECT_EQ(oneDecimal(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(oneDecimalText(-inf), QStringLiteral("-Infinity"));
  EXPECT_EQ(plain(inf), "Infinity");
}

TEST(NumberText, ExtremeMagnitudesStayExact) {
  EXPECT_EQ(oneDecimal(std::numeric_limits<double>::denorm_min()), "0.0");
  // Multiplying this value by ten would overflow to infinity, so the rounding can't rely on that.
  const std::string largest = oneDecimal(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 311u);  // 309 digits, the point and one decimal
  EXPECT_EQ(largest.substr(largest.size() - 2), ".0");
}

// The rounding written out on the whole expansion: the digits kept, plus one unit in the last
// place when the next digit is 5 or more.
std::string roundedFromWholeExpansion(double value, int decimals) {
  // A double has at most 1074 decimals, so 1100 write it out exactly and nothing is rounded
  // beforehand. With 309 digits before the point, the point and a sign, that is at most 1411
  // characters, which fit.
  std::array<char, 1500> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, 1100)
                       .ptr;
  std::string digits(buffer.data(), end);
  // The sign is set aside so that the carry works on the magnitude, which makes it round away from
  // zero on both sides.
  const bool negative = digits.front() == '-';
  if (negative) digits.erase(0, 1);
  const std::size_t point = digits.find('.');
  // The first dropped digit has to be read before the erase. It decides alone, because the digits
  // are exact: 5 or more means at least half.
  bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  digits.erase(point + 1 + static_cast<std::size_t>(decimals));
  if (decimals == 0) digits.erase(point);
  // Carries from the last kept digit leftwards for as long as a 9 turns into 0. With one decimal
  // 99.95 is cut to 99.9, becomes 00.0 and then gets a leading 1, giving 100.0.
  for (auto it = digits.rbegin(); up; ++it) {
    if (it == digits.rend()) {
      // The insertion invalidates the iterators, so the loop must end here.
      digits.insert(digits.begin(), '1');
      break;
    }
    if (*it == '.') continue;
    up = *it == '9';
    *it = up ? '0' : static_cast<char>(*it + 1);
  }
  return (negative ? "-" : "") + digits;
}

TEST(NumberText, FixedAgreesWithTheWholeExpansion) {
  // The fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::mt19937_64 random(15);
  std::uniform_real_distribution<double> magnitude(-12, 12);
  std::vector<double> values{0.0,     0.25,  -0.25, 0.05, 99.95, 1e-30,
                             -3e-200, 1e300, 0.5,   1e-7, 2.5,   1234.5678};
  // Tenths of up to 15 digits, and negative values that round to 0.
  values.insert(values.end(), {99999999999999.94, -12345678901234.56, 1e14, -0.04, -0.0});
  for (int i = 0; i < 2000; ++i) {
    // Magnitudes spread evenly over the powers of ten from 1e-12 to 1e12, with every second value
    // negative.
    const double value = std::pow(10.0, magnitude(random)) * (i % 2 ? -1 : 1);
    values.push_back(value);
    values.push_back(std::round(value * 100) / 100);  // near the ties of two decimals
  }
  for (const double value : values)
    for (const int decimals : {0, 1, 2, 3})
      EXPECT_EQ(fixed(value, decimals), roundedFromWholeExpansion(value, decimals))
          << value << " " << decimals;
  for (const double value : values) {
    // The reference text is read back as a double and written by plain, so oneDecimal is held to
    // plain's text of the rounded value.
    const double tenth = std::strtod(roundedFromWholeExpansion(value, 1).c_str(), nullptr);
    EXPECT_EQ(oneDecimal(value), plain(tenth)) << value;
    EXPECT_EQ(oneDecimalText(value).toStdString(), oneDecimal(value)) << value;
    // The shift brings values that lie on a tenth close to a tie: 0 becomes 0.05, which is stored
    // just above the half and gives 0.1.
    EXPECT_EQ(oneDecimal(value + 0.05),
              plain(std::strtod(roundedFromWholeExpansion(value + 0.05, 1).c_str(), nullptr)))
        << value;
  }
}

}  // namespace
}  // namespace lumvarro::numbertext
