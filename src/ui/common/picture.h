#pragma once
// A picture of a card: an image of the assets, or, where none stands for the key, a placeholder;
// a monogram is letters on a colour, drawn by the QML.

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <string_view>

namespace lumvarro::layout {

struct Picture {
  QString source;   // an image URL, or "" for a monogram
  QString letters;  // the monogram's letters
  QColor color;     // the monogram's colour, darkened where its white letters would not read

  bool operator==(const Picture&) const = default;
};

// The image shown for a key the tables lack.
inline constexpr std::string_view kPlaceholderImage = "images/placeholder.svg";

// "qrc:/assets/<path>" when the app ships the file, else ""; each path is looked up once.
QString assetUrl(std::string_view path);
// The asset at `path`, or the placeholder when `path` is empty or not shipped.
Picture assetPicture(std::string_view path);
Picture monogram(const QString& letters, const QColor& color);
// A character's monogram, the same in every view: the initials of the first two words of its
// English name, a leading "The" left out ("Hu Tao" -> "HT", "Ganyu" -> "G", "The Wanderer" ->
// "W"); "?" for a key the character table lacks.
QString characterMonogram(std::string_view key);
// A character's portrait: its monogram on its theme colour, "?" on grey for a key the character
// table lacks.
Picture characterPortrait(std::string_view key);
// The URL of one of our monochrome icons ("save", "share", ...); buttons tint it.
QString iconUrl(std::string_view name);

QVariantMap toVariant(const Picture& picture);

}  // namespace lumvarro::layout
