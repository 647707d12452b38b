/*
 * Writes a figure as signed text: whole numbers go through noDecimals, so 10 with the percent flag
 * gives "+10%".
 */
#include <cmath>

#include "dialogs/analysis/analysis_card_defs.h"
#include "ui/results/number_text.h"

namespace lumvarro::analysis {

ShownAmount::operator std::string() const {
  const std::string number =
      std::trunc(figure) == figure ? numbertext::noDecimals(figure) : numbertext::plain(figure);
  return "+" + number + (percent ? "%" : "");
}

}  // namespace lumvarro::analysis
