/*
 * Checks that the path can take a file, then writes through QSaveFile, which gathers the bytes in
 * a temporary file and puts it in the target's place only at commit().
 */
#include "app/services/file_writer.h"

#include <QFileInfo>
#include <QSaveFile>

#include "app/record_texts.h"

namespace lumvarro {

std::optional<std::string_view> unusableTarget(const QString& path) {
  if (path.isEmpty()) return record_texts::targetWithoutName;
  const QFileInfo target(path);
  if (target.isDir()) return record_texts::targetIsFolder;
  // exists() follows a link; a dangling one is no regular file either.
  if ((target.exists() || target.isSymLink()) && !target.isFile())
    return record_texts::targetNotAFile;
  return std::nullopt;
}

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
  if (const auto problem = unusableTarget(path))
    return QString::fromUtf8(problem->data(), static_cast<qsizetype>(problem->size()));
  QSaveFile file(path);
  // A short write counts as a failure, and flush() brings out errors that buffered bytes would
  // still hide.
  const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                       file.flush() && file.error() == QFileDevice::NoError;
  // Taken before cancelWriting(), so that the reason is that of the failed write.
  const QString why = file.errorString();
  if (!written) {
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace lumvarro
