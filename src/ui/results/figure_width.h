#pragma once
// Whether a figure written in place of another is drawn exactly as wide, without laying it out:
// where the app's font gives every digit the same advance and kerns no digit with the character
// beside it, a figure whose digits alone differ from another's, the other characters standing in
// the same places, takes the same width. A row whose figures keep their widths keeps its size.

#include <QString>

namespace lumvarro::results {

// Whether `fresh`, drawn in place of `shown` in the app's font, takes exactly its width as Qt
// Quick lays texts out. False where it cannot be told so cheaply.
bool drawsAsWideAs(const QString& shown, const QString& fresh);

}  // namespace lumvarro::results
