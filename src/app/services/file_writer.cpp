#include "app/services/file_writer.h"

#include <QSaveFile>

namespace lumvarro {

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                       file.flush() && file.error() == QFileDevice::NoError;
  const QString why = file.errorString();
  if (!written) {
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace lumvarro
