/*
 * Turns asset paths and character keys into the pictures that cards show. Paths go through
 * assetUrl, which remembers its answers; characters are looked up in the table and become letters
 * on a colour, and toVariant hands the result to QML as a map.
 */
#include "ui/common/picture.h"

#include <QFile>
#include <QStringList>

#include "app/text_key_map.h"
#include "app/theme/contrast.h"
#include "app/theme/material_colors.h"
#include "engine/tables/characters.h"

namespace lumvarro::layout {

QString assetUrl(std::string_view path) {
  if (path.empty()) return {};
  // The shipped assets never change while the app runs: each path is looked up once.
  static TextKeyMap<QString> urls;
  // Misses are remembered too, as empty strings, so a path that is not shipped costs one file
  // check. The map has no lock, so calls must not overlap across threads.
  if (const auto found = urls.find(path); found != urls.end()) return found->second;
  const QString resource = QStringLiteral(":/assets/") +
                           QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  // The resource path already starts with a colon, so "qrc" in front completes the URL.
  QString url = QFile::exists(resource) ? QStringLiteral("qrc") + resource : QString();
  urls.emplace(std::string(path), url);
  return url;
}

QString iconUrl(std::string_view name) {
  return assetUrl("images/icons/" + std::string(name) + ".svg");
}

Picture assetPicture(std::string_view path) {
  QString source = assetUrl(path);
  if (source.isEmpty()) source = assetUrl(kPlaceholderImage);
  return {source, {}, {}};
}

Picture monogram(const QString& letters, const QColor& color) {
  // The letters are white.
  return {{}, letters, fillUnderWhiteText(color)};
}

QString characterMonogram(std::string_view key) {
  const CharacterRow* row = findCharacter(key);
  if (!row) return QStringLiteral("?");
  QStringList words = QString::fromUtf8(row->en.data(), static_cast<qsizetype>(row->en.size()))
                          .split(u' ', Qt::SkipEmptyParts);
  // Dropped only when another word follows, so a name that is just "The" still gives "T".
  if (words.size() > 1 && words.front() == u"The") words.removeFirst();
  QString letters;
  // SkipEmptyParts leaves no empty word, so front() is valid; mid(0, 2) accepts a single word.
  for (const QString& word : words.mid(0, 2)) letters += word.front().toUpper();
  return letters;
}

Picture characterPortrait(std::string_view key) {
  const CharacterRow* row = findCharacter(key);
  if (!row) return monogram(QStringLiteral("?"), material::color(material::Swatch::grey));
  // A theme colour name that matches no swatch falls back to grey, but the letters stay.
  const material::Swatch swatch =
      material::swatchByName(row->tcolor).value_or(material::Swatch::grey);
  return monogram(characterMonogram(key), material::color(swatch));
}

QVariantMap toVariant(const Picture& picture) {
  return {{QStringLiteral("source"), picture.source},
          {QStringLiteral("letters"), picture.letters},
          {QStringLiteral("color"), picture.color}};
}

}  // namespace lumvarro::layout
