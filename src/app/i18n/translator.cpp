#include "app/i18n/translator.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumvarro {

const QStringList& Translator::supportedLanguages() {
  static const QStringList codes{QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("ja")};
  return codes;
}

Translator::Translator(QObject* parent) : QObject(parent) {}

QHash<QString, QString> Translator::loadTable(const QString& code) {
  QHash<QString, QString> table;
  QFile file(QStringLiteral(":/assets/langs/%1.json").arg(code));
  if (!file.open(QIODevice::ReadOnly)) return table;
  const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  for (auto it = object.begin(); it != object.end(); ++it) table.insert(it.key(), it->toString());
  return table;
}

bool Translator::setLanguage(const QString& code) {
  if (!supportedLanguages().contains(code)) return false;
  if (code == language_ && !table_.isEmpty()) return true;
  language_ = code;
  table_ = loadTable(code);
  emit languageChanged();
  return true;
}

QString Translator::translate(const QString& english) const {
  for (const QHash<QString, QString>* table : {&table_, &english_}) {
    const auto found = table->constFind(english);
    if (found != table->constEnd() && !found->isEmpty()) return *found;
  }
  return english;
}

}  // namespace lumvarro
