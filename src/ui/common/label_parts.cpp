/*
 * Turns an amount into text by handing it to the number_text function that matches the chosen
 * format.
 */
#include "ui/common/label_parts.h"

#include "ui/results/number_text.h"

namespace lumvarro::labels {

std::string formatted(const Amount& amount, NumberFormat format) {
  switch (format) {
    case NumberFormat::plain:
      // The cast picks the integer overload, so a whole 150 has no decimals, while 48 not marked
      // whole reads 48.0.
      return amount.whole ? numbertext::plain(static_cast<long long>(amount.value))
                          : numbertext::plain(amount.value);
    case NumberFormat::twoDecimalsPlain:
      return numbertext::twoDecimalsPlain(amount.value);
    case NumberFormat::oneDecimal:
      return numbertext::oneDecimal(amount.value);
    case NumberFormat::twoDecimals:
      return numbertext::twoDecimals(amount.value);
    case NumberFormat::noDecimals:
      return numbertext::noDecimals(amount.value);
  }
  return {};
}

}  // namespace lumvarro::labels
