/*
 * Supplies what a saved card needs: its PNG bytes, a proposed name and folder, and the completed
 * suffix of the chosen path.
 */
#include "dialogs/card/card_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/services/user_folders.h"

namespace lumvarro::card {

QString cardFileName(const QString& character, const QDateTime& when) {
  return character + when.toString(QStringLiteral("yyyyMMdd")) +
         when.toString(QStringLiteral("HHmmss")) + QStringLiteral(".png");
}

QString picturesFolder() {
  return userFolder(QStandardPaths::PicturesLocation);
}

QString withPngSuffix(const QString& path) {
  // Only the part after the last dot counts: "card.PNG" stays as it is, while "card.v2" becomes
  // "card.v2.png".
  if (QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
    return path;
  return path + QStringLiteral(".png");
}

std::optional<QByteArray> pngBytes(const QImage& picture) {
  if (picture.isNull()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return std::nullopt;
  return bytes;
}

}  // namespace lumvarro::card
