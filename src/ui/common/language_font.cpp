/*
 * Holds the two font families the texts bind to in one process-wide object; a setter signals only
 * on a real change, so bindings are not run for nothing.
 */
#include "ui/common/language_font.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QJSEngine>

namespace lumvarro {

// QFontInfo gives the family actually matched, which can differ from the one requested.
LanguageFont::LanguageFont()
    : family_(QFontInfo(QGuiApplication::font()).family()), figureFamily_(family_) {}

LanguageFont& LanguageFont::instance() {
  static LanguageFont* const font = new LanguageFont;  // lives as long as the process
  return *font;
}

LanguageFont* LanguageFont::create(QQmlEngine*, QJSEngine*) {
  LanguageFont* font = &instance();
  // Without this an engine could delete the object the others share.
  QJSEngine::setObjectOwnership(font, QJSEngine::CppOwnership);
  return font;
}

void LanguageFont::setFamily(const QString& family) {
  if (family == family_) return;
  family_ = family;
  Q_EMIT familyChanged();
}

void LanguageFont::setFigureFamily(const QString& family) {
  if (family == figureFamily_) return;
  figureFamily_ = family;
  Q_EMIT figureFamilyChanged();
}

}  // namespace lumvarro
