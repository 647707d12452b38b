// The element groups of the Damageplus Panel. Every group starts with the character's, the weapon's
// and the goblet's bonus of its element; the seven elemental groups share the weapon and team
// entries below. r is the weapon's refinement.
#include "engine/tables/characters.h"
#include "engine/variables/team_buffs.h"
#include "screen/layout/stat_panels/damageplus_rows.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::damageplus {
namespace damageplus_element_rows {

using namespace terms;
using S = BuildState;
using material::Swatch;

// C1 to C3: the character's ascension bonus, the weapon's secondary stat and the goblet's main
// stat of one element, the goblet's while its main-stat code is that element's.
template <auto Character, auto Weapon, int GobletCode, auto Goblet>
std::vector<StatRowDef> ownParts() {
  return {
      entry(nonZero<Character>, "character", shade(Swatch::red), member<Character>),
      entry(nonZero<Weapon>, "weapon", shade(Swatch::blue), member<Weapon>),
      entry(equals<&S::artifact4mainstatcat, GobletCode>, "a4", shade(Swatch::purple),
            member<Goblet>),
  };
}

// Mistsplitter's emblem at its stack count.
Amount mistsplitterEmblem(const S& s) {
  const int r = s.weaponref;
  switch (s.mistsplitterreforgedstack) {
    case 1:
      return 2 * r + 6;
    case 2:
      return 4 * r + 12;
    default:
      return 7 * r + 21;
  }
}

// The emblem raises only the bonus of the character's own element.
template <Key Element>
bool mistsplitterEdge2(const S& s) {
  if (!s.mistsplitterreforgedpassive2On) return false;
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && row->element == Element.view();
}

const StatRowDef kMistsplitterEdge1 =
    entry(on<&S::mistsplitterreforgedpassive1On>, "mistsplitteredge1", shade(Swatch::purple),
          refined<3, 9>);
template <Key Element>
StatRowDef mistsplitterEdge2Entry() {
  return entry(mistsplitterEdge2<Element>, "mistsplitteredge2", shade(Swatch::amber),
               mistsplitterEmblem);
}
const StatRowDef kKazuha = entry(
    on<&S::kazuhatOn>, "Kazuha(talent)", shade(Swatch::green),
    [](const S& s) -> Amount { return s.kazuhaem * 0.04; }, Form::oneDecimal);
const StatRowDef kHaran =
    entry(weaponIs<"haran">, "Haran Geppaku Futsu", shade(Swatch::indigo, 300), refined<3, 9>);
const StatRowDef kHunter =
    entry(weaponIs<"hunter">, "Hunter’s Path", shade(Swatch::green, 300), refined<3, 9>);

// A group's rows: its own three parts, then the listed entries.
std::vector<StatRowDef> rows(std::vector<StatRowDef> parts,
                             std::initializer_list<StatRowDef> entries) {
  parts.insert(parts.end(), entries);
  return parts;
}

const std::vector<StatRowDef> kPhysicalRows =
    rows(ownParts<&S::clevelPhysicalDMGpercent, &S::weaponPhysicalDMGpercent, 5,
                  &S::a4mainPhysicalDMG>(),
         {
             entry(on<&S::pale2pOn>, "pale2", shade(Swatch::blueGrey, 300),
                   [](const S& s) -> Amount { return s.pale4pOn && s.pale4pstack == 2 ? 50 : 25; }),
             entry(characterWith<"eula", &S::eulac1On>, "Constellation1", shade(Swatch::grey),
                   fixed<30>),
             entry(on<&S::blood2pOn>, "blood2", shade(Swatch::grey, 400), fixed<25>),
         });

// The witch 2-piece, with the 4-piece's stacks: "15" alone, a real with the 4-piece.
Amount witch(const S& s) {
  if (s.witch4pOn) return 15 + 7.5 * s.witch4pstack;
  return 15;
}

const std::vector<StatRowDef> kPyroRows = rows(
    ownParts<&S::clevelPyroDMGpercent, &S::weaponPyroDMGpercent, 6, &S::a4mainPyroDMG>(),
    {
        entry([](const S& s) { return characterIs<"yoimiya">(s) && s.yoimiyatricksstack != 0; },
              "Tricks of the Trouble-Maker", shade(Swatch::red),
              [](const S& s) -> Amount { return 2 * s.yoimiyatricksstack; }),
        entry(characterWith<"yoimiya", &S::yoimiyabonfiresOn>, "A Procession of Bonfires",
              shade(Swatch::amber), fixed<25>),
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<"pyro">(),
        entry(on<&S::witch2pOn>, "witch2", shade(Swatch::red, 600), witch),
        entry(characterWith<"hutao", &S::lowHPOn>, "Sanguine Rouge", shade(Swatch::amber),
              fixed<33>),
        kKazuha,
        kHaran,
        kHunter,
        entry(characterWith<"xiangling", &S::xianglingc6On>, "Condensed Pyronado",
              shade(Swatch::red, 400), fixed<15>),
    });

const std::vector<StatRowDef> kHydroRows =
    rows(ownParts<&S::clevelHydroDMGpercent, &S::weaponHydroDMGpercent, 7, &S::a4mainHydroDMG>(),
         {
             kMistsplitterEdge1,
             mistsplitterEdge2Entry<"hydro">(),
             kKazuha,
             kHaran,
             kHunter,
             entry(on<&S::heartofdepth2pOn>, "HOD2", shade(Swatch::red, 400), fixed<15>),
             entry(characterWith<"xingqiu", &S::xingqiubladesOn>, "Blades Amidst Raindrops",
                   shade(Swatch::blue, 400), fixed<20>),
             entry(characterWith<"kokomi", &S::kokomic6On>, "Kokomi(Constellation6)",
                   shade(Swatch::blue, 400), fixed<40>),
         });

const std::vector<StatRowDef> kCryoRows = rows(
    ownParts<&S::clevelCryoDMGpercent, &S::weaponCryoDMGpercent, 8, &S::a4mainCryoDMG>(),
    {
        entry(on<&S::blizzard2pOn>, "Blizzard2", shade(Swatch::blue, 300), fixed<15>),
        entry(characterWith<"ganyu", &S::ganyuharmonyOn>, "Harmony between Heaven and Earth",
              shade(Swatch::amber), fixed<20>),
        entry(characterWith<"ayaka", &S::ayakakantenOn>, "katen", shade(Swatch::blue), fixed<18>),
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<"cryo">(),
        kKazuha,
        entry(on<&S::shenheqOn>, "Shenhe(burst)", shade(Swatch::blue), fixed<15>),
        kHaran,
        kHunter,
    });

const std::vector<StatRowDef> kElectroRows = rows(
    ownParts<&S::clevelElectroDMGpercent, &S::weaponElectroDMGpercent, 9, &S::a4mainElectroDMG>(),
    {
        entry(on<&S::thunderbird2pOn>, "Thundering Fury 2 Set", shade(Swatch::purple, 400),
              fixed<15>),
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<"electro">(),
        entry(
            characterIs<"raiden">, "Enlightened One", shade(Swatch::purple, 400),
            [](const S& s) -> Amount { return (s.ERtotal - 100) * 0.4; }, Form::oneDecimal),
        kKazuha,
        entry(characterWith<"yae", &S::yaec4On>, "Yae(Constellation4)", shade(Swatch::purple, 400),
              fixed<20>),
        kHaran,
        kHunter,
        entry(characterWith<"cyno", &S::cynoc2On>, "Cyno(Constellation2)",
              shade(Swatch::purple, 300), [](const S& s) -> Amount { return 10 * s.cynoc2stack; }),
        entry(characterWith<"keqing", &S::keqingc6On>, "Keqing(Constellation6)",
              shade(Swatch::purple, 300), [](const S& s) -> Amount { return 6 * s.keqingc6stack; }),
    });

const std::vector<StatRowDef> kAnemoRows =
    rows(ownParts<&S::clevelAnemoDMGpercent, &S::weaponAnemoDMGpercent, 10, &S::a4mainAnemoDMG>(),
         {
             kMistsplitterEdge1,
             mistsplitterEdge2Entry<"anemo">(),
             entry(on<&S::viridescent2pOn>, "VV2", shade(Swatch::green, 300), fixed<15>),
             entry(on<&S::desert2pOn>, "Desert2", shade(Swatch::lightBlue, 300), fixed<15>),
             kHaran,
             kHunter,
             entry(on<&S::faruzanqOn>, "Faruzan(burst)", shade(Swatch::teal),
                   [](const S& s) -> Amount {
                     return variables::faruzanqlvtoratio(s.faruzanqlv).value_or(0.0);
                   }),
         });

const std::vector<StatRowDef> kGeoRows = rows(
    ownParts<&S::clevelGeoDMGpercent, &S::weaponGeoDMGpercent, 11, &S::a4mainGeoDMG>(),
    {
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<"geo">(),
        entry([](const S& s) { return s.husk4pOn && s.husk4pstack > 0; }, "husk4",
              shade(Swatch::yellow, 900), [](const S& s) -> Amount { return 6 * s.husk4pstack; }),
        entry(on<&S::goroue3On>, "Gorou(skill:3 geo)", shade(Swatch::yellow, 800), fixed<15>),
        entry(on<&S::archaic2pOn>, "Archaic2", shade(Swatch::brown, 300), fixed<15>),
        kHaran,
        kHunter,
    });

// Tighnari's second constellation counts only while he is the character, as in the engine.
const std::vector<StatRowDef> kDendroRows = rows(
    ownParts<&S::clevelDendroDMGpercent, &S::weaponDendroDMGpercent, 12, &S::a4mainDendroDMG>(),
    {
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<"dendro">(),
        kHaran,
        kHunter,
        entry(on<&S::deepwood2pOn>, "Deepwood2", shade(Swatch::green, 300), fixed<15>),
        entry(characterWith<"tighnari", &S::tighnaric2On>, "Tighnari(Constellation2)",
              shade(Swatch::lightGreen, 700), fixed<20>),
        entry(characterWith<"alhaitham", &S::alhaithamc4On>, "Alhaitham(Constellation4)",
              shade(Swatch::green, 900),
              [](const S& s) -> Amount { return 10 * s.alhaithamc4stack; }),
    });

}  // namespace damageplus_element_rows

const std::vector<StatRowDef>& physicalRows() {
  return damageplus_element_rows::kPhysicalRows;
}
const std::vector<StatRowDef>& pyroRows() {
  return damageplus_element_rows::kPyroRows;
}
const std::vector<StatRowDef>& hydroRows() {
  return damageplus_element_rows::kHydroRows;
}
const std::vector<StatRowDef>& cryoRows() {
  return damageplus_element_rows::kCryoRows;
}
const std::vector<StatRowDef>& electroRows() {
  return damageplus_element_rows::kElectroRows;
}
const std::vector<StatRowDef>& anemoRows() {
  return damageplus_element_rows::kAnemoRows;
}
const std::vector<StatRowDef>& geoRows() {
  return damageplus_element_rows::kGeoRows;
}
const std::vector<StatRowDef>& dendroRows() {
  return damageplus_element_rows::kDendroRows;
}

}  // namespace lumvarro::layout::damageplus
