#pragma once
// The card's header boxes (the character's portrait with constellation and level, the weapon with
// refinement and level, the two sets, the three talents) and its stat panel.

#include <QString>
#include <QVariantMap>

#include "dialogs/card/card_boxes_common.h"

namespace lumvarro::card {

// The header's texts, in the card's paint order.
enum class HeaderText {
  constellation,
  level,
  refinement,
  weaponLevel,
  letterA,
  normalLevel,
  letterE,
  skillLevel,
  letterQ,
  burstLevel,
};
// The header's panels with a picture.
enum class HeaderPicture { splash, weapon, setA, setB };

// A styled text (CardTextBox): "C2", "Lv 90", "R1", "LV 90", "A", "10", ...
QVariantMap headerText(const CardInputs& in, HeaderText which);
// A panel with its picture (CardPictureBox): the portrait on a dark panel, the weapon and the
// sets on light ones.
QVariantMap headerPicture(const CardInputs& in, HeaderPicture which);
// A dark panel without content (CardPanelBox), under a talent's letter and level.
QVariantMap darkPanel(const CardInputs& in);

// The stat panel (CardStatPanelBox): its seven rows with their styles and places.
QVariantMap statPanel(const CardInputs& in);

}  // namespace lumvarro::card
