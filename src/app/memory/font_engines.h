#pragma once

namespace lumvarro {

// Qt keeps every font engine it has made for the life of the process, and each engine keeps its
// face's file mapped with every page it has read: after a switch away from Chinese or Japanese,
// megabytes of glyph outlines no text draws with any longer. Changing the font database (adding
// a font of a family no text asks for and taking it out again) makes Qt let go of its cached
// engines; the ones texts still draw with live on. The database is read again at once, so the
// next change does not pay for that.
void forgetFontEnginesNotInUse();

}  // namespace lumvarro
