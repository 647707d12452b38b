#pragma once
// Chinese and Japanese share most of their characters but draw many of them apart (骨, 直, 画).
// The app's font names, after the app's own face, the CJK face of one of the two languages, so
// those characters take that language's forms rather than whichever CJK face the system's font
// list happens to offer first, and the font library no longer asks that list, character by
// character, which face has them.

#include <QString>

namespace lumvarro {

// The family that draws `language` ("zh", "ja"; any other takes the Japanese one).
QString cjkFamilyFor(const QString& language);

// Names the CJK face for `language` after the app font's own face, where the system has it, and
// gives it to every window and the texts already made in it; texts made later take it from the
// app font as they are made. A text whose font names a face of its own keeps it.
void nameCjkFace(const QString& language);

}  // namespace lumvarro
