#include "app/i18n/translator.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/i18n/translated.h"

namespace lumvarro {

const QStringList& Translator::supportedLanguages() {
  static const QStringList codes{QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("ja")};
  return codes;
}

namespace {

// The English table, read once for every translator of the process (each model that works out a
// shape makes one of its own).
const QHash<QString, QString>& englishTable() {
  static const QHash<QString, QString> table = Translator::loadTable(QStringLiteral("en"));
  return table;
}

void addTableFile(QHash<QString, QString>& table, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  for (auto it = object.begin(); it != object.end(); ++it) table.insert(it.key(), it->toString());
}

}  // namespace

Translator::Translator(QObject* parent) : QObject(parent) {}

QHash<QString, QString> Translator::loadTable(const QString& code) {
  // The shell's table, then each view's own table in assets/langs/<view>/<code>.json.
  QHash<QString, QString> table;
  const QString root = QStringLiteral(":/assets/langs");
  addTableFile(table, QStringLiteral("%1/%2.json").arg(root, code));
  const QStringList views = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& view : views)
    addTableFile(table, QStringLiteral("%1/%2/%3.json").arg(root, view, code));
  return table;
}

bool Translator::setLanguage(const QString& code) {
  if (!supportedLanguages().contains(code)) return false;
  if (code == language_ && !table_.isEmpty()) return true;
  if (!table_.isEmpty()) lookedBefore_[language_] = std::move(looked_);
  language_ = code;
  QHash<QString, QString>& table = tables_[code];
  if (table.isEmpty()) table = code == QStringLiteral("en") ? englishTable() : loadTable(code);
  table_ = table;
  const auto before = lookedBefore_.find(code);
  looked_ = before != lookedBefore_.end() ? std::move(before->second) : TextKeyMap<QString>{};
  if (before != lookedBefore_.end()) lookedBefore_.erase(before);
  Q_EMIT languageChanged();
  return true;
}

namespace {

struct LanguageFamily {
  const char* language;
  const char* family;  // stands for the own face, then `cjk`
  const char* cjk;
  QFont::HintingPreference hinting;
};
constexpr LanguageFamily kFamilies[] = {
    {"zh", "Lumvarro zh", "Noto Sans CJK SC", QFont::PreferDefaultHinting},
    {"ja", "Lumvarro ja", "Noto Sans CJK JP", QFont::PreferVerticalHinting},
};

}  // namespace

bool Translator::drawsWithACjkFace(const QString& language) {
  for (const LanguageFamily& f : kFamilies)
    if (language == QLatin1String(f.language)) return true;
  return false;
}

QFont Translator::fontFor(const QString& language) {
  static const bool named = [] {
    const QString own = QFontInfo(QGuiApplication::font()).family();
    for (const LanguageFamily& f : kFamilies)
      QFont::insertSubstitutions(QString::fromLatin1(f.family), {own, QString::fromLatin1(f.cjk)});
    return true;
  }();
  static_cast<void>(named);
  QFont font;
  font.setFamily(QGuiApplication::font().family());
  for (const LanguageFamily& f : kFamilies) {
    if (language != QLatin1String(f.language)) continue;
    font.setFamily(QString::fromLatin1(f.family));
    font.setHintingPreference(f.hinting);
  }
  return font;
}

QString Translator::translate(const QString& english) const {
  for (const QHash<QString, QString>* table : {&table_, &englishTable()}) {
    const auto found = table->constFind(english);
    if (found != table->constEnd() && !found->isEmpty()) return *found;
  }
  return english;
}

QString Translator::translateUtf8(std::string_view english) const {
  if (const auto found = looked_.find(english); found != looked_.end()) return found->second;
  QString translation =
      translate(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
  looked_.emplace(std::string(english), translation);
  return translation;
}

QString translated(const Translator& tr, std::string_view english) {
  return tr.translateUtf8(english);
}

}  // namespace lumvarro
