/*
 * Holds the weapon data as constant arrays and answers lookups over them. weaponRows,
 * weaponToggles and weaponStackSettings hand out views of the arrays themselves, findWeaponRow
 * picks one row by its key, and weaponList gives a shorter copy of the rows, made at its first
 * call. The arrays are joined by the weapon key alone, written as text, so a renamed key must
 * change in each array that has it. Nothing here writes to BuildOptions: the toggle and stack rows
 * say which member takes which value, and applying them is left to the caller.
 */
#include "engine/tables/weapon_table.h"

#include <algorithm>
#include <array>

namespace {

using namespace weaponcurves;
using enum WeaponType;
using enum SecondaryStat;

// clang-format off
const std::array<WeaponRow, 66> kWeaponRows = {{
    {"amos",                      bow,      "Amos' Bow",                         &atk46to608,  atkPercent,       &s49_6},
    {"skywardharp",               bow,      "Skyward Harp",                      &atk48to674,  critRate,         &s22_1},
    {"prototypecrescent",         bow,      "Prototype Crescent",                &atk42to510a, atkPercent,       &s41_3a},
    {"ironsting",                 sword,    "Iron Sting",                        &atk42to510a, elementalMastery, &em165},
    {"thestringless",             bow,      "The Stringless",                    &atk42to510a, elementalMastery, &em165},
    {"wanderingevenstar",         catalyst, "Wandering Evenstar",                &atk42to510a, elementalMastery, &em165},
    {"theviridescenthunt",        bow,      "The Viridescent Hunt",              &atk42to510a, critRate,         &s27_6},
    {"thunderingpulse",           bow,      "Thundering Pulse",                  &atk46to608,  critDmg,          &s66_2},
    {"freedomsworn",              sword,    "Freedom-Sworn",                     &atk46to608,  elementalMastery, &em198},
    {"atfd",                      catalyst, "atfd",                              &atk44to542,  elementalMastery, &em265},
    {"kagura",                    catalyst, "Kagura's Verity",                   &atk46to608,  critDmg,          &s66_2},
    {"rust",                      bow,      "Rust",                              &atk42to510b, atkPercent,       &s41_3b},
    {"lionroar",                  sword,    "Lion's Roar",                       &atk42to510b, atkPercent,       &s41_3b},
    {"mistsplitterreforged",      sword,    "Mistsplitter Reforged",             &atk48to674,  critDmg,          &s44_1},
    {"tulaytullah",               catalyst, "Tulaytullah’s Remembrance",         &atk48to674,  critDmg,          &s44_1},
    {"jadecutter",                sword,    "Primordial Jade Cutter",            &atk44to542,  critRate,         &s44_1},
    {"foliar",                    sword,    "Light of Foliar Incision",          &atk44to542,  critDmg,          &s88_2},
    {"hunter",                    bow,      "Hunter’s Path",                     &atk44to542,  critRate,         &s44_1},
    {"khaj",                      sword,    "Key of Khaj-Nisut",                 &atk44to542,  hpPercent,        &s66_2},
    {"scarletsand",               polearm,  "Staff of the Scarlet Sands",        &atk44to542,  critRate,         &s44_1},
    {"skywardblade",              sword,    "Skyward Blade",                     &atk46to608,  energyRecharge,   &s55_1},
    {"amenomakageuchi",           sword,    "Amenoma Kageuchi",                  &atk41to454,  atkPercent,       &s55_1},
    {"blackclifflongsword",       sword,    "Blackcliff Longsword",              &atk44to565,  critDmg,          &s36_8a},
    {"theblacksword",             sword,    "The Black Sword",                   &atk42to510b, critRate,         &s27_6},
    {"amber",                     catalyst, "Prototype Amber",                   &atk42to510b, hpPercent,        &s41_3b},
    {"moonglow",                  catalyst, "Everlasting Moonglow",              &atk46to608,  hpPercent,        &s49_6},
    {"ttds",                      catalyst, "Thrilling Tales of Dragon Slayers", &atk39to401,  hpPercent,        &s35_2},
    {"engulfinglightning",        polearm,  "Engulfing Lightning",               &atk46to608,  energyRecharge,   &s55_1},
    {"elegyfortheend",            bow,      "Elegy for the End",                 &atk46to608,  energyRecharge,   &s55_1},
    {"catch",                     polearm,  "The Catch",                         &atk42to510b, energyRecharge,   &s45_9},
    {"skywardspine",              polearm,  "Skyward Spine",                     &atk48to674,  energyRecharge,   &s36_8a},
    {"favoniuslance",             polearm,  "Favonius Lance",                    &atk44to565,  energyRecharge,   &s30_6},
    {"sacrificialbow",            bow,      "Sacrificial Bow",                   &atk44to565,  energyRecharge,   &s30_6},
    {"homa",                      polearm,  "Staff of Homa",                     &atk46to608,  critDmg,          &s66_2},
    {"primordialjadewingedspear", polearm,  "Primordial Jade Winged-Spear",      &atk48to674,  critRate,         &s22_1},
    {"deathmatch",                polearm,  "Deathmatch",                        &atk41to454,  critRate,         &s36_8b},
    {"dragonsbane",               polearm,  "Dragon's Bane",                     &atk41to454,  elementalMastery, &em221},
    {"magicguide",                catalyst, "Magic Guide",                       &atk38to354a, elementalMastery, &em187},
    {"dragonspine",               polearm,  "Dragon Spine",                      &atk41to454,  physicalDmg,      &s69_0},
    {"crescentpike",              polearm,  "Crescent Pike",                     &atk44to565,  physicalDmg,      &s34_5},
    {"brokenpines",               claymore, "Song of Broken Pines",              &atk49to741,  physicalDmg,      &s20_7},
    {"redhorn",                   claymore, "Redhorn Stonethresher",             &atk44to542,  critDmg,          &s88_2},
    {"aqua",                      bow,      "Aqua Simulacra",                    &atk44to542,  critDmg,          &s88_2},
    {"wolf",                      claymore, "Wolf's Gravestone",                 &atk46to608,  atkPercent,       &s49_6},
    {"sealord",                   claymore, "Luxurious Sea-Lord",                &atk41to454,  atkPercent,       &s55_1},
    {"sacrificialfragments",      catalyst, "Sacrificial Fragments",             &atk41to454,  elementalMastery, &em221},
    {"hamayumi",                  bow,      "Hamayumi",                          &atk41to454,  atkPercent,       &s55_1},
    {"serpent",                   claymore, "Serpent Spine",                     &atk42to510b, critRate,         &s27_6},
    {"whiteblind",                claymore, "Whiteblind",                        &atk42to510b, defPercent,       &s51_7},
    {"widsith",                   catalyst, "The Widsith",                       &atk42to510b, critDmg,          &s55_1},
    {"polarstar",                 bow,      "Polar Star",                        &atk46to608,  critRate,         &s33_1},
    {"reedsea",                   claymore, "Beacon of the Reed Sea",            &atk46to608,  critRate,         &s33_1},
    {"slingshot",                 bow,      "Slingshot",                         &atk38to354b, critRate,         &s31_2},
    {"haran",                     sword,    "Haran Geppaku Futsu",               &atk46to608,  critRate,         &s33_1},
    {"lostprayer",                catalyst, "Lost Prayer to the Sacred Winds",   &atk46to608,  critRate,         &s33_1},
    {"blacktassel",               polearm,  "Black Tassel",                      &atk38to354a, hpPercent,        &s46_9},
    {"harbinger",                 sword,    "Harbinger of Dawn",                 &atk39to401,  critDmg,          &s46_9b},
    {"whitetassel",               polearm,  "White Tassel",                      &atk39to401,  critRate,         &s23_4},
    {"snowtomb",                  claymore, "Snow-Tombed Starsilver",            &atk44to565,  physicalDmg,      &s34_5},
    {"vortex",                    polearm,  "Vortex Vanquisher",                 &atk46to608,  atkPercent,       &s49_6},
    {"unforged",                  claymore, "The Unforged",                      &atk46to608,  atkPercent,       &s49_6},
    {"memoryofdust",              catalyst, "Memory of Dust",                    &atk46to608,  atkPercent,       &s49_6},
    {"skywardpride",              claymore, "Skyward Pride",                     &atk48to674,  energyRecharge,   &s36_8a},
    {"skywardatlas",              catalyst, "Skyward Atlas",                     &atk48to674,  atkPercent,       &s33_1},
    {"sacrificial",               sword,    "Sacrificial Sword",                 &atk41to454,  energyRecharge,   &s61_3},
    {"favoniuswarbow",            bow,      "Favonius Warbow",                   &atk41to454,  energyRecharge,   &s61_3},
}};

// A pointer to member lets one loop set every flag through options.*flag without naming it. A
// weapon has one row per flag, so reedsea has three. No flag stands in two rows, so the rows can
// be applied in any order; repeating a flag under another weapon would make the last row win. The
// size is written out: a row too many does not compile, but a row too few leaves an entry with an
// empty key and a null member pointer.
const std::array<WeaponToggle, 33> kWeaponToggles = {{
    {"amos",                      &BuildOptions::amospassive1On,                     true},
    {"amos",                      &BuildOptions::amospassive2On,                     true},
    {"skywardharp",               &BuildOptions::skywardharppassiveOn,               true},
    {"prototypecrescent",         &BuildOptions::prototypecrescentpassiveOn,         true},
    {"thunderingpulse",           &BuildOptions::thunderingpulsepassive1On,          true},
    {"thunderingpulse",           &BuildOptions::thunderingpulsepassive2On,          true},
    {"rust",                      &BuildOptions::rustpassiveOn,                      true},
    {"mistsplitterreforged",      &BuildOptions::mistsplitterreforgedpassive1On,     true},
    {"mistsplitterreforged",      &BuildOptions::mistsplitterreforgedpassive2On,     true},
    {"jadecutter",                &BuildOptions::jadecutterpassiveOn,                true},
    {"foliar",                    &BuildOptions::foliarpassiveOn,                    true},
    {"hunter",                    &BuildOptions::hunterpassiveOn,                    true},
    {"khaj",                      &BuildOptions::khajpassiveOn,                      true},
    {"skywardblade",              &BuildOptions::skywardbladepassive1On,             true},
    {"skywardblade",              &BuildOptions::skywardbladepassive2On,             true},
    {"amenomakageuchi",           &BuildOptions::amenomakageuchipassiveOn,           true},
    {"blackclifflongsword",       &BuildOptions::blackclifflongswordpassiveOn,       true},
    {"theblacksword",             &BuildOptions::theblackswordpassiveOn,             true},
    {"engulfinglightning",        &BuildOptions::engulfinglightningpassive1On,       true},
    {"engulfinglightning",        &BuildOptions::engulfinglightningpassive2On,       true},
    {"skywardspine",              &BuildOptions::skywardspinepassive1On,             true},
    {"skywardspine",              &BuildOptions::skywardspinepassive2On,             true},
    {"primordialjadewingedspear", &BuildOptions::primordialjadewingedspearpassiveOn, true},
    {"primordialjadewingedspear", &BuildOptions::primordialjadewingedspearfullOn,    false},
    {"deathmatch",                &BuildOptions::deathmatchpassive1On,               true},
    {"deathmatch",                &BuildOptions::deathmatchpassive2On,               false},
    {"dragonsbane",               &BuildOptions::dragonsbanepassiveOn,               true},
    {"magicguide",                &BuildOptions::magicguidepassiveOn,                true},
    {"brokenpines",               &BuildOptions::brokenpinespassiveOn,               true},
    {"wolf",                      &BuildOptions::wolfpassiveOn,                      std::nullopt},
    {"reedsea",                   &BuildOptions::reedseapassive1On,                  true},
    {"reedsea",                   &BuildOptions::reedseapassive2On,                  true},
    {"reedsea",                   &BuildOptions::reedseapassive3On,                  true},
}};

// The 3 equals kKhajMostStacks in weapon_figures.h, but no code links the two, so a change to one
// needs the other. Stack counts cannot share the toggle table, since their member pointer is to an
// int.
const std::array<WeaponStackSetting, 1> kWeaponStackSettings = {{
    {"khaj", &BuildOptions::khajstack, 3},
}};
// clang-format on

}  // namespace

