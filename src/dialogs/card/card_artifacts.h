#pragma once
// The card's five artifact boxes: the slot's icon, a header line with the main stat, a divider and
// one line for every sub stat switched on.

#include <QString>
#include <QVariantMap>
#include <vector>

#include "dialogs/card/card_boxes_common.h"

namespace lumvarro::card {

// One line of an artifact box as shown.
struct ArtifactLine {
  QString label;
  QString value;  // the value as held: "187", "46.6%", "10.0%"
  double valueSize = 15;
  bool header = false;
  bool operator==(const ArtifactLine&) const = default;
};

// The lines of slot 1 (flower) .. 5 (circlet): the header line when the slot's main-stat code has
// one, then the sub stats switched on; none for another slot number.
std::vector<ArtifactLine> artifactLines(const BuildState& s, const Translator& tr, int slot);

// The box of a slot (CardArtifactBox).
QVariantMap artifactBox(const CardInputs& in, int slot);

}  // namespace lumvarro::card
