#pragma once
// Writing a whole file at once: the bytes replace the file only when all of them are written, so
// a failed write leaves an existing file as it was.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace lumvarro {

// Why `path` cannot take a saved file, as the English text of the message the player reads: no
// name was given, it is a folder, or it is something other than a regular file (a FIFO, a device),
// which a save must not replace. nullopt for a regular file or a new name.
std::optional<std::string_view> unusableTarget(const QString& path);

// nullopt when the file holds `bytes`; otherwise the reason it could not be written. A target that
// `unusableTarget` refuses is not touched.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace lumvarro