// A row points at its curves and does not own them: homa and kagura both use atk46to608 and s66_2,
// so an edit to either curve moves both weapons. The type of the series pointer decides what the
// variant holds, and nothing checks that against the secondary stat, so a new elementalMastery row
// must be given an em series by hand. The label is a translation key, so even the curly apostrophe
// in Hunter’s Path is part of it.
std::span<const WeaponRow> weaponRows() {
  return kWeaponRows;
}

// The match is on the whole text, case included, so "homa" is found and "Homa" is not. The result
// points into the static table, so it stays valid for the whole run, and it is null when no row
// matches.
const WeaponRow* findWeaponRow(std::string_view key) {
  // The projection &WeaponRow::key makes the search compare the key of each row and nothing else.
  // It stops at the first match, so keys must stay unique: a second row with a used key would
  // never be returned.
  const auto found = std::ranges::find(kWeaponRows, key, &WeaponRow::key);
  // end() must not be dereferenced, so it is tested first. The &* turns the array's iterator,
  // which need not be a plain pointer, into one.
  return found == kWeaponRows.end() ? nullptr : &*found;
}

// The third column decides how a weapon starts. Selecting deathmatch gives deathmatchpassive1On
// true and deathmatchpassive2On false, so its second passive starts off even on its own weapon.
// For wolf the value is nullopt: wolfpassiveOn keeps what it had, which after a switch from
// another weapon is false unless something set it in between.
std::span<const WeaponToggle> weaponToggles() {
  return kWeaponToggles;
}
std::span<const WeaponStackSetting> weaponStackSettings() {
  return kWeaponStackSettings;
}

