#pragma once
// The live state of a count-down button: Idle shows the button's child; Busy shrinks the button
// into a round badge that counts seconds down, then grows back and turns Idle again.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantAnimation>
#include <stdexcept>

namespace lumvarro {

// Raised by startTimer for a count of no seconds.
class CountdownError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class CountdownTimerButtonState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ButtonState buttonState READ buttonState NOTIFY stateChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY stateChanged)
  Q_PROPERTY(QString secondsText READ secondsText NOTIFY stateChanged)
  Q_PROPERTY(qreal animation READ animation NOTIFY shapeChanged)
  Q_PROPERTY(qreal width READ width NOTIFY shapeChanged)
  Q_PROPERTY(qreal radius READ radius NOTIFY shapeChanged)
  Q_PROPERTY(qreal idleWidth READ idleWidth WRITE setIdleWidth NOTIFY shapeChanged)
  Q_PROPERTY(qreal minWidth READ minWidth WRITE setMinWidth NOTIFY shapeChanged)
 public:
  enum class ButtonState { Idle, Busy };
  Q_ENUM(ButtonState)

  static constexpr int kAnimationMs = 450;
  static constexpr int kTickMs = 1000;
  static constexpr qreal kIdleRadius = 5;
  static constexpr qreal kBusyRadius = 15;
  static constexpr qreal kDefaultMinWidth = 30;
  static inline const char* const kZeroCountError = "Count Down Time can not be null";

  explicit CountdownTimerButtonState(QObject* parent = nullptr);
  // Shorter times for tests.
  CountdownTimerButtonState(int animationMs, int tickMs, QObject* parent = nullptr);

  // Starts a count-down of `seconds`: shrinks (from where the shape stands), shows the count and
  // takes one off every tick. A count below 1 raises CountdownError and changes nothing.
  void startTimer(int seconds);
  void animateForward();
  void animateReverse();

  ButtonState buttonState() const { return state_; }
  bool busy() const { return state_ == ButtonState::Busy; }
  int secondsLeft() const { return secondsLeft_; }
  QString secondsText() const { return QString::number(secondsLeft_); }
  bool ticking() const { return timer_.isActive(); }
  // The shrink progress after the easing curve: 0 the idle shape, 1 fully shrunk.
  qreal animation() const;
  // 200 when idle, the busy width when shrunk; the corner radius from 5 to 15.
  qreal width() const;
  qreal radius() const;
  qreal idleWidth() const { return idleWidth_; }
  void setIdleWidth(qreal width);
  // The busy width; 0 means 30.
  qreal minWidth() const { return minWidth_; }
  void setMinWidth(qreal width);

 Q_SIGNALS:
  void stateChanged();
  void shapeChanged();

 private:
  void tick();
  void setState(ButtonState state);

  QVariantAnimation controller_;
  QTimer timer_;
  ButtonState state_ = ButtonState::Idle;
  int secondsLeft_ = 0;
  qreal idleWidth_ = 200;
  qreal minWidth_ = kDefaultMinWidth;
};

}  // namespace lumvarro
