#include "main/app_entry.h"

#include <QQuickStyle>

namespace lumvarro {

void prepareQuickStyle() {
  QQuickStyle::setStyle(QStringLiteral("Material"));
}

std::optional<QString> launchLinkFrom(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i)
    if (arguments.at(i).contains(QStringLiteral("://"))) return arguments.at(i);
  return std::nullopt;
}

}  // namespace lumvarro
