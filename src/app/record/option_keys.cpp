/*
 * Builds one constant table that ties a text key to a BuildState member and, for counts, to the
 * numbers it may hold. Small constexpr helpers shape the entries, and two macros take the key from
 * the member's own name, so key and member cannot drift apart. Callers get the table as a span
 * from optionKeys() and apply an entry's member pointer to a BuildState of their own. The table
 * itself holds no player's values.
 */
#include "app/record/option_keys.h"

#include <array>

#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/buildcalc/talent_ranges.h"
#include "engine/sets/artifact_sets.h"
#include "engine/tables/weapon_figures.h"

namespace record {
namespace {

// Counts whose most is what a control offers rather than a game figure: the members of a party,
// the Pyro members beside Nahida and Yelan, the digits of the party's highest EM field, Gilded
// Dreams' stacks (its chips store one less than they show), Tulaytullah's stacks and Widsith's
// three themes (0: none chosen).
constexpr int kPartyMembers = 4;
// Used with a low of 0, so nahidapyrocount may be 0, 1 or 2.
constexpr int kNahidaMostPyroMembers = 2;
// The largest number of four digits. NumberDomain::wholeDigits() gives 4 for this domain: the
// limits 10, 100 and 1000 fit under 9999, and 10000 does not.
constexpr int kMostTypedEM = 9999;
// The domain starts at 0, so four stored values pass: 0, 1, 2 and 3.
constexpr int kGildedDreamsMostStacks = 3;
// The domain starts at 1, so tulaytullahstack has ten possible values and 0 is refused.
constexpr int kTulaytullahMostStacks = 10;
// With 0 for no choice, widsithchoice has four possible values, one more than the number given
// here.
constexpr int kWidsithThemes = 3;
// Must stay in ascending order, because oneOf() takes the lowest and highest value from the two
// ends of the list. A 12 lies between 5 and 25 but is still refused, as it is not listed.
constexpr std::array kConquerorBonuses{5, 10, 15, 20, 25};
// Ascending as well. Here 0 is a listed value, so xiaodissolutionbonus can say that there is no
// bonus, which xiaoconquerorbonus with its lowest value of 5 cannot.
constexpr std::array kDissolutionBonuses{0, 15, 30, 45};

// Whole numbers from `low` to `high`, both included. The empty list at the end means that no value
// inside the range is singled out: upTo(1, 4) admits 1, 2, 3 and 4, and refuses 0, 5 and 2.5.
constexpr NumberDomain upTo(int low, int high) {
  return {static_cast<double>(low), static_cast<double>(high), true, 0, {}};
}

// Only the listed whole numbers. The list must not be empty and must ascend, since its ends become
// the bounds: {0, 15, 30, 45} gives a range of 0 to 45, in which 30 passes and 20 fails. The
// domain keeps a view of the list and no copy, so the list has to outlive it; the constants above
// do.
constexpr NumberDomain oneOf(std::span<const int> only) {
  return {static_cast<double>(only.front()), static_cast<double>(only.back()), true, 0, only};
}

// The bool member pointer selects the first alternative of OptionMember, and that alternative is
// what tells a switch from a count. The domain stays at its default because a bool has no range to
// check.
constexpr OptionKey switchKey(std::string_view name, bool BuildState::*member) {
  return {name, member, {}};
}

// The int member pointer selects the second alternative of OptionMember. Naming a bool member here
// does not compile, so a switch cannot end up with a number domain by mistake.
constexpr OptionKey countKey(std::string_view name, int BuildState::*member, NumberDomain domain) {
  return {name, member, domain};
}

// The key's text is the member's name.
#define SWITCH(member) switchKey(#member, &BuildState::member)
// Renaming a BuildState member also renames its key, so text stored under the old key would match
// no entry. The domain has to be a call such as upTo(0, 3): the parentheses protect its comma,
// while a bare braced list would be split into several macro arguments.
#define COUNT(member, domain) countKey(#member, &BuildState::member, domain)

// The array takes its length from the entries, so adding an option needs just one new line; a
// BuildState member without a line here is missing for whoever walks the list. Most upper bounds
// are engine constants, so a changed game figure moves the limit along. Each domain stands alone:
// keqingc6stack admits 1 or more whether keqingc6On is set or not, and yaesakuralv admits the
// level raised by C2 even while yaec2On is off. Where the low is 1, a stored 0 is refused.
const std::array kOptionKeys{
    // Reactions and a shared toggle
    SWITCH(aggravateOn),
    SWITCH(spreadOn),
    SWITCH(lowHPOn),
    // Ganyu
    SWITCH(ganyuundividedheartOn),
    SWITCH(ganyuharmonyOn),
    SWITCH(ganyuc1On),
    // Yoimiya
    COUNT(yoimiyatricksstack, upTo(0, buildcalc::kYoimiyaTricksMostStacks)),
    SWITCH(yoimiyabonfiresOn),
    // Kamisato Ayaka
    SWITCH(ayakaamatsumiOn),
    SWITCH(ayakakantenOn),
    SWITCH(ayakainfusionOn),
    SWITCH(ayakac4On),
    SWITCH(ayakac6On),
    // Raiden Shogun
    SWITCH(raidenc2On),
    COUNT(raidenresolvestack, upTo(0, buildcalc::kRaidenResolveMostStacks)),
    // Hu Tao
    SWITCH(hutaoc2On),
    SWITCH(hutaoc6On),
    SWITCH(hutaoparamitaOn),
    // Eula
    SWITCH(eulac1On),
    SWITCH(eulac4On),
    SWITCH(eulagrimheart1On),
    SWITCH(eulagrimheart2On),
    COUNT(eulagrimheartstack, upTo(1, buildcalc::kEulaGrimheartMostStacks)),
    COUNT(eulaglacialstack, upTo(0, buildcalc::kEulaGlacialMostStacks)),
    // Arataki Itto
    SWITCH(ittoroyaldescentOn),
    SWITCH(ittobloodlineOn),
    SWITCH(ittoc6On),
    // Xiao
    SWITCH(xiaobaneOn),
    COUNT(xiaoconquerorbonus, oneOf(kConquerorBonuses)),
    COUNT(xiaodissolutionbonus, oneOf(kDissolutionBonuses)),
    // Zhongli
    COUNT(zhongliresonantwavesstack, upTo(1, buildcalc::kZhongliResonantWavesMostStacks)),
    // Yae Miko
    SWITCH(yaec2On),
    SWITCH(yaec4On),
    SWITCH(yaec6On),
    COUNT(yaesakuralv,
          upTo(buildcalc::kSesshouSakuraLowestLevel,
               buildcalc::kSesshouSakuraHighestLevel + buildcalc::kYaeC2SakuraLevelRaise)),
    // Kamisato Ayato
    SWITCH(ayatoc1On),
    SWITCH(ayatoc2On),
    SWITCH(ayatoc6On),
    SWITCH(ayatosuiyuuOn),
    COUNT(ayatonamisenstack, upTo(0, buildcalc::kAyatoC2NamisenMostStacks)),
    // Xiangling
    SWITCH(xianglingchiliOn),
    SWITCH(xianglingc1On),
    SWITCH(xianglingc2On),
    SWITCH(xianglingc6On),
    // Xingqiu
    SWITCH(xingqiubladesOn),
    SWITCH(xingqiuc2On),
    SWITCH(xingqiuc4On),
    // Yelan
    COUNT(yelanpartytypes, upTo(1, kPartyMembers)),
    SWITCH(yelanadaptOn),
    COUNT(yelanadaptseconds, upTo(0, buildcalc::kYelanAdaptLongestSeconds)),
    SWITCH(yelanc2On),
    SWITCH(yelanc4On),
    COUNT(yelanc4stack, upTo(1, buildcalc::kYelanC4MostMarks)),
    SWITCH(yelanc6On),
    // Sangonomiya Kokomi
    SWITCH(kokominereidsascensionOn),
    SWITCH(kokomic1On),
    SWITCH(kokomic2On),
    SWITCH(kokomic6On),
    // Tighnari
    SWITCH(tighnarikeensightOn),
    SWITCH(tighnaric1On),
    SWITCH(tighnaric2On),
    SWITCH(tighnaric4On1),
    SWITCH(tighnaric4On2),
    SWITCH(tighnaric6On),
    // Nilou
    SWITCH(nilouc1On),
    SWITCH(nilouc2On),
    SWITCH(nilouc4On),
    SWITCH(nilouc6On),
    SWITCH(niloucourtOn),
    SWITCH(niloudreamydanceOn),
    // Cyno
    SWITCH(cynoc2On),
    COUNT(cynoc2stack, upTo(1, buildcalc::kCynoC2MostStacks)),
    SWITCH(cynowolfsswiftnessOn),
    SWITCH(cynofeatherfallOn),
    SWITCH(cynoauthorityOn),
    // Nahida
    SWITCH(nahidaillusoryheartOn),
    COUNT(nahidapyrocount, upTo(0, kNahidaMostPyroMembers)),
    SWITCH(nahidacompassionOn),
    SWITCH(nahidaownEMOn),
    COUNT(nahidapartyhighestEM, upTo(0, kMostTypedEM)),
    COUNT(nahidaskandhacount, upTo(1, buildcalc::kNahidaC4MostSkandhaSeeds)),
    SWITCH(nahidac4On),
    SWITCH(nahidac6On),
    // Keqing
    SWITCH(keqinginfusionOn),
    SWITCH(keqingaristocraticOn),
    SWITCH(keqingc1On),
    SWITCH(keqingc4On),
    SWITCH(keqingc6On),
    COUNT(keqingc6stack, upTo(1, buildcalc::kKeqingC6MostStacks)),
    // Fischl
    SWITCH(fischlstellarpredatorOn),
    SWITCH(fischlsinfulhexOn),
    SWITCH(fischlc1On),
    SWITCH(fischlc2On),
    SWITCH(fischlc4On),
    SWITCH(fischlc6On),
    // The Wanderer
    SWITCH(wandererpyroOn),
    SWITCH(wanderercryoOn),
    SWITCH(wanderergalesOn),
    SWITCH(wandererc1On),
    SWITCH(wandererc2On),
    COUNT(wandererc2stack, upTo(0, buildcalc::kWandererC2MostPoints)),
    SWITCH(wandererc6On),
    // Alhaitham
    COUNT(alhaithammirrorcount, upTo(0, buildcalc::kAlhaithamMostMirrors)),
    SWITCH(alhaithammysteriesOn),
    SWITCH(alhaithamc2On),
    COUNT(alhaithamc2stack, upTo(1, buildcalc::kAlhaithamC2MostStacks)),
    SWITCH(alhaithamc4On),
    COUNT(alhaithamc4stack, upTo(1, buildcalc::kAlhaithamC4MostStacks)),
    SWITCH(alhaithamc6On),
    // Dehya
    SWITCH(dehyac1On),
    SWITCH(dehyac2On),
    SWITCH(dehyac6On),
    COUNT(dehyac6stack, upTo(1, buildcalc::kDehyaC6MostStacks)),
    // Stacks of set effects
    COUNT(witch4pstack, upTo(0, kWitchMostStacks)),
    COUNT(pale4pstack, upTo(0, kPaleFlameMostStacks)),
    COUNT(husk4pstack, upTo(0, kHuskMostStacks)),
    COUNT(vermillion4pstack, upTo(0, kVermillionMostStacks)),
    COUNT(glideddream4pstack, upTo(0, kGildedDreamsMostStacks)),
    COUNT(flower4pstack, upTo(0, kFlowerMostStacks)),
    // Weapon passives; the start-up values fit the default weapon "amos"
    SWITCH(amospassive1On),
    SWITCH(amospassive2On),
    COUNT(amosstack, upTo(1, buildcalc::contributions::kind::kAmosMostFlightSteps)),
    SWITCH(skywardharppassiveOn),
    SWITCH(prototypecrescentpassiveOn),
    SWITCH(rustpassiveOn),
    SWITCH(jadecutterpassiveOn),
    SWITCH(thunderingpulsepassive1On),
    SWITCH(thunderingpulsepassive2On),
    COUNT(thunderingpulsestack, upTo(1, buildcalc::kThunderingPulseMostStacks)),
    SWITCH(foliarpassiveOn),
    COUNT(atfdstack, upTo(1, buildcalc::kAtfdMostSameElementMembers)),
    SWITCH(magicguidepassiveOn),
    SWITCH(mistsplitterreforgedpassive1On),
    SWITCH(mistsplitterreforgedpassive2On),
    COUNT(mistsplitterreforgedstack, upTo(1, buildcalc::kMistsplitterMostStacks)),
    COUNT(tulaytullahstack, upTo(1, kTulaytullahMostStacks)),
    COUNT(haranstack, upTo(0, buildcalc::kHaranMostStacks)),
    SWITCH(skywardbladepassive1On),
    SWITCH(skywardbladepassive2On),
    SWITCH(amenomakageuchipassiveOn),
    SWITCH(blackclifflongswordpassiveOn),
    COUNT(blackclifflongswordstack, upTo(1, buildcalc::kBlackcliffMostStacks)),
    SWITCH(theblackswordpassiveOn),
    COUNT(widsithchoice, upTo(0, kWidsithThemes)),
    SWITCH(engulfinglightningpassive1On),
    SWITCH(engulfinglightningpassive2On),
    SWITCH(hunterpassiveOn),
    SWITCH(khajpassiveOn),
    COUNT(khajstack, upTo(0, buildcalc::kKhajMostStacks)),
    COUNT(scarletsandstack, upTo(0, buildcalc::kScarletSandMostStacks)),
    COUNT(ironstingstack, upTo(0, buildcalc::kIronStingMostStacks)),
    SWITCH(wolfpassiveOn),
    COUNT(serpentstack, upTo(0, buildcalc::kSerpentMostStacks)),
    COUNT(kagurastack, upTo(1, buildcalc::kKaguraMostStacks)),
    SWITCH(skywardspinepassive1On),
    SWITCH(skywardspinepassive2On),
    SWITCH(primordialjadewingedspearpassiveOn),
    COUNT(primordialjadewingedspearstack, upTo(1, buildcalc::kPrimordialJadeSpearMostStacks)),
    SWITCH(primordialjadewingedspearfullOn),
    SWITCH(unforgedshieldOn),
    COUNT(unforgedstack, upTo(0, buildcalc::kGoldenMajestyMostStacks)),
    SWITCH(vortexshieldOn),
    COUNT(vortexstack, upTo(0, buildcalc::kGoldenMajestyMostStacks)),
    COUNT(polarstarstack, upTo(0, buildcalc::kPolarStarMostStacks)),
    COUNT(lostprayerstack, upTo(0, buildcalc::kLostPrayerMostStacks)),
    COUNT(whiteblindstack, upTo(0, buildcalc::kWhiteblindMostStacks)),
    SWITCH(hamayumienergyOn),
    SWITCH(deathmatchpassive1On),
    SWITCH(deathmatchpassive2On),
    SWITCH(dragonsbanepassiveOn),
    SWITCH(brokenpinespassiveOn),
    SWITCH(reedseapassive1On),
    SWITCH(reedseapassive2On),
    SWITCH(reedseapassive3On),
    // Set effects: the set selection sets them, the player may switch them
    SWITCH(blizzard2pOn),
    SWITCH(blizzard4pOn),
    SWITCH(blizzard4pfrozenOn),
    SWITCH(troupe2pOn),
    SWITCH(troupe4pOn),
    SWITCH(royal2pOn),
    SWITCH(royal4pOn),
    SWITCH(gladiator2pOn),
    SWITCH(gladiator4pOn),
    SWITCH(maiden2pOn),
    SWITCH(maiden4pOn),
    SWITCH(thunderbird2pOn),
    SWITCH(thunderbird4pOn),
    SWITCH(thundersoother2pOn),
    SWITCH(thundersoother4pOn),
    SWITCH(reminiscenceofshime2pOn),
    SWITCH(reminiscenceofshime4pOn),
    SWITCH(witch2pOn),
    SWITCH(witch4pOn),
    SWITCH(tsuba2pOn),
    SWITCH(tsuba4pOn),
    SWITCH(pale2pOn),
    SWITCH(pale4pOn),
    SWITCH(husk2pOn),
    SWITCH(husk4pOn),
    SWITCH(blood2pOn),
    SWITCH(viridescent2pOn),
    SWITCH(viridescent4pOn),
    SWITCH(archaic2pOn),
    SWITCH(tenacity2pOn),
    SWITCH(tenacity4pOn),
    SWITCH(bolide2pOn),
    SWITCH(bolide4pOn),
    SWITCH(echo2pOn),
    SWITCH(echo4pOn),
    SWITCH(vermillion2pOn),
    SWITCH(vermillion4pOn),
    SWITCH(heartofdepth2pOn),
    SWITCH(heartofdepth4pOn),
    SWITCH(oceanhued2pOn),
    SWITCH(oceanhued4pOn),
    SWITCH(glideddream2pOn),
    SWITCH(glideddream4pOn),
    SWITCH(deepwood2pOn),
    SWITCH(desert2pOn),
    SWITCH(desert4pOn),
    SWITCH(flower2pOn),
    SWITCH(flower4pOn),
};

#undef SWITCH
#undef COUNT

}  // namespace

// The span refers to a constant that lives as long as the program, so callers may keep it and have
// nothing to free. Its entries are read-only; what changes is the BuildState a caller applies
// `member` to, usually after visiting the variant to learn whether it points to a bool or an int.
std::span<const OptionKey> optionKeys() {
  return kOptionKeys;
}

}  // namespace record
