#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace lumvarro {

class Translator;

// What a message tells; its colour follows from it alone, whatever the theme or the place that
// shows it.
enum class MessageKind {
  error,     // deep red, apart from every theme's fill: a failure, or a state the player must
             // know of
  progress,  // blue: "Loading....."
  success,   // green: an outcome that worked
  neutral,   // dark grey: a plain acknowledgement
};

// The colour a message of that kind stands for.
QColor messageColor(MessageKind kind);

// A button on a message beside its "×": its translated label and what it does.
struct MessageAction {
  QString label;
  std::function<void()> run;
};

// The bottom message: one at a time, each with a "×" action that hides it. A message belongs to
// the place that was in front when it was shown: the main screen, or the dialog open on top, which
// shows it inside itself; closing that dialog hides it, so it never follows the player elsewhere.
// A message may carry one action besides its "×".
class MessageHost : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(bool shown READ shown NOTIFY messageChanged)
  Q_PROPERTY(QString text READ text NOTIFY messageChanged)
  Q_PROPERTY(QColor color READ color NOTIFY messageChanged)
  Q_PROPERTY(QColor barColor READ barColor NOTIFY messageChanged)
  Q_PROPERTY(QString place READ place NOTIFY messageChanged)
  Q_PROPERTY(QString actionText READ actionText CONSTANT)
  Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY messageChanged)
 public:
  static constexpr int kOneDayMs = 24 * 60 * 60 * 1000;
  static constexpr int kShortMs = 4000;
  // The place of the main screen's own bar.
  static inline const QString kMainPlace = QStringLiteral("main");

  explicit MessageHost(const Translator& tr, QObject* parent = nullptr);

  // Red, "Error: " and the message, shown for one day until dismissed.
  void showError(const QString& message);
  // Blue "Loading.....", shown until the answer hides it or the player dismisses it.
  void showProgress();
  // An already translated text in the success colour.
  void showSuccess(const QString& text);
  // "Copied to your clipboard !", alike from every place that copies.
  void showCopied();
  // An already translated text in its kind's colour for the given time, with an optional action.
  void show(const QString& text, MessageKind kind, int durationMs, MessageAction action = {});

  // dismissSnackBar: hides the message shown now; nothing when none is shown.
  Q_INVOKABLE void dismiss();
  // The message's action: hides the message, then does what the action does.
  Q_INVOKABLE void runAction();
  // A dialog that shows messages inside itself reports its opening and closing; closing hides
  // a message that belongs to it.
  Q_INVOKABLE void dialogOpened(const QString& place);
  Q_INVOKABLE void dialogClosed(const QString& place);

  bool shown() const { return shown_; }
  QString text() const { return text_; }
  MessageKind kind() const { return kind_; }
  // The colour the message's kind stands for.
  QColor color() const { return messageColor(kind_); }
  // That colour, darkened where needed so that the white text reads at 4.5:1 at least.
  QColor barColor() const;
  // Where the message shows: kMainPlace or a dialog's place; "" while none is shown.
  QString place() const { return shown_ ? place_ : QString(); }
  QString actionText() const { return QStringLiteral("×"); }
  // The label of the message's action; "" when it has none.
  QString actionLabel() const { return action_.label; }

 Q_SIGNALS:
  void messageChanged();

 private:
  const Translator& tr_;
  QTimer timer_;
  bool shown_ = false;
  QString text_;
  MessageKind kind_ = MessageKind::neutral;
  MessageAction action_;
  QString place_;
  QStringList openDialogs_;  // in the order they opened; the last one is in front
};

}  // namespace lumvarro
