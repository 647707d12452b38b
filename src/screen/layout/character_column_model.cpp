/*
 * Builds the character column from the build state and tells QML only about the parts that
 * changed. buildCharacterColumn() looks up the character's row for colour and element, then makes
 * one slider per entry of kSliders. CharacterColumnModel::refresh() compares that fresh column
 * with the stored one, updates the slider rows through their own list model, and signals the name
 * plate and portrait separately.
 */
#include "screen/layout/character_column_model.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "engine/tables/characters.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/layout/input_card_texts.h"

namespace lumvarro::layout {
namespace {

namespace texts = input_card_texts;

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kElementIcons{{
    {"cryo",    "images/elements/cryo.svg"},
    {"pyro",    "images/elements/pyro.svg"},
    {"electro", "images/elements/electro.svg"},
    {"geo",     "images/elements/geo.svg"},
    {"anemo",   "images/elements/anemo.svg"},
    {"hydro",   "images/elements/hydro.svg"},
    {"dendro",  "images/elements/dendro.svg"},
    {"diy",     "images/elements/diy.svg"},
}};
// clang-format on

struct CharacterSlider {
  std::string_view label;
  // A run-time name, so unlike the member pointer below a misspelling here still compiles.
  std::string_view handler;
  int BuildState::*variable;
};

constexpr std::array<CharacterSlider, 5> kSliders{{
    {texts::lv, "setLevel", &BuildState::level},
    {texts::normalAttackLv, "setNormalatklv", &BuildState::normalatklv},
    {texts::elementalSkillLv, "setEskilllv", &BuildState::eskilllv},
    {texts::elementalBurstLv, "setEburstlv", &BuildState::eburstlv},
    {texts::constellation, "setConstellation", &BuildState::Constellation},
}};

}  // namespace

// Matches the key exactly, case included, and gives an empty view for an unknown one; the result
// points at a literal and never dangles.
std::string_view elementIcon(std::string_view element) {
  const auto found = std::ranges::find(kElementIcons, element,
                                       &std::pair<std::string_view, std::string_view>::first);
  return found == kElementIcons.end() ? std::string_view{} : found->second;
}

// Depends on the table alone and not on the state, which is why the property can be CONSTANT.
QStringList CharacterColumnModel::emblems() const {
  QStringList urls;
  for (const auto& [element, icon] : kElementIcons) urls.append(assetUrl(icon));
  return urls;
}

CharacterColumn buildCharacterColumn(const BuildState& s, const Translator& tr) {
  const CharacterRow* row = findCharacter(s.character);
  // Grey stands in both when the character has no row and when its colour name matches no swatch.
  const material::Swatch swatch =
      row ? material::swatchByName(row->tcolor).value_or(material::Swatch::grey)
          : material::Swatch::grey;

  CharacterColumn column;
  column.name = tr.translateUtf8(s.character);
  column.emblem = assetPicture(row ? elementIcon(row->element) : std::string_view{});
  column.portrait = characterPortrait(s.character);
  column.background = material::lightPrimary(swatch);
  for (const CharacterSlider& slider : kSliders) {
    // Reads the field through the member pointer: normalatklv at 9 gives a caption ending in ": 9"
    // and a slider at 9.
    const int value = s.*slider.variable;
    column.sliders.push_back(sliderRow(handlers::inputCardHandlers(), slider.handler,
                                       caption(tr, slider.label, ": ", QString::number(value)),
                                       value));
  }
  return column;
}

CharacterColumnModel::CharacterColumnModel(QObject* parent) : QObject(parent) {}

void CharacterColumnModel::refresh(const BuildState& state, const Translator& tr) {
  CharacterColumn fresh = buildCharacterColumn(state, tr);
  // Needs the old and the new rows together, so it must run before column_ is overwritten and
  // fresh is moved from.
  results::showRows(sliders_, column_.sliders, fresh.sliders);
  // A slider's move leaves the name plate and the portrait as they are: their bindings are not
  // told.
  const bool plateChanged = fresh.name != column_.name || fresh.emblem != column_.emblem ||
                            fresh.portrait != column_.portrait ||
                            fresh.background != column_.background;
  // Comes before the signal because the getters read column_; emitting first would hand bindings
  // the old plate.
  column_ = std::move(fresh);
  if (plateChanged) Q_EMIT changed();
}

}  // namespace lumvarro::layout
