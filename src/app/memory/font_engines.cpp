#include "app/memory/font_engines.h"

#include <QFontDatabase>
#include <QString>

namespace lumvarro {

void forgetFontEnginesNotInUse() {
  // Two empty glyphs of the family "Lumvarro Blank" (tools/fonts/blank_font.py writes it).
  const int blank = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/blank.ttf"));
  if (blank < 0) return;
  QFontDatabase::removeApplicationFont(blank);
  static_cast<void>(QFontDatabase::families());
}

}  // namespace lumvarro
