#pragma once
// The cards of the shared-builds page: what one card shows of a listed build, or nothing when the
// build's character, weapon or a set is not in the app's tables.

#include <QVariantMap>
#include <optional>

#include "pages/shared_builds/content_list.h"

namespace lumvarro {

std::optional<QVariantMap> buildCard(const content::SBuild& build);
std::optional<QVariantMap> buildCard(const content::DBuild& build);

// The cards of a list, leaving out the builds that show no card.
template <typename Build>
QVariantList buildCards(const std::vector<Build>& builds) {
  QVariantList cards;
  for (const Build& build : builds)
    if (std::optional<QVariantMap> card = buildCard(build)) cards.push_back(*card);
  return cards;
}

}  // namespace lumvarro
