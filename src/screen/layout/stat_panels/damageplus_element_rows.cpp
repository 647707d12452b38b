// The element groups of the Damageplus Panel. Every group starts with the character's, the weapon's
// and the goblet's bonus of its element; the seven elemental groups share the weapon and team
// entries below. Every figure is the engine's line.
#include <cmath>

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
std::vector<StatRowDef> ownContributions() {
  // The parameters are pointers to state members, so each element gets its own conditions and
  // figures at compile time. The goblet codes used below run from 5 for Physical to 12 for Dendro
  // without repeats, so one goblet shows in at most one group: code 6 lists "a4" under Pyro and
  // nowhere else. The first two rows test for non-zero, which lets a negative bonus through.
  return {
      entry(nonZero<Character>, "character", shade(Swatch::red), member<Character>),
      entry(nonZero<Weapon>, "weapon", shade(Swatch::blue), member<Weapon>),
      entry(equals<&S::artifact4mainstatcat, GobletCode>, "a4", shade(Swatch::purple),
            member<Goblet>),
  };
}

namespace el = buildcalc::contributions::element;

// A line of the engine's sum as one entry, its whole-number figure printed without a point.
template <const auto& RealContribution>
StatRowDef wholeEntry(const char* name, Colour colour) {
  // Condition and amount are taken from the same engine line, so a row cannot be shown for one
  // source with the figure of another.
  return entry(counts<RealContribution>, name, colour, wholeContribution<RealContribution>);
}

// This entry and the other shared ones are copied into the tables below while the program starts.
// Objects in one source file are initialised from top to bottom, so they must stay above the
// tables; further down, the tables would copy entries that are not built yet.
const StatRowDef kMistsplitterEdge1 =
    wholeEntry<el::mistsplitterEdge>("mistsplitteredge1", shade(Swatch::purple));
// The emblem raises only the bonus of the character's own element.
template <const auto& Emblem>
StatRowDef mistsplitterEdge2Entry() {
  // Each group passes the emblem line of its own element, while label and colour stay the same.
  // The condition comes from that line, so a group needs no test of the character's element here.
  return wholeEntry<Emblem>("mistsplitteredge2", shade(Swatch::amber));
}
// Listed in the Pyro, Hydro, Cryo and Electro groups only. Its amount is not taken as a whole
// number, hence contribution with one decimal and not wholeEntry.
const StatRowDef kKazuha = entry(counts<el::kazuha>, "Kazuha(talent)", shade(Swatch::green),
                                 contribution<el::kazuha>, Form::oneDecimal);
// Like kHunter and kMistsplitterEdge1, this is placed in all seven elemental groups but not in the
// Physical one.
const StatRowDef kHaran = wholeEntry<el::haran>("Haran Geppaku Futsu", shade(Swatch::indigo, 300));
const StatRowDef kHunter = wholeEntry<el::hunter>("Hunter’s Path", shade(Swatch::green, 300));

// A group's rows: its own three parts, then the listed entries.
std::vector<StatRowDef> rows(std::vector<StatRowDef> parts,
                             std::initializer_list<StatRowDef> entries) {
  // The entries are copied, since an initializer_list gives only const access to its elements.
  // Putting them at the end keeps character, weapon and goblet first in each group.
  parts.insert(parts.end(), entries);
  return parts;
}

// The "pale2" row tests only the 2-piece line, while its amount adds the 4-piece line to it. The
// 4-piece part therefore has no row of its own and appears only while the 2-piece counts.
const std::vector<StatRowDef> kPhysicalRows =
    rows(ownContributions<&S::clevelPhysicalDMGpercent, &S::weaponPhysicalDMGpercent, 5,
                          &S::a4mainPhysicalDMG>(),
         {
             // One entry for the 2-piece and the 4-piece's part at two stacks.
             entry(counts<el::pale2>, "pale2", shade(Swatch::blueGrey, 300),
                   wholeSumOfContributions<el::pale2, el::pale4>),
             wholeEntry<el::eulaC1>("Constellation1", shade(Swatch::grey)),
             wholeEntry<el::blood2>("blood2", shade(Swatch::grey, 400)),
         });

