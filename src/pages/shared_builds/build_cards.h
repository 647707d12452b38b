#pragma once
// The cards of the shared-builds page: what one card shows of a listed build, or nothing when the
// build's character, weapon or a set is not in the app's tables.

#include <QVariantMap>
#include <optional>

#include "pages/shared_builds/content_list.h"

namespace lumvarro {

class Translator;

// A saved build's card also names its character ("name", translated) and shows its monogram
// ("portrait", the picture every view shows for the character), so that builds of two characters
// tell apart.
std::optional<QVariantMap> buildCard(const content::SBuild& build, const Translator& tr);
std::optional<QVariantMap> buildCard(const content::DBuild& build);

// The cards of a list, leaving out the builds that show no card.
template <typename Build, typename... Context>
QVariantList buildCards(const std::vector<Build>& builds, const Context&... context) {
  QVariantList cards;
  for (const Build& build : builds)
    if (std::optional<QVariantMap> card = buildCard(build, context...)) cards.push_back(*card);
  return cards;
}

}  // namespace lumvarro
