#pragma once
// Chinese and Japanese share most of their characters but draw many of them apart (骨, 直, 画).
// The app's font names, after the app's own face, the CJK face of one of the two languages, so
// those characters take that language's forms rather than whichever CJK face the system's font
// list happens to offer first, and the font library no longer asks that list, character by
// character, which face has them.

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QFont;
class QQuickItem;
class QQuickWindow;

namespace lumvarro {

// The family that draws `language` ("zh", "ja"; any other takes the Japanese one).
QString cjkFamilyFor(const QString& language);

// Names the CJK face for `language` after the app font's own face, where the system has it, and
// gives it to every window and the texts already made in it (giveCjkFaceToWindows); texts made
// later take it from the app font as they are made. A text whose font names a face of its own
// keeps it.
void nameCjkFace(const QString& language);

// The two steps of nameCjkFace, for a language switch that names the face before the texts of
// the new language are made and gives it to the texts already made once they have their new
// strings: a text then is laid out again for the face only where the face draws some of it.
// False, naming nothing, where the system lacks the face (or it is the app font's own).
bool nameCjkFaceInAppFont(const QString& language);
// Which texts are given the face besides those with a character of it.
enum class CjkFaceGiving {
  needed,  // none: the texts show their strings of the new language already
  // also every text with a letter: a switch into Chinese or Japanese is about to give such texts
  // Han characters, and a text is laid out again more cheaply while it still shows Latin ones
  // than once more after it shows the new ones
  ahead,
};

// Gives the face the app font names to each window and to the texts in it that need it; nothing,
// and false, when the windows were given that face last.
bool giveCjkFaceToWindows(CjkFaceGiving giving = CjkFaceGiving::needed);

// Gives `item` the face the app font names where its font names the app's faces and its text has
// a character the app's own face lacks (or, `ahead`, a letter). A text the own face draws whole
// keeps its font, whatever CJK face it names, and is watched: it is given the face when it gets a
// text that needs it.
void giveCjkFace(QQuickItem* item, CjkFaceGiving giving = CjkFaceGiving::needed);

// Called with each text given the face ahead (CjkFaceGiving::ahead) while its string is one the
// app's own face draws whole, and with the font it was given: a switch back into English shows
// such strings in that font, whose engine of the own face has drawn none of them yet. One at a
// time: a later call replaces the earlier; an empty one stops the calls.
using FaceGivenAhead = std::function<void(const QString& text, const QFont& font)>;
void noteFaceGivenAhead(FaceGivenAhead noted);

// The fonts of the items a window shows and of its popups, closed ones included, held with the
// engines they draw with: Qt's font cache drops the engines no font has used for a while, and a
// switch back to a face then loads them again. The roots of the item trees to hold the fonts of:
// the window's and each closed popup's, walked an item at a time.
std::vector<QPointer<QQuickItem>> fontRoots(QQuickWindow& window);
// Holds the font of `item` (not of its children).
void holdFontShown(QQuickItem& item);
// Whether holdFontShown holds `font`.
bool holdsFontShown(const QFont& font);

// A switch between Chinese and Japanese gives nearly every text of the window another string and
// another face, and laying a Chinese or Japanese string out costs as much for the face as for the
// string. The face is then given around the refresh that gives the texts their new strings, so
// that each is laid out once (cjk_face_hold.h). Before the refresh: notes the items whose font
// names another CJK face than the app font, and holds the layout of the Texts among them whose
// string has a letter. Nothing when items are noted already.
void holdTextsForCjkFace();
// After the refresh: gives the face to the windows and to the items noted that need it, those held
// included (a text held that shows no character of the face keeps its font), then lets each text
// held lay out, once, with its new string and face. The items made since took the face from the
// app font or take it from the window's. Without items noted, as giveCjkFaceToWindows.
void releaseTextsForCjkFace();

}  // namespace lumvarro
