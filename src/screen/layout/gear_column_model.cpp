/*
 * Builds the weapon card, the two set cards and the artifact cards from the build state and keeps
 * row models in step with them. refresh() compares the raw readings first and the finished column
 * second, then hands old and new rows to the models. Each artifact slot has its own list of main
 * stats, to which that slot's card points.
 */
#include "screen/layout/gear_column_model.h"

#include <algorithm>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/layout/input_card_texts.h"
#include "ui/gear/set_options.h"
#include "ui/gear/weapon_options.h"

namespace lumvarro::layout {
namespace {

// The value goes in twice, as text within the caption and as the slider's number, so moving a
// slider changes its caption as well.
SliderRow weaponSlider(const Translator& tr, std::string_view label, std::string_view handler,
                       int value) {
  return sliderRow(handlers::inputCardHandlers(), handler,
                   caption(tr, label, ": ", QString::number(value)), value);
}

}  // namespace

// Collects what the cards are built from without composing a text. A value newly shown on a card
// must be read here too, or refresh() stops before building it.
GearReadings readGear(const BuildState& s, const Translator& tr) {
  GearReadings readings{tr.language(), s.weapon, s.artifactAselect, s.artifactBselect, {}};
  // Room set aside to spare reallocations, not a limit.
  readings.numbers.reserve(128);
  readings.numbers.push_back(s.weaponlv);
  readings.numbers.push_back(s.weaponref);
  readArtifactCards(s, readings.numbers);
  return readings;
}

WeaponCard buildWeaponCard(const BuildState& s, const Translator& tr) {
  // A key without an option gives null, and the card then shows the key itself, untranslated.
  const stats::WeaponOption* option = stats::findWeaponOption(s.weapon);
  return {assetPicture(stats::weaponImage(s.weapon)),
          option ? translated(tr, option->name) : QString::fromStdString(s.weapon),
          {weaponSlider(tr, input_card_texts::lv, "setWeaponlv", s.weaponlv),
           weaponSlider(tr, input_card_texts::refinement, "setWeaponref", s.weaponref)}};
}

std::array<SetCard, 2> buildSetCards(const BuildState& s, const Translator& tr) {
  const auto card = [&](const char* side, const std::string& key) {
    const stats::SetOption* option = stats::findSetOption(key);
    return SetCard{QString::fromLatin1(side), assetPicture(stats::artifactSetImage(key)),
                   option ? translated(tr, option->name) : QString::fromStdString(key),
                   translated(tr, input_card_texts::twoSet)};
  };
  return {card("A", s.artifactAselect), card("B", s.artifactBselect)};
}

results::RoleValues toRoles(const SetCard& card) {
  return kSetCardRoles.values(card);
}

QObject* mainStatItems(const ArtifactCard& card, const MainStatLists& lists) {
  // Slots count from 1. A slot of 0 gives -1, which the cast turns into a huge index, so the one
  // comparison below rejects it as well as a slot that is too high.
  const auto list = static_cast<std::size_t>(card.slot - 1);
  return list < lists.size() ? lists[list].get() : nullptr;
}

results::RoleValues toRoles(const ArtifactCard& card, const MainStatLists& lists) {
  return kArtifactCardRoles.values(card, lists);
}

QStringList GearColumnModel::weaponSilhouettes() const {
  QStringList urls;
  for (const std::string_view image : stats::weaponTypeImages()) urls.append(assetUrl(image));
  return urls;
}

GearColumnModel::GearColumnModel(QObject* parent) : QObject(parent) {
  // Held by pointer, so the lists keep their addresses when the vector grows.
  for (int slot = 1; slot <= 5; ++slot)
    mainStatLists_.push_back(std::make_unique<results::RowListModel>(kChoiceRoles));
}

void GearColumnModel::refresh(const BuildState& state, const Translator& tr) {
  GearReadings readings = readGear(state, tr);
  if (readings == read_) return;
  read_ = std::move(readings);
  GearColumn fresh{buildWeaponCard(state, tr), buildSetCards(state, tr),
                   buildArtifactCards(state, tr)};
  // Different readings can still give the same cards. read_ is already updated by then, so the
  // same readings are not built again.
  if (fresh == column_) return;
  // The calls from here on need the old rows, so column_ is replaced after them.
  results::showRows(weaponSliders_, column_.weapon.sliders, fresh.weapon.sliders);
  results::showRows(sets_, std::vector(column_.sets.begin(), column_.sets.end()),
                    std::vector(fresh.sets.begin(), fresh.sets.end()));
  for (const ArtifactCard& card : fresh.artifacts) {
    const auto list = static_cast<std::size_t>(card.slot - 1);
    if (list >= mainStatLists_.size()) continue;
    const auto shown = std::find_if(column_.artifacts.begin(), column_.artifacts.end(),
                                    [&](const ArtifactCard& c) { return c.slot == card.slot; });
    // The choices are filled before the artifact rows below, so a new card finds its list ready. A
    // slot not shown before starts from an empty list.
    results::showRows(
        *mainStatLists_[list],
        shown == column_.artifacts.end() ? std::vector<Choice>{} : shown->mainStatItems,
        card.mainStatItems);
  }
  results::showRows(artifacts_, column_.artifacts, fresh.artifacts, mainStatLists_);
  // Compared before the move, which overwrites the old values; the signals follow it, so that
  // column_ is already new when they are sent.
  const bool newPicture = fresh.weapon.picture != column_.weapon.picture;
  const bool newName = fresh.weapon.name != column_.weapon.name;
  column_ = std::move(fresh);
  if (newPicture) Q_EMIT weaponPictureChanged();
  if (newName) Q_EMIT weaponNameChanged();
}

}  // namespace lumvarro::layout
