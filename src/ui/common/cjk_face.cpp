#include "ui/common/cjk_face.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

namespace lumvarro {
namespace {

struct CjkFace {
  const char* language;
  const char* family;
};

// The faces of the Noto CJK fonts the app installs with; the first is the default.
constexpr CjkFace kCjkFaces[] = {
    {"ja", "Noto Sans CJK JP"},
    {"zh", "Noto Sans CJK SC"},
};

}  // namespace

QString cjkFamilyFor(const QString& language) {
  for (const CjkFace& face : kCjkFaces)
    if (language == QLatin1String(face.language)) return QString::fromLatin1(face.family);
  return QString::fromLatin1(kCjkFaces[0].family);
}

void nameCjkFace(const QString& language) {
  const QString cjk = cjkFamilyFor(language);
  if (!QFontDatabase::hasFamily(cjk)) return;
  QFont font = QGuiApplication::font();
  // The face the app font resolves to, by its own name: a generic name ("Sans Serif") followed by
  // another family would no longer stand for the system's face.
  const QString own = QFontInfo(font).family();
  if (own == cjk) return;
  font.setFamilies({own, cjk});
  QGuiApplication::setFont(font);
}

}  // namespace lumvarro
