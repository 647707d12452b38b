#pragma once
// The lines of an INI file as QSettings reads them, found in the file's own bytes: what a key holds
// as it stands in the file, whatever its form, before any rewrite of the file changes it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace lumvarro {

// Every line of `file` that QSettings reads as the top-level `key` (in no section, or under a
// "[General]" header in any case; the key written plainly or escaped), in file order. Each is given
// as the bytes after the line's "=", up to where the line ends: continued lines, quoted line
// breaks, a trailing comment and the spaces around the value as they stand; the line break that
// ends it left out.
QList<QByteArray> iniValueLines(const QByteArray& file, QStringView key);

// The same, read from the file at `path`; nullopt when it cannot be read.
std::optional<QList<QByteArray>> iniValueLinesIn(const QString& path, QStringView key);

}  // namespace lumvarro
