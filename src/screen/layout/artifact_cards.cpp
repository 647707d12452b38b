// The five artifact cards of the gear column.

#include <array>
#include <span>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/layout/gear_column_model.h"
#include "screen/layout/input_card_texts.h"
#include "ui/gear/sub_stats.h"

namespace lumvarro::layout {
namespace {

namespace texts = input_card_texts;

// A main stat of a drop-down: its code, its name and whether "%" follows.
struct MainStat {
  // A code has meaning only within its own slot's list. Codes 1 to 4 agree in all three lists, but
  // 5 is energy recharge for the sands, physical damage for the goblet and critical rate for the
  // circlet.
  int code;
  std::string_view name;
  bool percent;
};

// clang-format off
constexpr std::array<MainStat, 5> kSandsMainStats{{
    {1, texts::hp, true}, {2, texts::atk, true}, {3, texts::def, true},
    {4, texts::elementalMastery, false}, {5, texts::energyRecharge, true},
}};
constexpr std::array<MainStat, 12> kGobletMainStats{{
    {1, texts::hp, true}, {2, texts::atk, true}, {3, texts::def, true},
    {4, texts::elementalMastery, false}, {5, texts::physicalDamage, true},
    {6, texts::pyroDamage, true}, {7, texts::hydroDamage, true}, {8, texts::cryoDamage, true},
    {9, texts::electroDamage, true}, {10, texts::anemoDamage, true}, {11, texts::geoDamage, true},
    {12, texts::dendroDamage, true},
}};
constexpr std::array<MainStat, 7> kCircletMainStats{{
    {1, texts::hp, true}, {2, texts::atk, true}, {3, texts::def, true},
    {4, texts::elementalMastery, false}, {5, texts::criticalRate, true},
    {6, texts::criticalDamage, true}, {7, texts::healingBonus, true},
}};
// clang-format on

struct Slot {
  int slot;
  std::string_view icon;
  std::string_view title;
  // Empty for sands, goblet and circlet, which offer a choice instead; a slot fills either this or
  // the three main stat members below.
  std::string_view fixedMainStat;  // flower and plume
  std::string_view starHandler;
  // A pointer to the member, so one constant table can describe the slots while the values come
  // from whichever BuildState is passed in.
  int BuildState::*star;
  std::string_view levelHandler;
  int BuildState::*level;
  std::string_view mainStatHandler;  // sands, goblet and circlet
  // Null for flower and plume, so it has to be tested before it is applied to a state.
  int BuildState::*mainStatCode;
  std::span<const MainStat> mainStats;
};

using B = BuildState;
// clang-format off
const std::array<Slot, 5> kSlots{{
    {1, "images/slots/flower.svg",  texts::flower,  texts::hp,  "setFstar", &B::fstar, "setFlv", &B::flv, {}, nullptr, {}},
    {2, "images/slots/plume.svg",   texts::plume,   texts::atk, "setPstar", &B::pstar, "setPlv", &B::plv, {}, nullptr, {}},
    {3, "images/slots/sands.svg",   texts::sands,   {}, "setSstar", &B::sstar, "setSlv", &B::slv,
     "setArtifact3mainstatcat", &B::artifact3mainstatcat, kSandsMainStats},
    {4, "images/slots/goblet.svg",  texts::goblet,  {}, "setGstar", &B::gstar, "setGlv", &B::glv,
     "setArtifact4mainstatcat", &B::artifact4mainstatcat, kGobletMainStats},
    {5, "images/slots/circlet.svg", texts::circlet, {}, "setCstar", &B::cstar, "setClv", &B::clv,
     "setArtifact5mainstatcat", &B::artifact5mainstatcat, kCircletMainStats},
}};
// clang-format on

SliderRow artifactSlider(const Translator& tr, std::string_view label, std::string_view handler,
                         int value) {
  // The value goes in twice: as text within the caption, and as the number the slider stands at.
  return sliderRow(handlers::inputCardHandlers(), handler,
                   caption(tr, label, ": ", QString::number(value)), value);
}

ArtifactCard buildCard(const BuildState& s, const Translator& tr, const Slot& slot) {
  ArtifactCard card;
  card.slot = slot.slot;
  card.icon = assetPicture(slot.icon);
  card.title = translated(tr, slot.title);
  if (!slot.fixedMainStat.empty()) card.fixedMainStat = translated(tr, slot.fixedMainStat);
  // The length is passed along because a string_view need not end in a null character.
  card.mainStatHandler = QString::fromUtf8(slot.mainStatHandler.data(),
                                           static_cast<qsizetype>(slot.mainStatHandler.size()));
  // Runs zero times for flower and plume, whose list is empty, so their cards get no items to
  // choose from.
  for (const MainStat& stat : slot.mainStats) {
    card.mainStatItems.push_back(
        {translated(tr, stat.name) + (stat.percent ? QStringLiteral("%") : QString()), stat.code});
  }
  // The state holds a code, not a position, so the position is looked up among the items just
  // built; the list must be complete before this step.
  if (slot.mainStatCode)
    card.mainStatIndex = indexOfValue(card.mainStatItems, s.*slot.mainStatCode);
  card.mainStatText = textAt(card.mainStatItems, card.mainStatIndex);
  card.sliders = {artifactSlider(tr, texts::star, slot.starHandler, s.*slot.star),
                  artifactSlider(tr, texts::lv, slot.levelHandler, s.*slot.level)};
  card.summary = subStatSummary(s, tr, slot.slot);
  return card;
}

}  // namespace

// Lists the sub stats that are switched on, in the order of kSummaryOrder and not in the order
// they were set. The result is never empty: with none on, it holds the one line that invites the
// user to set them.
QStringList subStatSummary(const BuildState& s, const Translator& tr, int slot) {
  QStringList lines;
  for (const stats::SubStat stat : stats::kSummaryOrder) {
    if (!stats::isOn(s, slot, stat)) continue;
    const stats::SubStatDef& info = stats::defOf(stat);
    lines.append(caption(tr, info.name, info.suffix,
                         QString::fromStdString(stats::valueText(s, slot, stat))));
  }
  if (lines.isEmpty()) lines.append(translated(tr, texts::clickToSetStats));
  return lines;
}

// Appends the numbers the cards depend on, without clearing the vector first. A slot adds three
// numbers plus two for each sub stat in kSummaryOrder, whatever is switched on, so a given
// position means the same in two readings. Anything new that buildCard reads from the state should
// be added here as well.
void readArtifactCards(const BuildState& s, std::vector<double>& numbers) {
  for (const Slot& slot : kSlots) {
    numbers.push_back(s.*slot.star);
    numbers.push_back(s.*slot.level);
    // The 0 holds the place for flower and plume, which keeps the later positions the same for all
    // slots.
    numbers.push_back(slot.mainStatCode ? s.*slot.mainStatCode : 0);
    for (const stats::SubStat stat : stats::kSummaryOrder) {
      numbers.push_back(stats::isOn(s, slot.slot, stat));
      // The value is added even while the sub stat is off, again to keep the count fixed.
      numbers.push_back(stats::valueOf(s, slot.slot, stat));
    }
  }
}

// The cards come out in the order of kSlots, flower first and circlet last.
std::vector<ArtifactCard> buildArtifactCards(const BuildState& s, const Translator& tr) {
  std::vector<ArtifactCard> cards;
  for (const Slot& slot : kSlots) cards.push_back(buildCard(s, tr, slot));
  return cards;
}

}  // namespace lumvarro::layout
