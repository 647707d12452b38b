#include "ui/common/cjk_face.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "ui/common/cjk_face_hold.h"
#include "ui/common/cjk_face_texts.h"

namespace lumvarro {
namespace {

// Qt keeps one font engine for all fonts alike in their first family, size, weight, style strategy
// and the like and in the number of faces they name after the first, with the fallback faces the
// first of them named: a font that names another CJK face but is alike in all these draws in the
// first one's forms. Each face is therefore named a number of times of its own (a face named again
// adds nothing to draw with). Anything else that told them apart (a style strategy) would reach
// the font engine of the app's own face too, which Qt loads for the first family alone: named so,
// both CJK faces draw their Latin letters and figures through the one engine of the own face, and
// its glyphs, drawn once, serve every language.
struct CjkFace {
  const char* language;
  const char* family;
  int namings;  // the times the app font names it
};

// The faces of the Noto CJK fonts the app installs with; the first is the default.
constexpr CjkFace kCjkFaces[] = {
    {"ja", "Noto Sans CJK JP", 1},
    {"zh", "Noto Sans CJK SC", 2},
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
};

CjkFacesNamed& cjkFacesNamed() {
  static CjkFacesNamed faces;
  return faces;
}

// The families of a font naming `cjk` after `own`.
QStringList namedFamilies(const QString& own, const CjkFace& cjk) {
  QStringList families{own};
  for (int i = 0; i < cjk.namings; ++i) families << QString::fromLatin1(cjk.family);
  return families;
}

// `font` naming `cjk` after `own`.
QFont namingFace(QFont font, const QString& own, const CjkFace& cjk) {
  font.setFamilies(namedFamilies(own, cjk));
  return font;
}

// Whether `font` names `own` and one of the CJK faces, as the app font does.
bool namesTheAppFaces(const QFont& font, const QString& own) {
  const QStringList families = font.families();
  if (families.size() < 2 || families.first() != own) return false;
  for (const CjkFace& face : kCjkFaces) {
    const auto isFace = [&face](const QString& family) {
      return family == QLatin1String(face.family);
    };
    if (families.size() == 1 + face.namings &&
        std::all_of(families.begin() + 1, families.end(), isFace))
      return true;
  }
  return false;
}

// Qt Quick gives a text the app font only as it is made, and a later app font reaches none of
// them. The controls take theirs from the window's font; every other item whose font names the
// app's faces is given the new CJK face here where its text needs it, its size, weight and the
// like kept.
void giveFaceInItems(QQuickItem* item, CjkFaceGiving giving) {
  giveCjkFace(item, giving);
  for (QQuickItem* child : item->childItems()) giveFaceInItems(child, giving);
}

// Holds the layout of the Texts in `item`'s tree whose font names the app's faces with another
// CJK face than `faces.named` and whose string has a letter: texts a switch may give the face and
// a new string.
void holdTextsInItems(QQuickItem* item, CjkFacesNamed& faces) {
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  if (texts.isLaidOutText(*item)) {
    const std::optional<QFont> font = texts.fontOf(*item);
    if (font && namesTheAppFaces(*font, faces.own) &&
        namingFace(*font, faces.own, *faces.named) != *font) {
      const std::optional<QString> text = texts.textOf(*item);
      if (text && CjkFaceTexts::hasLetter(*text)) faces.held.hold(item);
    }
  }
  for (QQuickItem* child : item->childItems()) holdTextsInItems(child, faces);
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
  faces.own = own;
  faces.named = &cjk;
  const QFont named = namingFace(font, own, cjk);
  if (named != font) QGuiApplication::setFont(named);
  return true;
}

bool giveCjkFaceToWindows(CjkFaceGiving giving) {
  CjkFacesNamed& faces = cjkFacesNamed();
  if (!faces.named || faces.given == faces.named) return false;
  faces.given = faces.named;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) continue;
    // An ApplicationWindow's font, which its controls and popups take theirs from.
    const QVariant font = quick->property("font");
    if (font.typeId() == QMetaType::QFont)
      quick->setProperty("font", namingFace(font.value<QFont>(), faces.own, *faces.named));
    giveFaceInItems(quick->contentItem(), giving);
  }
  return true;
}

void holdTextsForCjkFace() {
  CjkFacesNamed& faces = cjkFacesNamed();
  if (!faces.named || faces.held.holding()) return;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (auto* quick = qobject_cast<QQuickWindow*>(window))
      holdTextsInItems(quick->contentItem(), faces);
}

void releaseTextsForCjkFace() {
  CjkFacesNamed& faces = cjkFacesNamed();
  // The windows' items, the texts held among them, where the face is new to them; else the texts
  // held alone, which named another face.
  if (!giveCjkFaceToWindows())
    for (const QPointer<QQuickItem>& text : faces.held.held())
      if (text) giveCjkFace(text);
  faces.held.release();
}

void nameCjkFace(const QString& language) {
  if (!nameCjkFaceInAppFont(language)) return;
  cjkFacesNamed().given = nullptr;  // windows made since the last naming have not been given it
  giveCjkFaceToWindows();
}

void giveCjkFace(QQuickItem* item, CjkFaceGiving giving) {
  const CjkFacesNamed& faces = cjkFacesNamed();
  if (!faces.named) return;
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  const std::optional<QFont> font = texts.fontOf(*item);
  if (!font || !namesTheAppFaces(*font, faces.own)) return;
  const QFont named = namingFace(*font, faces.own, *faces.named);
  if (named == *font) return;
  const std::optional<QString> text = texts.textOf(*item);
  if (text && texts.drawnInOwnFace(*text, faces.own) &&
      (giving == CjkFaceGiving::needed || !CjkFaceTexts::hasLetter(*text)))
    texts.watch(item);
  else
    texts.setFont(*item, named);
}

}  // namespace lumvarro
