#pragma once
// Writing a whole file at once: the bytes replace the file only when all of them are written, so
// a failed write leaves an existing file as it was.

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumvarro {

// nullopt when the file holds `bytes`; otherwise the reason it could not be written.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace lumvarro
