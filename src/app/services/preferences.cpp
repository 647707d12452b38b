#include "app/services/preferences.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <functional>

namespace lumvarro {

QString Preferences::defaultFilePath() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return QDir(dir).filePath(QStringLiteral("preferences.ini"));
}

Preferences::Preferences(const QString& filePath, FileWrites writes)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  QObject::connect(&writeTimer_, &QTimer::timeout, [this] { sync(); });
  if (writes == FileWrites::held) held_.emplace();
  holdWrites();
}

Preferences::~Preferences() {
  if (writeTimer_.isActive()) sync();
}

void Preferences::setSoon(const QString& key, const QVariant& value) {
  put(key, value);
  // While writes are held, letting them go starts the write.
  if (!held_) writeTimer_.start();
}

void Preferences::releaseFileWrites() {
  if (!held_) return;
  const std::map<QString, QVariant> held = std::move(*held_);
  held_.reset();
  for (const auto& [key, value] : held) put(key, value);
  if (!held.empty()) writeTimer_.start();
}

QVariant Preferences::storedValue(const QString& key) const {
  if (held_)
    if (const auto found = held_->find(key); found != held_->end()) return found->second;
  return settings_->value(key);
}

bool Preferences::contains(const QString& key) const {
  if (held_)
    if (const auto found = held_->find(key); found != held_->end()) return found->second.isValid();
  return settings_->contains(key);
}

void Preferences::put(const QString& key, const QVariant& value) {
  if (held_) {
    (*held_)[key] = value;
  } else if (value.isValid()) {
    settings_->setValue(key, value);
  } else {
    settings_->remove(key);
  }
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
  if (!contains(key)) return std::nullopt;
  const QVariant v = storedValue(key);
  // An unquoted text with commas reads as a list: its parts, joined as the file wrote them.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
  if (v.canConvert<QString>()) return v.toString();
  // A typed value ("@Variant(...)") with no text form, or one Qt cannot load at all.
  return QStringLiteral("@Variant(%1)").arg(QLatin1String(v.typeName()));
}

std::optional<QStringList> Preferences::stringList(const QString& key) const {
  const QVariant v = storedValue(key);
  if (!v.isValid()) return std::nullopt;
  return v.toStringList();
}

std::optional<int> Preferences::integer(const QString& key) const {
  const QVariant v = storedValue(key);
  bool ok = false;
  const int value = v.toInt(&ok);
  if (!v.isValid() || !ok) return std::nullopt;
  return value;
}

void Preferences::setString(const QString& key, const QString& value) {
  put(key, value);
}

void Preferences::setStringList(const QString& key, const QStringList& value) {
  put(key, value);
}

void Preferences::setInteger(const QString& key, int value) {
  put(key, value);
}

void Preferences::remove(const QString& key) {
  put(key, QVariant());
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
  if (held_) return false;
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
