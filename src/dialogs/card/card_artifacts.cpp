/*
 * Turns a slot number from 1 to 5 into the lines of an artifact box and then into the map its view
 * is filled from. Static tables tie a slot to its icon, to the build member holding its main-stat
 * code and to the header lines that code can select. artifactLines reads the build through these
 * tables and yields plain texts with a size and a header flag; artifactBox calls it, sorts the
 * lines by that flag and adds the styling. Nothing is written back to the build.
 */
#include "dialogs/card/card_artifacts.h"

#include <QVariantList>
#include <array>
#include <span>
#include <string_view>

#include "app/i18n/translated.h"
#include "dialogs/card/card_texts.h"
#include "ui/common/picture.h"
#include "ui/gear/sub_stats.h"
#include "ui/results/number_text.h"

namespace lumvarro::card {
namespace {

using B = BuildState;
using Real = double B::*;
using Whole = int B::*;
namespace t = card_texts;

constexpr TextStyle kHeaderLabel{18, true, kAlpha80, 1.1};
constexpr TextStyle kHeaderValue{15, true, 255, 1.0};
constexpr TextStyle kSubLabel{16, true, kAlpha80, 1.1};
constexpr TextStyle kSubValue{15, true, 255, 1.0};
// The flower box writes its crit damage value a size larger.
constexpr TextStyle kFlowerCritDamageValue{16, true, 255, 1.0};
constexpr double kLabelWidth = 90;
// The slot's icon is a faint mark behind the lines: at full strength its colours drown the white
// labels drawn over it.
constexpr double kIconOpacity = 0.25;

// A header line: shown when the slot's main-stat code equals `code`; a real value is a percent.
struct MainStatDef {
  // Compared with the slot's code member in headerOf. The 0 in the flower and plume rows is never
  // compared, since those slots have no such member.
  int code;
  std::string_view label;
  // Each row sets either this or `whole` and leaves the other null. headerValue tests `whole`
  // first and otherwise reads through this pointer unchecked, so a row with neither set would
  // dereference a null member pointer.
  Real percent;
  Whole whole;
};

// clang-format off
constexpr std::array<MainStatDef, 1> kFlowerHeader{{{0, t::hp, nullptr, &B::a1mainHP}}};
constexpr std::array<MainStatDef, 1> kPlumeHeader{{{0, t::atk, nullptr, &B::a2mainATK}}};
constexpr std::array<MainStatDef, 5> kSandsHeaders{{
    {1, t::hp, &B::a3HPpercentmain, nullptr},
    {2, t::atk, &B::a3atkpercentmain, nullptr},
    {3, t::def, &B::a3defpercentmain, nullptr},
    {4, t::em, nullptr, &B::a3mainEM},
    {5, t::energyRecharge, &B::a3ERpercentmain, nullptr},
}};
constexpr std::array<MainStatDef, 12> kGobletHeaders{{
    {1, t::hp, &B::a4HPpercentmain, nullptr},
    {2, t::atk, &B::a4atkpercentmain, nullptr},
    {3, t::def, &B::a4defpercentmain, nullptr},
    {4, t::em, nullptr, &B::a4mainEM},
    {5, t::physicalDamage, &B::a4mainPhysicalDMG, nullptr},
    {6, t::pyroDamage, &B::a4mainPyroDMG, nullptr},
    {7, t::hydroDamage, &B::a4mainHydroDMG, nullptr},
    {8, t::cryoDamage, &B::a4mainCryoDMG, nullptr},
    {9, t::electroDamage, &B::a4mainElectroDMG, nullptr},
    {10, t::anemoDamage, &B::a4mainAnemoDMG, nullptr},
    {11, t::geoDamage, &B::a4mainGeoDMG, nullptr},
    {12, t::dendroDamage, &B::a4mainDendroDMG, nullptr},
}};
constexpr std::array<MainStatDef, 7> kCircletHeaders{{
    {1, t::hp, &B::a5HPpercentmain, nullptr},
    {2, t::atk, &B::a5atkpercentmain, nullptr},
    {3, t::def, &B::a5defpercentmain, nullptr},
    {4, t::em, nullptr, &B::a5mainEM},
    {5, t::criticalRate, &B::a5mainCR, nullptr},
    {6, t::criticalDamage, &B::a5mainCD, nullptr},
    {7, t::healingBonus, &B::a5HBmain, nullptr},
}};
// clang-format on

struct SlotDef {
  std::string_view icon;
  Whole mainStatCode;  // none: the slot's only header line is always shown
  // A view that owns nothing: it points at the header tables above, which have static storage and
  // so outlive every use.
  std::span<const MainStatDef> headers;
};

const std::array<SlotDef, stats::kSlotCount> kSlots{{
    {"images/slots/flower.svg", nullptr, kFlowerHeader},
    {"images/slots/plume.svg", nullptr, kPlumeHeader},
    {"images/slots/sands.svg", &B::artifact3mainstatcat, kSandsHeaders},
    {"images/slots/goblet.svg", &B::artifact4mainstatcat, kGobletHeaders},
    {"images/slots/circlet.svg", &B::artifact5mainstatcat, kCircletHeaders},
}};

// The sub stats' labels, in the order of stats::SubStat.
constexpr std::array<std::string_view, 10> kSubStatLabels{
    t::atk, t::hp,  t::def, t::criticalRate, t::criticalDamage, t::em, t::energyRecharge,
    t::hp,  t::atk, t::def};

// Slot numbers start at 1 and the table at 0, so slot 5 reads kSlots[4]. Numbers outside the range
// give null, which both callers check for.
const SlotDef* slotOf(int slot) {
  if (slot < 1 || slot > stats::kSlotCount) return nullptr;
  return &kSlots[static_cast<std::size_t>(slot - 1)];
}

// Without a code member the first row wins at once, which is how flower and plume get their fixed
// line. For sands, a code of 4 picks the row reading a3mainEM; a code with no row, such as 0,
// gives null and the box has no header line.
const MainStatDef* headerOf(const BuildState& s, const SlotDef& slot) {
  for (const MainStatDef& header : slot.headers)
    if (!slot.mainStatCode || s.*slot.mainStatCode == header.code) return &header;
  return nullptr;
}

// The percent sign is appended without scaling, so the build must hold 46.6 for "46.6%", not
// 0.466.
QString headerValue(const BuildState& s, const MainStatDef& header) {
  if (header.whole) return QString::fromStdString(numbertext::plain(s.*header.whole));
  return QString::fromStdString(numbertext::plain(s.*header.percent) + "%");
}

// A line carries its size but not its style, so the style is found again from the size. Comparing
// doubles exactly works because artifactLines copies the size straight from the same constant,
// with no arithmetic between.
const TextStyle& valueStyle(const ArtifactLine& line) {
  if (line.header) return kHeaderValue;
  return line.valueSize == kFlowerCritDamageValue.size ? kFlowerCritDamageValue : kSubValue;
}

QVariantMap lineContent(const ArtifactLine& line) {
  return {{QStringLiteral("label"), styledText(line.label, line.header ? kHeaderLabel : kSubLabel)},
          {QStringLiteral("value"), styledText(line.value, valueStyle(line))}};
}

}  // namespace

std::vector<ArtifactLine> artifactLines(const BuildState& s, const Translator& tr, int slot) {
  std::vector<ArtifactLine> lines;
  const SlotDef* def = slotOf(slot);
  if (!def) return lines;
  if (const MainStatDef* header = headerOf(s, *def))
    lines.push_back(
        {translated(tr, header->label), headerValue(s, *header), kHeaderValue.size, true});
  // Lines come out in the summary's order, while labels are looked up by the enum's value. The two
  // orders are independent, so rearranging the summary leaves the labels right, but a change to
  // the enum needs the same change in kSubStatLabels.
  for (const stats::SubStat stat : stats::kSummaryOrder) {
    if (!stats::isOn(s, slot, stat)) continue;
    std::string value = stats::valueText(s, slot, stat);
    if (stats::defOf(stat).real) value += "%";
    const bool larger = slot == 1 && stat == stats::SubStat::critDmg;
    lines.push_back({translated(tr, kSubStatLabels[static_cast<std::size_t>(stat)]),
                     QString::fromStdString(value),
                     larger ? kFlowerCritDamageValue.size : kSubValue.size, false});
  }
  return lines;
}

// For an unknown slot the map still has all its keys, with an empty icon and two empty lists, so
// the view finds the same shape in each case.
QVariantMap artifactBox(const CardInputs& in, int slot) {
  QVariantList header;
  QVariantList lines;
  for (const ArtifactLine& line : artifactLines(in.s, in.tr, slot))
    (line.header ? header : lines).append(lineContent(line));
  const SlotDef* def = slotOf(slot);
  return {{QStringLiteral("darkPrimary"), in.colours.darkPrimary},
          {QStringLiteral("icon"), def ? layout::assetUrl(def->icon) : QString()},
          {QStringLiteral("iconOpacity"), kIconOpacity},
          {QStringLiteral("labelWidth"), kLabelWidth},
          {QStringLiteral("dividerColor"), white(kAlpha40)},
          {QStringLiteral("header"), header},
          {QStringLiteral("lines"), lines}};
}

}  // namespace lumvarro::card
