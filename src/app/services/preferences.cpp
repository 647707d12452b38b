#include "app/services/preferences.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <functional>

namespace lumvarro {

QString Preferences::defaultFilePath() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return QDir(dir).filePath(QStringLiteral("preferences.ini"));
}

Preferences::Preferences(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  QObject::connect(&writeTimer_, &QTimer::timeout, [this] { sync(); });
  holdWrites();
}

Preferences::~Preferences() {
  if (writeTimer_.isActive()) sync();
}

void Preferences::setSoon(const QString& key, const QVariant& value) {
  settings_->setValue(key, value);
  writeTimer_.start();
}

namespace {

// QSettings writes its changes from the event loop as soon as it can (an UpdateRequest it posts to
// itself); while `held` says a later write is due, that request is dropped: the later write takes
// every change.
class WriteHold : public QObject {
 public:
  explicit WriteHold(std::function<bool()> held) : held_(std::move(held)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest && held_();
  }

 private:
  std::function<bool()> held_;
};

}  // namespace

void Preferences::holdWrites() {
  writeHold_ = std::make_unique<WriteHold>([this] { return writeTimer_.isActive(); });
  settings_->installEventFilter(writeHold_.get());
}

std::optional<QString> Preferences::string(const QString& key) const {
  if (!settings_->contains(key)) return std::nullopt;
  const QVariant v = settings_->value(key);
  // An unquoted text with commas reads as a list: its parts, joined as the file wrote them.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
  if (v.canConvert<QString>()) return v.toString();
  // A typed value ("@Variant(...)") with no text form, or one Qt cannot load at all.
  return QStringLiteral("@Variant(%1)").arg(QLatin1String(v.typeName()));
}

namespace {

// The text after "key=" on the line of `key` in the [General] section of an INI file (where
// QSettings keeps keys without a group), with the lines a trailing backslash continues; nullopt
// when there is no such line.
std::optional<QByteArray> rawIniValue(const QString& filePath, const QString& key) {
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QList<QByteArray> lines = file.readAll().split('\n');
  const QByteArray wanted = key.toUtf8();
  bool general = true;  // lines before any section header belong to [General]
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    if (line.startsWith('[')) {
      general = line == "[General]";
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (!general || equals < 0 || line.left(equals).trimmed() != wanted) continue;
    QByteArray value = line.mid(equals + 1).trimmed();
    while (value.endsWith('\\') && ++i < lines.size()) {
      value.chop(1);
      value += lines[i].trimmed();
    }
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> Preferences::asStored(const QString& key) const {
  if (!settings_->contains(key)) return std::nullopt;
  const QVariant v = settings_->value(key);
  if (v.typeId() == QMetaType::QString) return v.toString();
  const std::optional<QByteArray> raw = rawIniValue(settings_->fileName(), key);
  if (!raw) return std::nullopt;
  // QSettings writes its files in UTF-8; a line that is not keeps each byte as one character.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(*raw);
  return utf8.hasError() ? QString::fromLatin1(*raw) : text;
}

std::optional<QStringList> Preferences::stringList(const QString& key) const {
  const QVariant v = settings_->value(key);
  if (!v.isValid()) return std::nullopt;
  return v.toStringList();
}

std::optional<int> Preferences::integer(const QString& key) const {
  const QVariant v = settings_->value(key);
  bool ok = false;
  const int value = v.toInt(&ok);
  if (!v.isValid() || !ok) return std::nullopt;
  return value;
}

void Preferences::setString(const QString& key, const QString& value) {
  settings_->setValue(key, value);
}

void Preferences::setStringList(const QString& key, const QStringList& value) {
  settings_->setValue(key, value);
}

void Preferences::setInteger(const QString& key, int value) {
  settings_->setValue(key, value);
}

void Preferences::remove(const QString& key) {
  settings_->remove(key);
}

namespace {

bool sameContent(const QSettings& a, const QSettings& b) {
  const QStringList keys = a.allKeys();
  if (keys != b.allKeys()) return false;
  return std::all_of(keys.begin(), keys.end(),
                     [&](const QString& key) { return a.value(key) == b.value(key); });
}

}  // namespace

bool Preferences::writable() const {
  // Every write makes a file named after this one beside it (a few characters longer), then
  // renames it over this one; where the file is a link, beside the file it names.
  const QFileInfo file(settings_->fileName());
  QFile probe((file.exists() ? file.canonicalFilePath() : file.absoluteFilePath()) +
              QStringLiteral(".") + QString::number(QRandomGenerator::global()->generate(), 36));
  if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  probe.remove();
  return true;
}

bool Preferences::sync() {
  writeTimer_.stop();
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return true;
  // QSettings keeps the first error it met for good (a file it could not parse at start, an
  // earlier failed write), so its status does not tell how this write went. The file does: read
  // it afresh and see whether it now holds what was written.
  auto reread = std::make_unique<QSettings>(settings_->fileName(), QSettings::IniFormat);
  if (reread->status() != QSettings::NoError || !sameContent(*settings_, *reread)) return false;
  settings_ = std::move(reread);
  holdWrites();
  return true;
}

}  // namespace lumvarro
