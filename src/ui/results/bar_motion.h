#pragma once
// The width a bar shows while it moves to a new one. A move takes 500 ms along the ease-in curve
// but is drawn in a few steps, and every moving bar of the window takes its steps on one shared
// clock: the window draws a handful of frames for a change, however many bars it moves, instead
// of one frame per display refresh. The first width is shown at once, and so is a move shorter
// than `shortestMove` or any move while `immediate` holds (a slider being dragged). A bar's colour
// fades to a new one along the same steps (`targetColor` to `color`). The width can go straight
// into a property of the item that shows it (`drives`, `drivenProperty`), written as it moves: a
// binding on `value` would be told through QML's notifiers and evaluated again, several times the
// cost of the write, for every bar a change moves.

#include <QtQml/qqmlregistration.h>

#include <QByteArray>
#include <QColor>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>

namespace lumvarro::results {

class BarMotion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal target READ target WRITE setTarget NOTIFY targetChanged)
  Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
  Q_PROPERTY(QColor targetColor READ targetColor WRITE setTargetColor NOTIFY targetColorChanged)
  Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
  Q_PROPERTY(bool immediate READ immediate WRITE setImmediate NOTIFY immediateChanged)
  Q_PROPERTY(qreal shortestMove READ shortestMove WRITE setShortestMove NOTIFY shortestMoveChanged)
  Q_PROPERTY(QObject* drives READ drives WRITE setDrives NOTIFY drivesChanged)
  Q_PROPERTY(QByteArray drivenProperty READ drivenProperty WRITE setDrivenProperty NOTIFY
                 drivenPropertyChanged)
 public:
  static constexpr int kDurationMs = 500;
  // Few steps: each one redraws the window, and the steps of a move are not to cost more than
  // the change that started it.
  static constexpr int kSteps = 4;

  explicit BarMotion(QObject* parent = nullptr);
  ~BarMotion() override;

  qreal target() const { return target_; }
  void setTarget(qreal target);
  qreal value() const { return value_; }
  QColor targetColor() const { return targetColor_; }
  void setTargetColor(const QColor& color);
  QColor color() const { return color_; }
  bool immediate() const { return immediate_; }
  void setImmediate(bool immediate);
  qreal shortestMove() const { return shortestMove_; }
  void setShortestMove(qreal shortestMove);
  QObject* drives() const { return driven_; }
  void setDrives(QObject* object);
  QByteArray drivenProperty() const { return drivenName_; }
  void setDrivenProperty(const QByteArray& name);

  // Moves the value to where the motion stands `elapsedMs` after it started; true once it arrived.
  bool advance(qint64 elapsedMs);

 Q_SIGNALS:
  void targetChanged();
  void valueChanged();
  void targetColorChanged();
  void colorChanged();
  void immediateChanged();
  void shortestMoveChanged();
  void drivesChanged();
  void drivenPropertyChanged();

 private:
  void setValue(qreal value);
  void setColor(const QColor& color);
  // Starts the width and the colour over from where they stand.
  void restart();
  void stop();
  // Finds the driven property again and writes the value shown into it.
  void drive();

  qreal target_ = 0;
  qreal value_ = 0;
  qreal from_ = 0;
  qreal shortestMove_ = 10;
  bool immediate_ = false;
  QColor targetColor_;
  QColor color_;
  QColor fromColor_;
  bool shown_ = false;       // a first target was given
  bool colorShown_ = false;  // a first colour was given
  bool moving_ = false;      // on the shared clock
  QPointer<QObject> driven_;
  QByteArray drivenName_;
  QMetaProperty drivenProperty_;  // of driven_, invalid while either is missing
};

}  // namespace lumvarro::results
