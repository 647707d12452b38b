// The Elemental Mastery rows of the Reaction Panel. r is the weapon's refinement.
#include <algorithm>
#include <cmath>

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

// The nearest whole number, halves away from zero, as the engine adds it.
int nearest(double value) {
  return static_cast<int>(std::lround(value));
}

// Nahida's passive: a quarter of the source's Elemental Mastery, at most 250.
Amount compassion(const S& s) {
  return std::min(nearest(s.nahidaEMsource * 0.25), 250);
}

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
    entry(on<&S::troupe2pOn>, "Troupe's Dawnlight 2 set", shade(Swatch::green, 400), fixed<80>),
    entry([](const S& s) { return weaponIs<"widsith">(s) && s.widsithchoice == 3; }, "The Widsith",
          shade(Swatch::grey), refined<60, 180>),
    entry(weaponIs<"elegyfortheend">, "The Parting Refrain", shade(Swatch::blue, 300),
          refined<15, 45>),
    entry(on<&S::manualEMOn>, "Manual", shade(Swatch::red, 300), member<&S::manualEM>,
          Form::oneDecimal),
    entry(on<&S::elegyfortheendbuffOn>, "Elegy for the End", shade(Swatch::blue, 600),
          [](const S& s) -> Amount { return 25 * s.elegyfortheendref + 75; }),
    entry(characterWith<"tighnari", &S::tighnarikeensightOn>, "Keen Sight",
          shade(Swatch::green, 300), fixed<50>),
    // Tighnari's fourth constellation counts only while he is the character, as in the engine.
    entry(characterWith<"tighnari", &S::tighnaric4On1>, "Tighnari(Constellation4-1)",
          shade(Swatch::lightGreen, 700), fixed<60>),
    entry(characterWith<"tighnari", &S::tighnaric4On2>, "Tighnari(Constellation4-2)",
          shade(Swatch::lightGreen, 900), fixed<60>),
    entry(characterWith<"nilou", &S::niloucourtOn>, "Court of Dancing Petals",
          accentOf(Swatch::blue), fixed<100>),
    entry(
        on<&S::dendro2On>, "2 Dendro", shade(Swatch::lightGreen),
        [](const S& s) -> Amount { return (s.dendro2p1On ? 70 : 50) + (s.dendro2p2On ? 30 : 0); }),
    entry(on<&S::glideddream2pOn>, "glided2", shade(Swatch::brown, 400), fixed<80>),
    entry(on<&S::flower2pOn>, "Flower2", shade(Swatch::deepPurple, 400), fixed<80>),
    entry(on<&S::glideddream4pOn>, "glided4", shade(Swatch::blueGrey),
          [](const S& s) -> Amount { return 150 - 50 * s.glideddream4pstack; }),
    // The Key of Khaj-Nisut's shares are whole numbers, rounded as the engine adds them.
    {weaponIs<"khaj">,
     {label("Key of Khaj-Nisut"), text("1")},
     [](const S& s) -> Amount {
       return nearest(s.hptotal * (0.09 + 0.03 * s.weaponref) * s.khajstack / 100);
     },
     Form::noDecimals,
     shade(Swatch::yellow, 400)},
    {on<&S::khajpassiveOn>,
     {label("Key of Khaj-Nisut"), text("2")},
     [](const S& s) -> Amount { return nearest(s.hptotal * (0.15 + 0.05 * s.weaponref) / 100); },
     Form::noDecimals,
     shade(Swatch::brown, 200)},
    entry(characterWith<"cyno", &S::cynowolfsswiftnessOn>, "Wolf’s Swiftness",
          shade(Swatch::purple, 300), fixed<100>),
    entry(weaponIs<"atfd">, "atfd", shade(Swatch::green, 300),
          [](const S& s) -> Amount { return (8 * s.weaponref + 24) * (s.atfdstack - 1); }),
    entry(
        [](const S& s) {
          return characterIs<"nahida">(s) && s.nahidaillusoryheartOn && s.nahidacompassionOn;
        },
        "Compassion Illuminated", shade(Swatch::green, 600), compassion, Form::noDecimals),
    entry(
        characterWith<"nahida", &S::nahidac4On>, "Nahida(Constellation4)",
        shade(Swatch::green, 900),
        [](const S& s) -> Amount { return 20 * s.nahidaskandhacount + 80; }, Form::noDecimals),
    entry(
        characterWith<"alhaitham", &S::alhaithamc2On>, "Alhaitham(Constellation2)",
        shade(Swatch::green, 600), [](const S& s) -> Amount { return 50 * s.alhaithamc2stack; },
        Form::noDecimals),
};

}  // namespace mastery_rows

const std::vector<StatRowDef>& masteryRows() {
  return mastery_rows::kMasteryRows;
}

}  // namespace lumvarro::layout::reactionpanel
