#include "app/memory/font_engines.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QString>

namespace lumvarro {

void forgetFontEnginesNotInUse() {
  // The fonts texts draw with stay as they were: the window is not told the database changed,
  // or Qt Quick would lay out every text and make every glyph it draws again.
  const QSignalBlocker quiet(QGuiApplication::instance());
  // Two empty glyphs of the family "Lumvarro Blank" (tools/fonts/blank_font.py writes it).
  const int blank = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/blank.ttf"));
  if (blank < 0) return;
  QFontDatabase::removeApplicationFont(blank);
  static_cast<void>(QFontDatabase::families());
}

}  // namespace lumvarro