// The witch 2-piece, with the 4-piece's stacks: "15" alone, a real with the 4-piece.
Amount witch(const S& s) {
  // The sum is formed before the 4-piece test, so both return paths start from the same figure and
  // differ only in the type they put into the Amount.
  const double sum = buildcalc::contributions::added(s, el::witch2) +
                     buildcalc::contributions::added(s, el::witch4);
  if (el::witch4.counts(s)) return sum;
  // Rounds before the cast, because a cast alone cuts off the fraction: a sum held as 14.9999999
  // would become 14, while lround gives 15.
  return static_cast<int>(std::lround(sum));
}

// "Tricks of the Trouble-Maker" needs the engine's count and a non-zero stack, so at 0 stacks the
// row disappears even though the engine counts the line. The "witch2" row tests only the 2-piece,
// and the function above brings in the 4-piece stacks.
const std::vector<StatRowDef> kPyroRows = rows(
    ownContributions<&S::clevelPyroDMGpercent, &S::weaponPyroDMGpercent, 6, &S::a4mainPyroDMG>(),
    {
        entry(countsAnd<el::yoimiyaTricks, nonZero<&S::yoimiyatricksstack>>,
              "Tricks of the Trouble-Maker", shade(Swatch::red),
              wholeContribution<el::yoimiyaTricks>),
        wholeEntry<el::yoimiyaBonfires>("A Procession of Bonfires", shade(Swatch::amber)),
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<el::emblemPyro>(),
        entry(counts<el::witch2>, "witch2", shade(Swatch::red, 600), witch),
        wholeEntry<el::hutaoSanguineRouge>("Sanguine Rouge", shade(Swatch::amber)),
        kKazuha,
        kHaran,
        kHunter,
        wholeEntry<el::xianglingC6>("Condensed Pyronado", shade(Swatch::red, 400)),
    });

// Goblet code 7. The order of the list is the order in which the entries are added, so moving a
// line moves its place in the group.
const std::vector<StatRowDef> kHydroRows = rows(
    ownContributions<&S::clevelHydroDMGpercent, &S::weaponHydroDMGpercent, 7, &S::a4mainHydroDMG>(),
    {
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<el::emblemHydro>(),
        kKazuha,
        kHaran,
        kHunter,
        wholeEntry<el::heartOfDepth2>("HOD2", shade(Swatch::red, 400)),
        wholeEntry<el::xingqiuBlades>("Blades Amidst Raindrops", shade(Swatch::blue, 400)),
        wholeEntry<el::kokomiC6>("Kokomi(Constellation6)", shade(Swatch::blue, 400)),
    });

// Goblet code 8. Some of this element's own sources come before the shared entries and Shenhe's
// stands among them, which is why the shared entries are named one by one in each group and not
// appended as one fixed list.
const std::vector<StatRowDef> kCryoRows = rows(
    ownContributions<&S::clevelCryoDMGpercent, &S::weaponCryoDMGpercent, 8, &S::a4mainCryoDMG>(),
    {
        wholeEntry<el::blizzard2>("Blizzard2", shade(Swatch::blue, 300)),
        wholeEntry<el::ganyuHarmony>("Harmony between Heaven and Earth", shade(Swatch::amber)),
        wholeEntry<el::ayakaKanten>("katen", shade(Swatch::blue)),
        kMistsplitterEdge1,
        mistsplitterEdge2Entry<el::emblemCryo>(),
        kKazuha,
        wholeEntry<el::shenheBurst>("Shenhe(burst)", shade(Swatch::blue)),
        kHaran,
        kHunter,
    });

