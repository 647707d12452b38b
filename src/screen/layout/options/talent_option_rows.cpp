#include <array>

#include "engine/tables/characters.h"
#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace {

using S = BuildState;

bool elementIs(const BuildState& s, std::string_view element) {
  const CharacterRow* row = findCharacter(s.character);
  return s.character == "diy" || (row && row->element == element);
}
bool electroOrDiy(const BuildState& s) {
  return elementIs(s, "electro");
}
bool dendroOrDiy(const BuildState& s) {
  return elementIs(s, "dendro");
}

const std::array kTalentOptionRows{
    when(&electroOrDiy, chip("", {"Aggravate On"}, "setAggravateOn", &S::aggravateOn)),
    when(&dendroOrDiy, chip("", {"Spread On"}, "setSpreadOn", &S::spreadOn)),
    heading({"Talents"}),
    // ganyu
    chip("ganyu", {"Undivided Heart: CRIT Rate + 20%"}, "setGanyuundividedheartOn",
         &S::ganyuundividedheartOn),
    chip("ganyu", {"Harmony between Heaven and Earth: Cryo DMG + 20%"}, "setGanyuharmonyOn",
         &S::ganyuharmonyOn),
    // yoimiya: the text alone beside the slider
    slider("yoimiya", {"Tricks of the Trouble-Maker:2% pyro per stack"}, "setYoimiyatricksstack",
           &S::yoimiyatricksstack),
    // eula
    withTooltip("Grimheart1: Physical RES & Cyro RES - ",
                chip("eula",
                     {"Grimheart1: Physical RES & Cyro RES - ",
                      plain([](const S& s) { return s.eulaIcetideRESDecrease; }), "%"},
                     "setEulagrimheart1On", &S::eulagrimheart1On)),
    withTooltip("Grimheart2: Increase resistance & DEF + ",
                chip("eula",
                     {"Grimheart2: Increase resistance & DEF + ",
                      whole([](const S& s) { return s.eulagrimheartstack * 30.0; }), "%"},
                     "setEulagrimheart2On", &S::eulagrimheart2On)),
    stackSlider("eula", "Grimheart Stack", "setEulagrimheartstack", &S::eulagrimheartstack),
};

}  // namespace

std::span<const OptionRow> talentOptionRows() {
  return kTalentOptionRows;
}

}  // namespace lumvarro::options
