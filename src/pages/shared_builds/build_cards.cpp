/*
 * Turns a listed build into the flat map of values that its card shows. commonCard() looks up the
 * character, the weapon and both sets and fills the keys shared by saved and listed builds; each
 * buildCard() overload then adds its own. A failed lookup gives nullopt, which the overloads pass
 * on and buildCards() leaves out of the list.
 */
#include "pages/shared_builds/build_cards.h"

#include "app/i18n/translator.h"
#include "app/theme/contrast.h"
#include "app/theme/material_colors.h"
#include "engine/tables/characters.h"
#include "ui/common/picture.h"
#include "ui/gear/set_options.h"
#include "ui/gear/weapon_options.h"

namespace lumvarro {
namespace {

// Constellation 6 gives "C6"; a missing value gives the bare letter "C", so the label is never
// empty.
QString prefixed(const char* prefix, std::optional<int> value) {
  return QString::fromLatin1(prefix) + (value ? QString::number(*value) : QString());
}

// A template because SBuild and DBuild both carry the fields read here; the result depends on
// nothing that only one of them has.
template <typename Build>
std::optional<QVariantMap> commonCard(const Build& build) {
  const CharacterRow* character = findCharacter(build.character);
  const std::string_view weapon = stats::weaponImage(build.weapon);
  const std::string_view setA = stats::artifactSetImage(build.artifactAselect);
  const std::string_view setB = stats::artifactSetImage(build.artifactBselect);
  // There is no partly filled card: one unknown part drops the whole build. This must stay ahead
  // of the lines below, which dereference character.
  if (!character || weapon.empty() || setA.empty() || setB.empty()) return std::nullopt;
  // A colour name without a swatch falls back to grey and does not cost the build its card.
  const QColor theme =
      material::color(material::swatchByName(character->tcolor).value_or(material::Swatch::grey));
  return QVariantMap{{QStringLiteral("character"), QString::fromUtf8(character->key)},
                     {QStringLiteral("splash"), layout::assetUrl(character->splashimage)},
                     {QStringLiteral("color"), theme},
                     // The title band and the buttons, white on them.
                     {QStringLiteral("fill"), fillUnderWhiteText(theme)},
                     {QStringLiteral("cons"), prefixed("C", build.cons)},
                     {QStringLiteral("refinement"), prefixed("R", build.weaponref)},
                     {QStringLiteral("weaponImage"), layout::assetPicture(weapon).source},
                     {QStringLiteral("setAImage"), layout::assetPicture(setA).source},
                     {QStringLiteral("setBImage"), layout::assetPicture(setB).source},
                     {QStringLiteral("buildinfo"), QString::fromStdString(build.buildinfo)}};
}

}  // namespace

std::optional<QVariantMap> buildCard(const content::SBuild& build, const Translator& tr) {
  std::optional<QVariantMap> card = commonCard(build);
  if (!card) return card;
  // The translated name is stored in the map, so cards must be built again after a language
  // change.
  card->insert(QStringLiteral("name"), tr.translateUtf8(build.character));
  card->insert(QStringLiteral("portrait"),
               layout::toVariant(layout::characterPortrait(build.character)));
  return card;
}

std::optional<QVariantMap> buildCard(const content::DBuild& build) {
  std::optional<QVariantMap> card = commonCard(build);
  if (!card) return card;
  card->insert(QStringLiteral("id"), QString::fromStdString(build.id));
  // An id of "42" is shown as "#42", while the plain id stays available under its own key.
  card->insert(QStringLiteral("idText"), QStringLiteral("#") + QString::fromStdString(build.id));
  // A missing flag counts as not official, and a missing title or info becomes an empty text, so
  // the keys are present on every card of this kind.
  card->insert(QStringLiteral("official"), build.isofficial.value_or(false));
  card->insert(QStringLiteral("title"), QString::fromStdString(build.cntitle.value_or("")));
  card->insert(QStringLiteral("info"), QString::fromStdString(build.cninfo.value_or("")));
  return card;
}

}  // namespace lumvarro
