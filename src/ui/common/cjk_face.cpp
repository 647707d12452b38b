#include "ui/common/cjk_face.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <iterator>
#include <utility>
#include <vector>

#include "ui/common/cjk_face_hold.h"
#include "ui/common/cjk_face_texts.h"
#include "ui/common/text_layout_deferral.h"

namespace lumvarro {
namespace {

// Qt keeps one font engine for all fonts alike in their first family, size, weight, style strategy
// and the like, with the fallback faces the first of them named after that family: a font that
// names another CJK face but is alike in all these draws in the first one's forms. Each face
// therefore comes with a style strategy of its own. The two draw outline faces alike, pixel for
// pixel: PreferQuality only chooses among the sizes of bitmap faces.
constexpr int kFaceMarks = QFont::PreferQuality;

struct CjkFace {
  const char* language;
  const char* family;
  int mark;
};

// The faces of the Noto CJK fonts the app installs with; the first is the default.
constexpr CjkFace kCjkFaces[] = {
    {"ja", "Noto Sans CJK JP", 0},
    {"zh", "Noto Sans CJK SC", QFont::PreferQuality},
};

const CjkFace& cjkFaceFor(const QString& language) {
  for (const CjkFace& face : kCjkFaces)
    if (language == QLatin1String(face.language)) return face;
  return kCjkFaces[0];
}

// Whether the system has `face`; asked once per face that it has (fontconfig resolves the name
// on each question).
bool cjkFaceInstalled(const CjkFace& face) {
  static QSet<const CjkFace*> found;
  if (found.contains(&face)) return true;
  if (!QFontDatabase::hasFamily(QString::fromLatin1(face.family))) return false;
  found.insert(&face);
  return true;
}

// The face the app font names after its own, the one the windows were given last, and the texts
// held for a switch to it.
struct CjkFacesNamed {
  QString own;
  const CjkFace* named = nullptr;
  const CjkFace* given = nullptr;
  TextLayoutHold held;
  // Whether the items below were noted for the switch to `named` (holdTextsForCjkFace).
  bool noted = false;
  // The items whose font named the app's faces with another CJK face than `named` as the texts
  // were held, those held included: the items of the windows a switch may give the face to.
  std::vector<QPointer<QQuickItem>> naming;
  // The families of a font naming each face of kCjkFaces after `own`.
  QStringList families[std::size(kCjkFaces)];
  FaceGivenAhead givenAhead;
  QSet<QFont> shown;  // the fonts held by holdFontsShown
  // The fonts given to the items for the face named, by the font each item had (and that font's
  // resolve mask, which an item's font passes on to the items that inherit it).
  QHash<std::pair<QFont, uint>, QFont> fontsGiven;
};

CjkFacesNamed& cjkFacesNamed() {
  static CjkFacesNamed faces;
  return faces;
}

// The families of a font naming `cjk` after the app's own face.
const QStringList& familiesNaming(const CjkFace& cjk) {
  return cjkFacesNamed().families[&cjk - kCjkFaces];
}

void setOwnFace(CjkFacesNamed& faces, const QString& own) {
  if (faces.own == own && !faces.families[0].isEmpty()) return;
  faces.own = own;
  for (const CjkFace& cjk : kCjkFaces) {
    QStringList& families = faces.families[&cjk - kCjkFaces];
    families = QStringList{own, QString::fromLatin1(cjk.family)};
  }
}

// `font` naming `cjk` after the app's own face, with that face's mark; the rest of its strategy
// stays.
QFont namingFace(QFont font, const CjkFace& cjk) {
  font.setFamilies(familiesNaming(cjk));
  font.setStyleStrategy(
      static_cast<QFont::StyleStrategy>((font.styleStrategy() & ~kFaceMarks) | cjk.mark));
  return font;
}

// `font` naming the face named, the same font (the same QFont, shared) for every item that had
// `font`: a font's engines are looked up once for each QFont, as it first lays a text out, not for
// each font alike (about 4 K instructions an item).
const QFont& givenFont(const QFont& font, CjkFacesNamed& faces) {
  const std::pair<QFont, uint> key{font, font.resolveMask()};
  const auto found = faces.fontsGiven.constFind(key);
  if (found != faces.fontsGiven.cend()) return *found;
  return *faces.fontsGiven.insert(key, namingFace(font, *faces.named));
}

// Whether `families` are those of the app's own face and one of the CJK faces, as the app font's.
bool namesTheAppFaces(const QStringList& families) {
  for (const CjkFace& cjk : kCjkFaces)
    if (families == familiesNaming(cjk)) return true;
  return false;
}

// Whether `font` names the app's faces with another CJK face than the one named now: whether
// namingFace would change it, told without making the font it would give (a walk of the window
// asks this of every item with a font).
bool namesAnotherAppFace(const QFont& font, const CjkFacesNamed& faces) {
  const QStringList families = font.families();
  return namesTheAppFaces(families) && (families != familiesNaming(*faces.named) ||
                                        (font.styleStrategy() & kFaceMarks) != faces.named->mark);
}

// Gives the windows' own fonts, which their controls and popups take theirs from, the face
// named; false when they were given it last.
bool giveFaceToWindowFonts(CjkFacesNamed& faces) {
  if (faces.given == faces.named) return false;
  faces.given = faces.named;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    const QVariant font = window->property("font");  // an ApplicationWindow's
    if (font.typeId() == QMetaType::QFont)
      window->setProperty("font", namingFace(font.value<QFont>(), *faces.named));
  }
  return true;
}

// Qt Quick gives a text the app font only as it is made, and a later app font reaches none of
// them. The controls take theirs from the window's font; every other item whose font names the
// app's faces is given the new CJK face here where its text needs it, its size, weight and the
// like kept.
void giveFaceInItems(QQuickItem* item, CjkFaceGiving giving) {
  giveCjkFace(item, giving);
  // Read through a const list: a loop over the list childItems() returns copies it first.
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) giveFaceInItems(child, giving);
}