// Goblet code 9. Raiden's and Kazuha's figures keep one decimal; the other listed sources are
// whole numbers.
const std::vector<StatRowDef> kElectroRows =
    rows(ownContributions<&S::clevelElectroDMGpercent, &S::weaponElectroDMGpercent, 9,
                          &S::a4mainElectroDMG>(),
         {
             wholeEntry<el::thunderbird2>("Thundering Fury 2 Set", shade(Swatch::purple, 400)),
             kMistsplitterEdge1,
             mistsplitterEdge2Entry<el::emblemElectro>(),
             entry(counts<el::raidenEnlightened>, "Enlightened One", shade(Swatch::purple, 400),
                   contribution<el::raidenEnlightened>, Form::oneDecimal),
             kKazuha,
             wholeEntry<el::yaeC4>("Yae(Constellation4)", shade(Swatch::purple, 400)),
             kHaran,
             kHunter,
             wholeEntry<el::cynoC2>("Cyno(Constellation2)", shade(Swatch::purple, 300)),
             wholeEntry<el::keqingC6>("Keqing(Constellation6)", shade(Swatch::purple, 300)),
         });

// Goblet code 10. Faruzan's amount is passed on as a real, unlike the wholeEntry rows around it,
// and without a Form of its own.
const std::vector<StatRowDef> kAnemoRows =
    rows(ownContributions<&S::clevelAnemoDMGpercent, &S::weaponAnemoDMGpercent, 10,
                          &S::a4mainAnemoDMG>(),
         {
             kMistsplitterEdge1,
             mistsplitterEdge2Entry<el::emblemAnemo>(),
             wholeEntry<el::viridescent2>("VV2", shade(Swatch::green, 300)),
             wholeEntry<el::desert2>("Desert2", shade(Swatch::lightBlue, 300)),
             kHaran,
             kHunter,
             entry(counts<el::faruzanBurst>, "Faruzan(burst)", shade(Swatch::teal),
                   contribution<el::faruzanBurst>),
         });

// Goblet code 11. The "husk4" row asks for a positive stack, not just a non-zero one: 0 and -1
// both hide it, whereas a stack of -1 would still pass the nonZero test used for the Pyro group's
// Tricks row.
const std::vector<StatRowDef> kGeoRows =
    rows(ownContributions<&S::clevelGeoDMGpercent, &S::weaponGeoDMGpercent, 11, &S::a4mainGeoDMG>(),
         {
             kMistsplitterEdge1,
             mistsplitterEdge2Entry<el::emblemGeo>(),
             entry(countsAnd<el::husk4, positive<&S::husk4pstack>>, "husk4",
                   shade(Swatch::yellow, 900), wholeContribution<el::husk4>),
             wholeEntry<el::gorouGeo3>("Gorou(skill:3 geo)", shade(Swatch::yellow, 800)),
             wholeEntry<el::archaic2>("Archaic2", shade(Swatch::brown, 300)),
             kHaran,
             kHunter,
         });

// Tighnari's second constellation counts only while he is the character, as in the engine.
const std::vector<StatRowDef> kDendroRows =
    rows(ownContributions<&S::clevelDendroDMGpercent, &S::weaponDendroDMGpercent, 12,
                          &S::a4mainDendroDMG>(),
         {
             kMistsplitterEdge1,
             mistsplitterEdge2Entry<el::emblemDendro>(),
             kHaran,
             kHunter,
             wholeEntry<el::deepwood2>("Deepwood2", shade(Swatch::green, 300)),
             wholeEntry<el::tighnariC2>("Tighnari(Constellation2)", shade(Swatch::lightGreen, 700)),
             wholeEntry<el::alhaithamC4>("Alhaitham(Constellation4)", shade(Swatch::green, 900)),
         });

}  // namespace damageplus_element_rows

// Like the accessors after it, this returns a reference to a table that lives as long as the
// program. The panel's groups keep the address of the table, so a returned copy would leave them
// pointing at a destroyed object.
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
