/*
 * Holds the weapon picker's table and derives from it the options for a weapon type, the option of
 * a key and the picture of a key. Pictures belong to types, not to weapons: a key leads to its
 * type, and the type to one of five silhouettes. A second list names bows that have a picture but
 * cannot be picked, so weaponImage knows more keys than findWeaponOption does. The tables are
 * constexpr, so pointers, spans and views into them stay valid for the whole run.
 */
#include "ui/gear/weapon_options.h"

#include <algorithm>
#include <array>

namespace lumvarro::stats {
namespace {

// clang-format off
constexpr std::array<WeaponOption, 71> kWeaponOptions{{
    {"amos",                      "Amos' Bow",                         "bow"},
    {"skywardharp",               "Skyward Harp",                      "bow"},
    {"thunderingpulse",           "Thundering Pulse",                  "bow"},
    {"hunter",                    "Hunter’s Path",                     "bow"},
    {"prototypecrescent",         "Prototype Crescent",                "bow"},
    {"rust",                      "Rust",                              "bow"},
    {"polarstar",                 "Polar Star",                        "bow"},
    {"aqua",                      "Aqua Simulacra",                    "bow"},
    {"hamayumi",                  "Hamayumi",                          "bow"},
    {"thestringless",             "The Stringless",                    "bow"},
    {"theviridescenthunt",        "The Viridescent Hunt",              "bow"},
    {"elegyfortheend",            "Elegy for the End",                 "bow"},
    {"favoniuswarbow",            "Favonius Warbow",                   "bow"},
    {"sacrificialbow",            "Sacrificial Bow",                   "bow"},
    {"slingshot",                 "Slingshot",                         "bow"},
    {"bow",                       kCustomWeaponName,                   "bow"},

    {"mistsplitterreforged",      "Mistsplitter Reforged",             "sword"},
    {"jadecutter",                "Primordial Jade Cutter",            "sword"},
    {"haran",                     "Haran Geppaku Futsu",               "sword"},
    {"skywardblade",              "Skyward Blade",                     "sword"},
    {"khaj",                      "Key of Khaj-Nisut",                 "sword"},
    {"freedomsworn",              "Freedom-Sworn",                     "sword"},
    {"foliar",                    "Light of Foliar Incision",          "sword"},
    {"amenomakageuchi",           "Amenoma Kageuchi",                  "sword"},
    {"blackclifflongsword",       "Blackcliff Longsword",              "sword"},
    {"theblacksword",             "The Black Sword",                   "sword"},
    {"sacrificial",               "Sacrificial Sword",                 "sword"},
    {"ironsting",                 "Iron Sting",                        "sword"},
    {"lionroar",                  "Lion's Roar",                       "sword"},
    {"harbinger",                 "Harbinger of Dawn",                 "sword"},
    {"sword",                     kCustomWeaponName,                   "sword"},

    {"brokenpines",               "Song of Broken Pines",              "claymore"},
    {"redhorn",                   "Redhorn Stonethresher",             "claymore"},
    {"wolf",                      "Wolf's Gravestone",                 "claymore"},
    {"reedsea",                   "Beacon of the Reed Sea",            "claymore"},
    {"sealord",                   "Luxurious Sea-Lord",                "claymore"},
    {"serpent",                   "Serpent Spine",                     "claymore"},
    {"snowtomb",                  "Snow-Tombed Starsilver",            "claymore"},
    {"unforged",                  "The Unforged",                      "claymore"},
    {"skywardpride",              "Skyward Pride",                     "claymore"},
    {"whiteblind",                "Whiteblind",                        "claymore"},
    {"claymore",                  kCustomWeaponName,                   "claymore"},

    {"engulfinglightning",        "Engulfing Lightning",               "polearm"},
    {"skywardspine",              "Skyward Spine",                     "polearm"},
    {"catch",                     "The Catch",                         "polearm"},
    {"homa",                      "Staff of Homa",                     "polearm"},
    {"primordialjadewingedspear", "Primordial Jade Winged-Spear",      "polearm"},
    {"scarletsand",               "Staff of the Scarlet Sands",        "polearm"},
    {"deathmatch",                "Deathmatch",                        "polearm"},
    {"dragonsbane",               "Dragon's Bane",                     "polearm"},
    {"vortex",                    "Vortex Vanquisher",                 "polearm"},
    {"favoniuslance",             "Favonius Lance",                    "polearm"},
    {"blacktassel",               "Black Tassel",                      "polearm"},
    {"dragonspine",               "Dragon Spine",                      "polearm"},
    {"crescentpike",              "Crescent Pike",                     "polearm"},
    {"whitetassel",               "White Tassel",                      "polearm"},
    {"polearm",                   kCustomWeaponName,                   "polearm"},

    {"kagura",                    "Kagura's Verity",                   "catalyst"},
    {"atfd",                      "atfd",                              "catalyst"},
    {"memoryofdust",              "Memory of Dust",                    "catalyst"},
    {"tulaytullah",               "Tulaytullah’s Remembrance",         "catalyst"},
    {"skywardatlas",              "Skyward Atlas",                     "catalyst"},
    {"lostprayer",                "Lost Prayer to the Sacred Winds",   "catalyst"},
    {"widsith",                   "The Widsith",                       "catalyst"},
    {"sacrificialfragments",      "Sacrificial Fragments",             "catalyst"},
    {"wanderingevenstar",         "Wandering Evenstar",                "catalyst"},
    {"moonglow",                  "Everlasting Moonglow",              "catalyst"},
    {"amber",                     "Prototype Amber",                   "catalyst"},
    {"ttds",                      "Thrilling Tales of Dragon Slayers", "catalyst"},
    {"magicguide",                "Magic Guide",                       "catalyst"},
    {"catalyst",                  kCustomWeaponName,                   "catalyst"},
}};

// Bows that have a picture but no option.
constexpr std::array<std::string_view, 8> kOtherBows{
    "alleyhunter", "blackcliffwarbow", "compoundbow", "windblumeode",
    "sharpshooteroath", "recurvebow", "messenger", "ebonybow"};

// The type texts here must match those in kWeaponOptions letter for letter, as they are the only
// link between an option and its picture. A new weapon type needs a row here too, or its weapons
// would get an empty image.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTypeImages{{
    {"bow",      "images/weapons/bow.svg"},
    {"sword",    "images/weapons/sword.svg"},
    {"claymore", "images/weapons/claymore.svg"},
    {"polearm",  "images/weapons/polearm.svg"},
    {"catalyst", "images/weapons/catalyst.svg"},
}};
// clang-format on

