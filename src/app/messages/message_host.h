#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>

namespace lumvarro {

class Translator;
class ThemeController;

// The bottom message of the main screen: one at a time, each with a "×" action that hides it.
class MessageHost : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(bool shown READ shown NOTIFY messageChanged)
  Q_PROPERTY(QString text READ text NOTIFY messageChanged)
  Q_PROPERTY(QColor color READ color NOTIFY messageChanged)
  Q_PROPERTY(QString actionText READ actionText CONSTANT)
 public:
  static constexpr int kOneDayMs = 24 * 60 * 60 * 1000;
  static constexpr int kShortMs = 4000;

  MessageHost(const Translator& tr, const ThemeController& theme, QObject* parent = nullptr);

  // Red, "Error: " and the message, shown for one day until dismissed.
  void showError(const QString& message);
  // Blue "Loading.....".
  void showProgress();
  // An already translated text in the theme colour.
  void showSuccess(const QString& text);
  // Any text on any background, for the given time.
  void show(const QString& text, const QColor& color, int durationMs);

  // dismissSnackBar: hides the message shown now; nothing when none is shown.
  Q_INVOKABLE void dismiss();

  bool shown() const { return shown_; }
  QString text() const { return text_; }
  QColor color() const { return color_; }
  QString actionText() const { return QStringLiteral("×"); }

 signals:
  void messageChanged();

 private:
  const Translator& tr_;
  const ThemeController& theme_;
  QTimer timer_;
  bool shown_ = false;
  QString text_;
  QColor color_;
};

}  // namespace lumvarro