// The views returned point at string literals, so they outlive any caller. weaponTypeFromText
// compares against these same words, so changing one here also changes what it accepts.
std::string_view toText(WeaponType type) {
  // Without a default case, a compiler that warns about unhandled enumerators can point here when
  // WeaponType grows.
  switch (type) {
    case bow:
      return "bow";
    case sword:
      return "sword";
    case claymore:
      return "claymore";
    case polearm:
      return "polearm";
    case catalyst:
      return "catalyst";
  }
  // Reached just by a value outside the five enumerators, such as one cast from an integer.
  // Running off the end of the function instead would be undefined behaviour.
  return "";
}

// Inverts toText by trying it on each type, so the words are spelled in one place. "claymore"
// fails against bow and sword and matches at the third try; "Claymore" matches none and gives
// nullopt.
std::optional<WeaponType> weaponTypeFromText(std::string_view text) {
  // This list is separate from the switch in toText, and no compiler warning guards it: a new type
  // left out here would convert to text but not back.
  for (const WeaponType type : {bow, sword, claymore, polearm, catalyst}) {
    if (toText(type) == text) return type;
  }
  return std::nullopt;
}

std::span<const WeaponListEntry> weaponList() {
  // The static local is built once, at the first call, and concurrent first calls wait for it to
  // finish. The span returned below depends on this storage; over an ordinary local it would
  // dangle.
  static const auto list = [] {
    // The size comes from kWeaponRows because transform does not check its destination for room.
    std::array<WeaponListEntry, kWeaponRows.size()> entries{};
    std::ranges::transform(kWeaponRows, entries.begin(), [](const WeaponRow& row) {
      // The row has its type before its label and the entry has them the other way round, so the
      // fields are picked by name.
      return WeaponListEntry{row.key, row.label, row.type};
    });
    return entries;
  }();
  return list;
}
