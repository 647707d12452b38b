#include "ui/common/picture.h"

#include <QFile>

namespace lumvarro::layout {

QString assetUrl(std::string_view path) {
  if (path.empty()) return {};
  const QString resource = QStringLiteral(":/assets/") +
                           QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  return QFile::exists(resource) ? QStringLiteral("qrc") + resource : QString();
}

Picture assetPicture(std::string_view path) {
  QString source = assetUrl(path);
  if (source.isEmpty()) source = assetUrl(kPlaceholderImage);
  return {source, {}, {}};
}

Picture monogram(const QString& letters, const QColor& color) {
  return {{}, letters, color};
}

QVariantMap toVariant(const Picture& picture) {
  return {{QStringLiteral("source"), picture.source},
          {QStringLiteral("letters"), picture.letters},
          {QStringLiteral("color"), picture.color}};
}

}  // namespace lumvarro::layout
