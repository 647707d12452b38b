// The Elemental Mastery rows of the Reaction Panel, read from the engine's mastery lines.
#include "engine/tables/ascension.h"
#include "screen/layout/stat_panels/reaction_rows.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::reactionpanel {
namespace mastery_rows {

using namespace terms;
using S = BuildState;
using material::Swatch;

// Elemental Mastery's main-stat code on sands, goblet and circlet.
constexpr int kMasteryCode = 4;

namespace em = buildcalc::contributions::em;

// Takes the row's condition and its amount from the same engine contribution, so a row cannot be
// listed by one rule and valued by another. The contribution is a reference template argument, so
// it must be an object with static storage, not a local or a temporary.
template <const auto& RealContribution>
StatRowDef masteryRow(const char* name, Colour colour, Form form = Form::plain) {
  return entry(counts<RealContribution>, name, colour, contribution<RealContribution>, form);
}

// The a3, a4 and a5 entries come in pairs sharing a label and a colour: one reads the main stat
// when that piece's category equals kMasteryCode, the other reads a stat member under its own
// switch. The two conditions are independent, so both can hold at once. The baseEM row asks only
// whether the character has a table row; its amount also depends on the level and falls back to 0
// when that lookup has no value.
const std::vector<StatRowDef> kMasteryRows{
    entry(
        [](const S& s) { return ascensionEMTable.row(s.character) != nullptr; }, "baseEM",
        shade(Swatch::red),
        [](const S& s) -> Amount { return ascensionEMTable.at(s.character, s.level).value_or(0); }),
    entry([](const S& s) { return s.weaponEM != 0; }, "weapon", shade(Swatch::blue),
          member<&S::weaponEM>),
    entry(on<&S::stat1EMOn>, "a1", shade(Swatch::yellow), member<&S::stat1EM>),
    entry(on<&S::stat2EMOn>, "a2", shade(Swatch::pink), member<&S::stat2EM>),
    entry(equals<&S::artifact3mainstatcat, kMasteryCode>, "a3", shade(Swatch::blueGrey),
          member<&S::a3mainEM>),
    entry(on<&S::stat3EMOn>, "a3", shade(Swatch::blueGrey), member<&S::stat3EM>),
    entry(equals<&S::artifact4mainstatcat, kMasteryCode>, "a4", shade(Swatch::purple),
          member<&S::a4mainEM>),
    entry(on<&S::stat4EMOn>, "a4", shade(Swatch::purple), member<&S::stat4EM>),
    entry(equals<&S::artifact5mainstatcat, kMasteryCode>, "a5", shade(Swatch::teal),
          member<&S::a5mainEM>),
    entry(on<&S::stat5EMOn>, "a5", shade(Swatch::teal), member<&S::stat5EM>),
    masteryRow<em::troupe2>("Troupe's Dawnlight 2 set", shade(Swatch::green, 400)),
    masteryRow<em::widsith>("The Widsith", shade(Swatch::grey)),
    masteryRow<em::elegyOwn>("The Parting Refrain", shade(Swatch::blue, 300)),
    entry(on<&S::manualEMOn>, "Manual", shade(Swatch::red, 300), member<&S::manualEM>,
          Form::oneDecimal),
    masteryRow<em::elegy>("Elegy for the End", shade(Swatch::blue, 600)),
    masteryRow<em::tighnariKeenSight>("Keen Sight", shade(Swatch::green, 300)),
    // Tighnari's fourth constellation counts only while he is the character, as in the engine.
    masteryRow<em::tighnariC4One>("Tighnari(Constellation4-1)", shade(Swatch::lightGreen, 700)),
    masteryRow<em::tighnariC4Two>("Tighnari(Constellation4-2)", shade(Swatch::lightGreen, 900)),
    masteryRow<em::nilouCourt>("Court of Dancing Petals", accentOf(Swatch::blue)),
    masteryRow<em::dendroResonance>("2 Dendro", shade(Swatch::lightGreen)),
    masteryRow<em::gilded2>("glided2", shade(Swatch::brown, 400)),
    masteryRow<em::flower2>("Flower2", shade(Swatch::deepPurple, 400)),
    masteryRow<em::gilded4>("glided4", shade(Swatch::blueGrey)),
    // The Key of Khaj-Nisut's shares are whole numbers, rounded as the engine adds them.
    {counts<em::khaj>,
     {label("Key of Khaj-Nisut"), text("1")},
     contribution<em::khaj>,
     Form::noDecimals,
     shade(Swatch::yellow, 400)},
    {counts<em::khajTeam>,
     {label("Key of Khaj-Nisut"), text("2")},
     contribution<em::khajTeam>,
     Form::noDecimals,
     shade(Swatch::brown, 200)},
    masteryRow<em::cynoWolfsSwiftness>("Wolf’s Swiftness", shade(Swatch::purple, 300)),
    masteryRow<em::atfd>("atfd", shade(Swatch::green, 300)),
    // Nahida's share of her source's Elemental Mastery, as the engine adds it.
    entry(
        [](const S& s) {
          // All three must hold: with another character, or with either switch off, EMshare is
          // left out whatever it contains. The share itself is not tested, so the condition can
          // hold while the amount is 0.
          return characterIs<"nahida">(s) && s.nahidaillusoryheartOn && s.nahidacompassionOn;
        },
        "Compassion Illuminated", shade(Swatch::green, 600), member<&S::EMshare>, Form::noDecimals),
    masteryRow<em::nahidaC4>("Nahida(Constellation4)", shade(Swatch::green, 900), Form::noDecimals),
    masteryRow<em::alhaithamC2>("Alhaitham(Constellation2)", shade(Swatch::green, 600),
                                Form::noDecimals),
};

}  // namespace mastery_rows

// The panel's build makes the legend from these rows, and its texts() collects their labels. The
// figures in the block's title come from the BuildState totals, not from adding up the rows, so a
// source new to the engine needs a row here too, or the legend falls short of the title.
const std::vector<StatRowDef>& masteryRows() {
  return mastery_rows::kMasteryRows;
}

}  // namespace lumvarro::layout::reactionpanel
