/*
 * Moves the widths and colours of bars to their targets in steps of one shared timer. A new target
 * is either shown at once or goes through restart(), which notes where width and colour stand and
 * puts the bar on the clock. Each tick hands every moving bar the time since its own start, and
 * advance() sets the blend for that moment. Width and colour share that start, so a new target for
 * one that is not shown at once also restarts the other's move.
 */
#include "ui/results/bar_motion.h"

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace lumvarro::results {
namespace {

// The ease-in curve of every bar move.
const QEasingCurve& easeIn() {
  static const QEasingCurve curve = [] {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    return c;
  }();
  return curve;
}

// The one clock of all moving bars: a step every duration / steps, while any bar moves.
class MotionClock {
 public:
  static MotionClock& instance() {
    static MotionClock clock;
    return clock;
  }

  void start(BarMotion* motion) {
    // Start times are offsets on this one clock, so it restarts only when no bar holds one. A bar
    // already moving just gets a later offset.
    if (moving_.empty()) time_.start();
    moving_[motion] = time_.elapsed();
    if (!timer_.isActive()) timer_.start();
  }
  void stop(BarMotion* motion) {
    moving_.erase(motion);
    if (moving_.empty()) timer_.stop();
  }

 private:
  MotionClock() {
    // 500 ms in 4 steps gives a tick every 125 ms; a bar that joins between ticks takes its first
    // step sooner.
    timer_.setInterval(BarMotion::kDurationMs / BarMotion::kSteps);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
  }

  void step() {
    const qint64 now = time_.elapsed();
    // A motion that arrives leaves the clock; collect first, as leaving changes the map.
    std::vector<BarMotion*> arrived;
    for (const auto& [motion, startedAt] : moving_)
      if (motion->advance(now - startedAt)) arrived.push_back(motion);
    for (BarMotion* motion : arrived) stop(motion);
  }

  QTimer timer_;
  QElapsedTimer time_;
  std::unordered_map<BarMotion*, qint64> moving_;  // each moving bar and when it started
};

}  // namespace

BarMotion::BarMotion(QObject* parent) : QObject(parent) {}

BarMotion::~BarMotion() {
  // The clock holds plain pointers, so a bar must leave it before it is gone.
  stop();
}

void BarMotion::setTarget(qreal target) {
  // Until a first target is given, even one equal to the initial 0 has to pass.
  if (shown_ && target == target_) return;
  const bool first = !shown_;
  shown_ = true;
  target_ = target;
  Q_EMIT targetChanged();
  // With the default shortest move of 10, going from 100 to 109 jumps, while 100 to 110 moves.
  if (first || immediate_ || std::abs(target - value_) < shortestMove_) {
    // At once; a colour on its way goes on.
    from_ = target;
    // With from_ equal to target_, steps still running for the colour leave the width unchanged.
    setValue(target);
    return;
  }
  restart();
}

void BarMotion::setTargetColor(const QColor& color) {
  if (colorShown_ && color == targetColor_) return;
  const bool first = !colorShown_;
  colorShown_ = true;
  targetColor_ = color;
  Q_EMIT targetColorChanged();
  if (first || immediate_) {
    fromColor_ = color;
    setColor(color);
    return;
  }
  restart();
}

void BarMotion::restart() {
  from_ = value_;
  fromColor_ = color_;
  moving_ = true;
  MotionClock::instance().start(this);
}

void BarMotion::setImmediate(bool immediate) {
  if (immediate == immediate_) return;
  immediate_ = immediate;
  Q_EMIT immediateChanged();
}

void BarMotion::setShortestMove(qreal shortestMove) {
  if (shortestMove == shortestMove_) return;
  shortestMove_ = shortestMove;
  Q_EMIT shortestMoveChanged();
}

void BarMotion::setDrives(QObject* object) {
  if (object == driven_) return;
  driven_ = object;
  drive();
  Q_EMIT drivesChanged();
}

void BarMotion::setDrivenProperty(const QByteArray& name) {
  if (name == drivenName_) return;
  drivenName_ = name;
  drive();
  Q_EMIT drivenPropertyChanged();
}

void BarMotion::drive() {
  const QMetaObject* type = driven_ ? driven_->metaObject() : nullptr;
  const int index = type ? type->indexOfProperty(drivenName_.constData()) : -1;
  drivenProperty_ = index < 0 ? QMetaProperty() : type->property(index);
  // Before a first target the item keeps its own value; afterwards a newly bound property catches
  // up at once.
  if (shown_ && drivenProperty_.isValid()) drivenProperty_.write(driven_, value_);
}

bool BarMotion::advance(qint64 elapsedMs) {
  const double progress = std::clamp(static_cast<double>(elapsedMs) / kDurationMs, 0.0, 1.0);
  // Arrival sets the exact targets, free of rounding from the curve.
  if (progress >= 1.0) {
    moving_ = false;
    setValue(target_);
    setColor(targetColor_);
    return true;
  }
  const double eased = easeIn().valueForProgress(progress);
  // From 100 to 200, an eased share of 0.25 gives 125.
  setValue(from_ + (target_ - from_) * eased);
  const auto mix = [eased](float from, float to) { return from + (to - from) * eased; };
  setColor(QColor::fromRgbF(mix(fromColor_.redF(), targetColor_.redF()),
                            mix(fromColor_.greenF(), targetColor_.greenF()),
                            mix(fromColor_.blueF(), targetColor_.blueF()),
                            mix(fromColor_.alphaF(), targetColor_.alphaF())));
  return false;
}

void BarMotion::setValue(qreal value) {
  if (value == value_) return;
  value_ = value;
  // driven_ turns null when the item is destroyed, while drivenProperty_ stays valid, so both are
  // checked.
  if (drivenProperty_.isValid() && driven_) drivenProperty_.write(driven_, value);
  Q_EMIT valueChanged();
}

void BarMotion::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  Q_EMIT colorChanged();
}

void BarMotion::stop() {
  if (!moving_) return;
  moving_ = false;
  MotionClock::instance().stop(this);
}

}  // namespace lumvarro::results
