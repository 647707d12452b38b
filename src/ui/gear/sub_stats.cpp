/*
 * Reads and changes the sub stats of an artifact slot through two tables: one describes each stat,
 * the other holds pointers to the BuildState members of each slot and stat. Both are indexed by
 * the number behind SubStat, so the enum, the rows of kDefs and the columns of kVars must keep the
 * same order. The readers and writers first ask varsOf for the member pointers and treat nullptr
 * as a slot that does not exist. Slider and arrow changes then pass through store, which picks the
 * real or the whole member; setSubStat writes directly. No state is kept here: everything lives in
 * the BuildState passed in.
 */
#include "ui/gear/sub_stats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/variables/artifact_sub_stats.h"
#include "ui/handlers/handler_shapes.h"
#include "ui/results/number_text.h"

namespace lumvarro::stats {
namespace {

using Bool = bool BuildState::*;
using Real = double BuildState::*;
using Whole = int BuildState::*;

// One sub stat of one slot: its switch and its value (a real or a whole number).
struct Vars {
  Bool on;
  // Exactly one of real and whole is set and the other is nullptr. The code tests only real and
  // then uses whole unchecked, so a row with neither would dereference a null member pointer.
  Real real;
  Whole whole;
};

constexpr Vars percent(Bool on, Real value) {
  return {on, value, nullptr};
}
constexpr Vars whole(Bool on, Whole value) {
  return {on, nullptr, value};
}

// The maxima are the engine's; the rest (label, suffix, key, step) is the dialog's own.
constexpr const variables::ArtifactSubStatFigures& kSubStatMax = variables::kArtifactSubStatMax;
// clang-format off
constexpr std::array<SubStatDef, 10> kDefs{{
    {"ATK",               "%:", kSubStatMax.atkPercent, true,  "atkpercent", 1},
    {"HP",                "%:", kSubStatMax.hpPercent,  true,  "hppercent",  1},
    {"DEF",               "%:", kSubStatMax.defPercent, true,  "defpercent", 1},
    {"Critical Rate",     "%:", kSubStatMax.critRate,   true,  "CRpercent",  1},
    {"Critical Damage",   "%:", kSubStatMax.critDmg,    true,  "CDpercent",  1},
    {"Elemental Mastery", ":",  kSubStatMax.em,         false, "EM",         10},
    {"Energy Recharge",   "%:", kSubStatMax.erPercent,  true,  "ERpercent",  1},
    {"HP",                ":",  kSubStatMax.hp,         false, "hp",         100},
    {"ATK",               ":",  kSubStatMax.atk,        false, "atk",        10},
    {"DEF",               ":",  kSubStatMax.def,        false, "def",        10},
}};

using B = BuildState;
// By slot, in the order of SubStat.
const std::array<std::array<Vars, 10>, kSlotCount> kVars{{
    {percent(&B::stat1atkpercentOn, &B::stat1atkpercent), percent(&B::stat1hppercentOn, &B::stat1hppercent),
     percent(&B::stat1defpercentOn, &B::stat1defpercent), percent(&B::stat1CRpercentOn, &B::stat1CRpercent),
     percent(&B::stat1CDpercentOn, &B::stat1CDpercent),   whole(&B::stat1EMOn, &B::stat1EM),
     percent(&B::stat1ERpercentOn, &B::stat1ERpercent),   whole(&B::stat1hpOn, &B::stat1hp),
     whole(&B::stat1atkOn, &B::stat1atk),                 whole(&B::stat1defOn, &B::stat1def)},
    {percent(&B::stat2atkpercentOn, &B::stat2atkpercent), percent(&B::stat2hppercentOn, &B::stat2hppercent),
     percent(&B::stat2defpercentOn, &B::stat2defpercent), percent(&B::stat2CRpercentOn, &B::stat2CRpercent),
     percent(&B::stat2CDpercentOn, &B::stat2CDpercent),   whole(&B::stat2EMOn, &B::stat2EM),
     percent(&B::stat2ERpercentOn, &B::stat2ERpercent),   whole(&B::stat2hpOn, &B::stat2hp),
     whole(&B::stat2atkOn, &B::stat2atk),                 whole(&B::stat2defOn, &B::stat2def)},
    {percent(&B::stat3atkpercentOn, &B::stat3atkpercent), percent(&B::stat3hppercentOn, &B::stat3hppercent),
     percent(&B::stat3defpercentOn, &B::stat3defpercent), percent(&B::stat3CRpercentOn, &B::stat3CRpercent),
     percent(&B::stat3CDpercentOn, &B::stat3CDpercent),   whole(&B::stat3EMOn, &B::stat3EM),
     percent(&B::stat3ERpercentOn, &B::stat3ERpercent),   whole(&B::stat3hpOn, &B::stat3hp),
     whole(&B::stat3atkOn, &B::stat3atk),                 whole(&B::stat3defOn, &B::stat3def)},
    {percent(&B::stat4atkpercentOn, &B::stat4atkpercent), percent(&B::stat4hppercentOn, &B::stat4hppercent),
     percent(&B::stat4defpercentOn, &B::stat4defpercent), percent(&B::stat4CRpercentOn, &B::stat4CRpercent),
     percent(&B::stat4CDpercentOn, &B::stat4CDpercent),   whole(&B::stat4EMOn, &B::stat4EM),
     percent(&B::stat4ERpercentOn, &B::stat4ERpercent),   whole(&B::stat4hpOn, &B::stat4hp),
     whole(&B::stat4atkOn, &B::stat4atk),                 whole(&B::stat4defOn, &B::stat4def)},
    {percent(&B::stat5atkpercentOn, &B::stat5atkpercent), percent(&B::stat5hppercentOn, &B::stat5hppercent),
     percent(&B::stat5defpercentOn, &B::stat5defpercent), percent(&B::stat5CRpercentOn, &B::stat5CRpercent),
     percent(&B::stat5CDpercentOn, &B::stat5CDpercent),   whole(&B::stat5EMOn, &B::stat5EM),
     percent(&B::stat5ERpercentOn, &B::stat5ERpercent),   whole(&B::stat5hpOn, &B::stat5hp),
     whole(&B::stat5atkOn, &B::stat5atk),                 whole(&B::stat5defOn, &B::stat5def)},
}};
// clang-format on

const Vars* varsOf(int slot, SubStat stat) {
  // Slots count from 1 and the array from 0, so slot 5 reads index 4. The test must precede the
  // cast, since slot 0 would otherwise become a huge unsigned index.
  if (slot < 1 || slot > kSlotCount) return nullptr;
  return &kVars[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(stat)];
}

// Stores a new value: a real row takes it to the nearest tenth, a whole row its whole part.
void store(BuildState& s, const Vars& vars, double value) {
  // Nothing is clamped here: the callers bring the value into the row's range first.
  if (vars.real)
    s.*vars.real = roundToTenth(value);
  else
    s.*vars.whole = handlers::slideValue({}, value);
}

}  // namespace

double stepOf(SubStat stat, StepSize size) {
  const SubStatDef& def = defOf(stat);
  // The large step comes from the row, so it wins over the 0.1 or 1 below: with it an Elemental
  // Mastery row moves by 10 and the whole-number HP row by 100.
  if (size == StepSize::large) return def.largeStep;
  return def.real ? 0.1 : 1.0;
}

const SubStatDef& defOf(SubStat stat) {
  // The index is not checked, so stat must be one of the ten named values.
  return kDefs[static_cast<std::size_t>(stat)];
}

// The slot is written as given, without the range check of varsOf, so the caller has to pass 1 to
// 5.
std::string recordKey(int slot, SubStat stat) {
  return "stat" + std::to_string(slot) + std::string(defOf(stat).keyEnd);
}

bool isOn(const BuildState& s, int slot, SubStat stat) {
  const Vars* vars = varsOf(slot, stat);
  // The arrow binds tighter than .*, so this reads the member of s that vars->on points to.
  return vars && s.*vars->on;
}

double valueOf(const BuildState& s, int slot, SubStat stat) {
  const Vars* vars = varsOf(slot, stat);
  if (!vars) return 0;
  // The two branches share the type double, so a whole number is widened here without loss.
  return vars->real ? s.*vars->real : s.*vars->whole;
}

std::string valueText(const BuildState& s, int slot, SubStat stat) {
  const Vars* vars = varsOf(slot, stat);
  if (!vars) return {};
  // plain is called once per branch on purpose: a single call around the conditional would turn
  // the whole number into a double before it is formatted.
  return vars->real ? numbertext::plain(s.*vars->real) : numbertext::plain(s.*vars->whole);
}

// Counts over kDialogOrder, which lists each of the ten stats once; a slot outside 1..5 gives 0,
// because isOn is false for it.
int countOn(const BuildState& s, int slot) {
  return static_cast<int>(
      std::ranges::count_if(kDialogOrder, [&](SubStat stat) { return isOn(s, slot, stat); }));
}

// Rounds by writing one decimal and parsing it back, which gives the double closest to that
// decimal. This keeps repeated 0.1 steps from drifting: 0.1 + 0.2 is 0.30000000000000004, becomes
// "0.3" and returns as 0.3.
double roundToTenth(double value) {
  const std::string text = numbertext::fixed(value, 1);
  double rounded = 0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

bool switchSubStat(BuildState& s, int slot, SubStat stat, bool on) {
  const Vars* vars = varsOf(slot, stat);
  if (!vars) return false;
  // The count includes this row's own switch. With three on, a fourth is accepted; with four on, a
  // further request to switch on is refused, even for a row that is already on.
  if (on && countOn(s, slot) >= kMaxSubStatsOn) return false;
  handlers::apply(handlers::Store{handlers::Shape::toggle, vars->on}, s, on);
  return true;
}

void slideSubStat(BuildState& s, int slot, SubStat stat, double x) {
  if (const Vars* vars = varsOf(slot, stat)) store(s, *vars, std::clamp(x, 0.0, defOf(stat).max));
}

void stepUp(BuildState& s, int slot, SubStat stat, StepSize size) {
  const Vars* vars = varsOf(slot, stat);
  const double value = valueOf(s, slot, stat);
  const double max = defOf(stat).max;
  // An unknown slot has read as 0 above, so vars must be tested before the store. A value already
  // past the maximum, which setSubStat can leave, stays as it is instead of being pulled down.
  if (!vars || !(value < max)) return;
  // The limit is applied after rounding, so rounding cannot lift the result above max.
  store(s, *vars, std::min(roundToTenth(value + stepOf(stat, size)), max));
}

void stepDown(BuildState& s, int slot, SubStat stat, StepSize size) {
  const Vars* vars = varsOf(slot, stat);
  const double value = valueOf(s, slot, stat);
  if (!vars || !(value > 0)) return;
  // A step larger than what is left ends at 0: a whole-number HP of 60 less a large step of 100
  // gives -40, stored as 0. Rounding matters for the real rows, where 0.3 - 0.1 is
  // 0.19999999999999998 and is stored as 0.2.
  store(s, *vars, std::max(roundToTenth(value - stepOf(stat, size)), 0.0));
}

// Skips the limit of four switches, the range and the rounding that the dialog's operations apply,
// so a slot can hold more than four switches on after it. For a whole-number row the value must
// fit an int.
void setSubStat(BuildState& s, int slot, SubStat stat, bool on, double value) {
  const Vars* vars = varsOf(slot, stat);
  if (!vars) return;
  s.*vars->on = on;
  if (vars->real)
    s.*vars->real = value;
  else
    s.*vars->whole = static_cast<int>(value);
}

}  // namespace lumvarro::stats
