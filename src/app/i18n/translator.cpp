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
  const auto found = table_.constFind(english);
  return found == table_.constEnd() || found->isEmpty() ? english : *found;
}

}  // namespace lumvarro
