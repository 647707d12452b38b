#pragma once
// What one shown control of the options column displays for the build as it stands, as a plain
// struct: the labels composed and translated, the states and numbers read. Comparing two faces
// tells whether the control changed; toRoles (option_roles.h) writes a face as the roles its QML
// delegate reads.

#include <QString>
#include <vector>

#include "screen/layout/options/option_row.h"
#include "ui/common/slider_row.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::options {

// One chip of a choice row: a labelled chip of the row's own list, or a numbered one.
struct ChoiceFace {
  QString text;  // "" for a numbered chip, which shows its number
  int number = 0;
  bool tooltip = false;
  bool selected = false;

  bool operator==(const ChoiceFace&) const = default;
};

struct OptionFace {
  const OptionRow* source = nullptr;  // the table row: control, handler and fixed values
  QString text;                       // the label of every control but a slider
  QString tooltip;                    // a chip's
  bool on = false;                    // chip selected, box checked, field chip selected
  int current = 0;                    // a drop-down's value
  std::vector<ChoiceFace> choices;
  layout::SliderRow slider;
  QString fieldText;
  QString chipText;  // a field's chip

  bool operator==(const OptionFace&) const = default;
};

// A label for the build as it stands; `own` is the row's member, for rowValue() pieces.
QString labelText(const Label& label, const BuildState& s, const Translator& tr,
                  const handlers::Target& own = {});

OptionFace optionFace(const OptionRow& row, const BuildState& s, const Translator& tr,
                      const TextControllers& texts);
// The label of a choice row's chip: its own text, or for a numbered row its number.
QString choiceLabel(const OptionRow& row, const ChoiceFace& choice);
// The numbers a numbered choice row or a drop-down offers.
std::vector<int> numbersOf(const Numbers& numbers);
// The control's name for QML: "chip", "infoChip", "choices", "slider", "dropDown", "field",
// "checkBox", "heading", "gap".
QString controlName(Control control);

}  // namespace lumvarro::options
