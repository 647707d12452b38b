/*
 * Keeps the 2-piece set options in one constexpr table and answers from it. setOptions hands out
 * the whole table as a span, while the lookups scan it by key; artifactSetImage goes through
 * findSetOption, so both agree on which keys exist. The rows and the literals their views point to
 * have static storage, so a span, pointer or view taken from here stays valid for the whole run
 * and is not the caller's to free.
 */
#include "ui/gear/set_options.h"

#include <algorithm>
#include <array>

namespace lumvarro::stats {
namespace {

// clang-format off
constexpr std::array<SetOption, 25> kSetOptions{{
    {"blizzard",            "Blizzard Strayer",            "images/sets/blizzard.svg"},
    {"troupe",              "Troupe's Dawnlight",          "images/sets/troupe.svg"},
    {"royal",               "Noblesse Oblige",             "images/sets/royal.svg"},
    {"gladiator",           "Gladiator's Finale",          "images/sets/gladiator.svg"},
    {"maiden",              "Maiden Beloved",              "images/sets/maiden.svg"},
    {"thunderbird",         "Thundering Fury",             "images/sets/thunderbird.svg"},
    {"thundersoother",      "Thundersoother",              "images/sets/thundersoother.svg"},
    {"reminiscenceofshime", "Reminiscence of Shime",       "images/sets/reminiscenceofshime.svg"},
    {"tsuba",               "Emblem of Severed Fate",      "images/sets/tsuba.svg"},
    {"witch",               "Crimson Witch of Flames",     "images/sets/witch.svg"},
    {"echo",                "Echoes of an Offering",       "images/sets/echo.svg"},
    {"vermillion",          "Vermillion Hereafter",        "images/sets/vermillion.svg"},
    {"pale",                "Pale Flame",                  "images/sets/pale.svg"},
    {"husk",                "Husk of Opulent Dreams",      "images/sets/husk.svg"},
    {"blood",               "Bloodstained Chivalry",       "images/sets/blood.svg"},
    {"viridescent",         "Viridescent Venerer",         "images/sets/viridescent.svg"},
    {"archaic",             "Archaic Petra",               "images/sets/archaic.svg"},
    {"tenacity",            "Tenacity of the Millelith",   "images/sets/tenacity.svg"},
    {"bolide",              "Retracing Bolide",            "images/sets/bolide.svg"},
    {"heartofdepth",        "Heart of Depth",              "images/sets/heartofdepth.svg"},
    {"oceanhued",           "Ocean-Hued Clam",             "images/sets/oceanhued.svg"},
    {"glideddream",         "Gilded Dreams",               "images/sets/glideddream.svg"},
    {"deepwood",            "Deepwood Memories",           "images/sets/deepwood.svg"},
    {"desert",              "Desert Pavilion Chronicle",   "images/sets/desert.svg"},
    {"flower",              "Flower of Paradise Lost",     "images/sets/flower.svg"},
}};
// clang-format on

}  // namespace

std::span<const SetOption> setOptions() {
  return kSetOptions;
}

// The match is exact and case-sensitive: "tsuba" finds the row of "Emblem of Severed Fate", while
// "Tsuba" or the display name finds nothing.
const SetOption* findSetOption(std::string_view setKey) {
  const auto found = std::ranges::find(kSetOptions, setKey, &SetOption::key);
  // The end iterator refers to no row, so it has to become nullptr before the dereference; for a
  // hit, &* turns the iterator into a plain pointer into the table.
  return found == kSetOptions.end() ? nullptr : &*found;
}

std::string_view artifactSetImage(std::string_view setKey) {
  const SetOption* option = findSetOption(setKey);
  // An unknown key leaves option null, so it is tested before its image is read.
  return option ? option->image : std::string_view{};
}

}  // namespace lumvarro::stats
