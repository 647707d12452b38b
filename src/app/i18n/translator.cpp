#include "app/i18n/translator.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <array>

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

namespace translator_fonts {

// The app's families, each the app font's own face followed by CJK faces. Qt 6.4 keeps one merged
// font engine for fonts alike in all but the faces they fall back on when those are as many (its
// font cache compares their number, not their names): a Japanese family of two faces would draw
// with the Chinese family's engine, in Chinese forms, once that was made first, or the other way
// round. Japanese falls back on the Chinese face after its own, which keeps the two apart.
struct LanguageFamily {
  const char* family;
  std::array<const char*, 2> cjkFaces;  // after the own face; nullptr for none
};
constexpr LanguageFamily kChineseForms{"Lumvarro", {"Noto Sans CJK SC", nullptr}};
constexpr LanguageFamily kJapaneseForms{"Lumvarro ja", {"Noto Sans CJK JP", "Noto Sans CJK SC"}};

const LanguageFamily& familyOf(const QString& language) {
  return language == QLatin1String("ja") ? kJapaneseForms : kChineseForms;
}

// Names the families once for the process, with the app font's face it started with.
void nameFamilies() {
  static const bool named = [] {
    const QString own = QFontInfo(QGuiApplication::font()).family();
    for (const LanguageFamily& f : {kChineseForms, kJapaneseForms}) {
      QStringList faces{own};
      for (const char* face : f.cjkFaces)
        if (face) faces << QString::fromLatin1(face);
      QFont::insertSubstitutions(QString::fromLatin1(f.family), faces);
    }
    return true;
  }();
  static_cast<void>(named);
}

}  // namespace translator_fonts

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
  const bool familyKept =
      &translator_fonts::familyOf(code) == &translator_fonts::familyOf(language_);
  language_ = code;
  QHash<QString, QString>& table = tables_[code];
  if (table.isEmpty()) table = code == QStringLiteral("en") ? englishTable() : loadTable(code);
  table_ = table;
  const auto before = lookedBefore_.find(code);
  looked_ = before != lookedBefore_.end() ? std::move(before->second) : TextKeyMap<QString>{};
  if (before != lookedBefore_.end()) lookedBefore_.erase(before);
  Q_EMIT languageChanged();
  if (!familyKept) Q_EMIT fontFamilyChanged();
  return true;
}

QString Translator::fontFamilyFor(const QString& language) {
  translator_fonts::nameFamilies();
  return QString::fromLatin1(translator_fonts::familyOf(language).family);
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
