#pragma once
// Joins two translated labels into one phrase with the separator their script needs: a space
// between two words written in a script that separates words ("Physical" + "Normal Attack
// Damage", "(40%)" + "Vaporize"), nothing where either side is written without spaces (Chinese,
// Japanese) or where a side already brings its own space or other punctuation.

#include <QString>

namespace lumvarro {

QString joinedWords(const QString& first, const QString& second);

}  // namespace lumvarro
