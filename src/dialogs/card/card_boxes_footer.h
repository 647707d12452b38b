#pragma once
// The card's footer (what the card is, who made it, where to find it) and its two logos.

#include <QString>
#include <QVariantMap>

#include "dialogs/card/card_boxes_common.h"

namespace lumvarro::card {

struct FooterLines {
  QString byline;   // "Character Damage Card Made by Lumvarro ver Ganyu2.6"
  QString search;   // "\"Lumvarro Genshin\"", beside the search icon
  QString website;  // the maker's website address, beside the web icon
  bool operator==(const FooterLines&) const = default;
};
FooterLines footerLines(const BuildState& s, const Translator& tr, const QString& website);

QVariantMap footerPanel(const CardInputs& in);  // CardFooterBox

enum class Logo { profileService, appMark };
QVariantMap logo(const CardInputs& in, Logo which);  // CardLogoBox

}  // namespace lumvarro::card
