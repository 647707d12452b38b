#pragma once
// The card's rank box, the notice shown while no buff is on, and the panel of the enemy, the
// active buffs and the note.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <string_view>
#include <vector>

#include "dialogs/card/card_boxes_common.h"

namespace lumvarro::card {

// The enemy's type and level: "Enemytype: Hilichurl", "EnemyLv: 90". A type the enemy table
// lacks shows its number.
QStringList enemyChipTexts(const BuildState& s, const Translator& tr);
// One text per active buff, in the table's order.
QStringList buffChipTexts(const BuildState& s, const Translator& tr);
// "Note:" and the note as typed; empty while the note is.
QString noteLine(const Translator& tr, const QString& note);
// Every word the buff chips translate.
std::vector<std::string_view> buffChipWords();

QVariantMap rankBox(const CardInputs& in);     // CardRankBox
QVariantMap noticeText(const CardInputs& in);  // CardTextBox, centred in its band
QVariantMap buffsPanel(const CardInputs& in);  // CardBuffsBox

}  // namespace lumvarro::card
