#include "main/app_entry.h"

#include <QQuickStyle>

namespace lumvarro {

void prepareQuickStyle() {
  QQuickStyle::setStyle(QStringLiteral("Material"));
}

}  // namespace lumvarro
