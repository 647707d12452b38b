#pragma once
// The picture file of a saved damage card: its name, the folder it is proposed in and its bytes.

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

namespace lumvarro::card {

// The character key, the date (yyyyMMdd) and the time (HHmmss) of `when`, and ".png":
// "ganyu20230131093015.png".
QString cardFileName(const QString& character, const QDateTime& when);

// The user's pictures folder, made when missing; the home folder where the system names none.
QString picturesFolder();

// `path` with ".png" appended unless it already ends in ".png" (in any case).
QString withPngSuffix(const QString& path);

// The picture as PNG bytes; nullopt when it is empty or cannot be encoded.
std::optional<QByteArray> pngBytes(const QImage& picture);

}  // namespace lumvarro::card
