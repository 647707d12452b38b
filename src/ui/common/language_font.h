#pragma once
// The font family every text of the app draws in: the language's (Translator::fontFamilyFor), set
// by the app as the language changes. The texts bind to it through this one object, which QML
// finds at once, rather than through their window's font, which each text would look its window
// up for again on every change. One object for the whole process, shared by every engine.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace lumvarro {

class LanguageFont : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString family READ family NOTIFY familyChanged)
  // The family of the texts that hold only figures (digits and signs): the app's own face draws
  // them alike in every language's family, so they keep this one and a switch leaves them be.
  Q_PROPERTY(QString figureFamily READ figureFamily NOTIFY figureFamilyChanged)
 public:
  static LanguageFont& instance();
  // The object QML sees as LanguageFont: the process's one, kept by C++.
  static LanguageFont* create(QQmlEngine*, QJSEngine*);

  // Until the app sets them, the application font's family.
  QString family() const { return family_; }
  void setFamily(const QString& family);
  QString figureFamily() const { return figureFamily_; }
  void setFigureFamily(const QString& family);

 Q_SIGNALS:
  void familyChanged();
  void figureFamilyChanged();

 private:
  LanguageFont();

  QString family_;
  QString figureFamily_;
};

}  // namespace lumvarro
