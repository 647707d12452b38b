#pragma once
// The ten sub stats of an artifact slot (1 flower .. 5 circlet): their names, ranges and build
// variables, and the sub-stat dialog's operations on them.

#include <array>
#include <string>
#include <string_view>

#include "engine/state/build_state.h"

namespace lumvarro::stats {

enum class SubStat { atkPercent, hpPercent, defPercent, critRate, critDmg, em, er, hp, atk, def };

struct SubStatDef {
  std::string_view name;    // translation key
  std::string_view suffix;  // "%:" or ":"
  double max = 0;
  bool real = false;        // a percent in tenths, else a whole number
  std::string_view keyEnd;  // the record key is "stat", the slot's digit and this
  double largeStep = 1;     // an arrow's step while Shift is held
};

const SubStatDef& defOf(SubStat stat);

// The dialog's rows, top to bottom.
inline constexpr std::array kDialogOrder{
    SubStat::atkPercent, SubStat::hpPercent, SubStat::defPercent, SubStat::critRate,
    SubStat::critDmg,    SubStat::em,        SubStat::er,         SubStat::hp,
    SubStat::atk,        SubStat::def};
// The lines of an artifact card's summary, top to bottom.
inline constexpr std::array kSummaryOrder{
    SubStat::atkPercent, SubStat::hpPercent, SubStat::defPercent, SubStat::critRate,
    SubStat::critDmg,    SubStat::em,        SubStat::er,         SubStat::atk,
    SubStat::hp,         SubStat::def};

inline constexpr int kSlotCount = 5;
inline constexpr int kMaxSubStatsOn = 4;

// The record key of a slot's sub stat value: "stat3CRpercent" for the sands' CRIT Rate.
std::string recordKey(int slot, SubStat stat);

// Slot numbers outside 1..5 read as off and 0, and store nothing.
bool isOn(const BuildState& s, int slot, SubStat stat);
double valueOf(const BuildState& s, int slot, SubStat stat);
// The value as the screen writes it: a real in shortest form with at least one decimal ("5.8",
// "10.0"), a whole number in digits.
std::string valueText(const BuildState& s, int slot, SubStat stat);
// How many of the slot's ten switches are on.
int countOn(const BuildState& s, int slot);

// Nearest tenth, an exact half up (on the double's exact value): 7.46 -> 7.5, 0.25 -> 0.3.
double roundToTenth(double value);

// Switch: switching off always succeeds; switching on is refused (false, nothing stored) while
// four or more of the slot's switches are on. The value is never touched.
bool switchSubStat(BuildState& s, int slot, SubStat stat, bool on);
// Slider at x (kept in 0..max): a real row stores x to the nearest tenth, a whole row its whole
// part.
void slideSubStat(BuildState& s, int slot, SubStat stat, double x);
// How far an arrow moves: one step (0.1 or 1), or the row's large step.
enum class StepSize { single, large };
// How far an arrow moves the row: 0.1 or 1, or its large step.
double stepOf(SubStat stat, StepSize size = StepSize::single);
// Arrows: one step while below the maximum / above 0, the result kept in 0..max on the side it
// moves to; otherwise nothing changes.
void stepUp(BuildState& s, int slot, SubStat stat, StepSize size = StepSize::single);
void stepDown(BuildState& s, int slot, SubStat stat, StepSize size = StepSize::single);
// Stores a sub stat exactly as given, whatever else is on (an imported artifact): the switch and
// the value; a whole-number row takes `value` as an integer, the caller has checked it is one.
void setSubStat(BuildState& s, int slot, SubStat stat, bool on, double value);

}  // namespace lumvarro::stats