std::string_view typeImage(std::string_view type) {
  // The projection compares only the first half of each pair, the type; its pair type is spelled
  // out because a pointer to member needs the full class name.
  const auto found =
      std::ranges::find(kTypeImages, type, &std::pair<std::string_view, std::string_view>::first);
  // A type without a row gives an empty view rather than an error, and weaponImage passes that on
  // to its caller.
  return found == kTypeImages.end() ? std::string_view{} : found->second;
}

}  // namespace

// The span covers the table itself, so nothing is copied and the groups come in table order.
std::span<const WeaponOption> weaponOptions() {
  return kWeaponOptions;
}

// Filters the table in one pass, so the picker's order is the table's and each group still ends
// with its custom weapon. For example "claymore" gives 11 options, "diy" all 71, and an unknown
// type an empty list.
std::vector<WeaponOption> weaponPickerOptions(std::string_view wtype) {
  std::vector<WeaponOption> options;
  for (const WeaponOption& option : kWeaponOptions) {
    // "diy" is tested against the argument, not against a row's type: no row has that type, so
    // without this test it would match nothing. The copied option still holds views of the table's
    // literals, so the returned list does not depend on the table's rows.
    if (wtype == "diy" || option.type == wtype) options.push_back(option);
  }
  return options;
}

// Searches by key because names are not unique: the five custom weapons share kCustomWeaponName.
// Their keys equal their type texts, so "sword" finds the custom sword, not the first sword of the
// group.
const WeaponOption* findWeaponOption(std::string_view weaponKey) {
  const auto found = std::ranges::find(kWeaponOptions, weaponKey, &WeaponOption::key);
  // A miss becomes nullptr, which callers must test; a hit points into the static table and is not
  // the caller's to free.
  return found == kWeaponOptions.end() ? nullptr : &*found;
}

// Tries the options first and the extra bows second. "homa" is an option of type "polearm" and
// gives "images/weapons/polearm.svg"; "messenger" is no option but is listed in kOtherBows, so it
// gives "images/weapons/bow.svg".
std::string_view weaponImage(std::string_view weaponKey) {
  if (const WeaponOption* option = findWeaponOption(weaponKey)) return typeImage(option->type);
  // These keys carry no type of their own, so the bow's is written out; a key of another weapon
  // type added to that list would be shown as a bow.
  if (std::ranges::find(kOtherBows, weaponKey) != kOtherBows.end()) return typeImage("bow");
  // Reached only when neither list has the key, an empty key included.
  return {};
}

// Takes the pictures from kTypeImages rather than from the options, where each type occurs many
// times, so no duplicates have to be removed.
std::vector<std::string_view> weaponTypeImages() {
  std::vector<std::string_view> images;
  for (const auto& [type, image] : kTypeImages) images.push_back(image);
  return images;
}

}  // namespace lumvarro::stats