// Notes the items in `item`'s tree whose font names the app's faces with another CJK face than
// `faces.named`, and holds the layout of the Texts among them whose string has a letter: texts a
// switch may give the face and a new string.
void noteItemsForFace(QQuickItem* item, CjkFacesNamed& faces) {
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  const std::optional<QFont> font = texts.fontOf(*item);
  if (font && namesAnotherAppFace(*font, faces)) {
    faces.naming.emplace_back(item);
    if (texts.isLaidOutText(*item)) {
      const std::optional<QString> text = texts.textOf(*item);
      if (text && CjkFaceTexts::hasLetter(*text)) faces.held.hold(item);
    }
  }
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) noteItemsForFace(child, faces);
}

}  // namespace

QString cjkFamilyFor(const QString& language) {
  return QString::fromLatin1(cjkFaceFor(language).family);
}

bool nameCjkFaceInAppFont(const QString& language) {
  const CjkFace& cjk = cjkFaceFor(language);
  if (!cjkFaceInstalled(cjk)) return false;
  const QFont font = QGuiApplication::font();
  // The face the app font resolves to, by its own name: a generic name ("Sans Serif") followed by
  // another family would no longer stand for the system's face.
  const QString own = QFontInfo(font).family();
  if (own == QLatin1String(cjk.family)) return false;
  CjkFacesNamed& faces = cjkFacesNamed();
  setOwnFace(faces, own);
  faces.fontsGiven.clear();
  faces.named = &cjk;
  const QFont named = namingFace(font, cjk);
  if (named != font) QGuiApplication::setFont(named);
  return true;
}

bool giveCjkFaceToWindows(CjkFaceGiving giving) {
  CjkFacesNamed& faces = cjkFacesNamed();
  if (!faces.named || !giveFaceToWindowFonts(faces)) return false;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (auto* quick = qobject_cast<QQuickWindow*>(window))
      giveFaceInItems(quick->contentItem(), giving);
  return true;
}

void holdTextsForCjkFace() {
  CjkFacesNamed& faces = cjkFacesNamed();
  if (!faces.named || faces.noted) return;
  faces.noted = true;
  // A text still held from the last switch is laid out before it is held again.
  TextLayoutDeferral::instance().complete();
  // The walk reads the items and holds texts (which lays nothing out): no class goes meanwhile.
  const ClassFacts::Walk walk;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (auto* quick = qobject_cast<QQuickWindow*>(window))
      noteItemsForFace(quick->contentItem(), faces);
}

void releaseTextsForCjkFace() {
  CjkFacesNamed& faces = cjkFacesNamed();
  if (!std::exchange(faces.noted, false)) {
    giveCjkFaceToWindows();
    return;
  }
  // The items noted are all of the windows' items that may take the face: those made since took
  // it from the app font, or take it from the window's font with the controls.
  giveFaceToWindowFonts(faces);
  for (const QPointer<QQuickItem>& item : std::exchange(faces.naming, {}))
    if (item) giveCjkFace(item);
  TextLayoutDeferral::instance().releaseShown(faces.held);
}

void nameCjkFace(const QString& language) {
  if (!nameCjkFaceInAppFont(language)) return;
  cjkFacesNamed().given = nullptr;  // windows made since the last naming have not been given it
  giveCjkFaceToWindows();
}

void giveCjkFace(QQuickItem* item, CjkFaceGiving giving) {
  CjkFacesNamed& faces = cjkFacesNamed();
  if (!faces.named) return;
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  const std::optional<QFont> font = texts.fontOf(*item);
  if (!font || !namesAnotherAppFace(*font, faces)) return;
  const std::optional<QString> text = texts.textOf(*item);
  const bool ownFace = text && texts.drawnInOwnFace(*text, faces.own);
  if (ownFace && (giving == CjkFaceGiving::needed || !CjkFaceTexts::hasLetter(*text))) {
    texts.watch(item);
    return;
  }
  const QFont& given = givenFont(*font, faces);
  texts.setFont(*item, given);
  if (ownFace && faces.givenAhead) faces.givenAhead(*text, given);
}

std::vector<QPointer<QQuickItem>> fontRoots(QQuickWindow& window) {
  std::vector<QPointer<QQuickItem>> roots{window.contentItem()};
  for (QObject* object : window.findChildren<QObject*>())
    if (object->inherits("QQuickPopup"))
      if (auto* content = qvariant_cast<QQuickItem*>(object->property("contentItem")))
        if (QQuickItem* popupItem = content->parentItem(); popupItem && !popupItem->parentItem())
          roots.emplace_back(popupItem);
  return roots;
}

void holdFontShown(QQuickItem& item) {
  CjkFacesNamed& faces = cjkFacesNamed();
  const std::optional<QFont> font = CjkFaceTexts::instance().fontOf(item);
  if (font && !faces.shown.contains(*font)) {
    static_cast<void>(QFontMetricsF(*font).height());  // its engines, from Qt's font cache
    faces.shown.insert(*font);
  }
}

bool holdsFontShown(const QFont& font) {
  return cjkFacesNamed().shown.contains(font);
}

void noteFaceGivenAhead(FaceGivenAhead noted) {
  cjkFacesNamed().givenAhead = std::move(noted);
}

}  // namespace lumvarro
