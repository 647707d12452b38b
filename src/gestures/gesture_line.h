#pragma once
// One straight stroke of a swipe sequence.

namespace lumvarro::gestures {

enum class Direction { left, right, up, down };
enum class Axis { horizontal, vertical };

// The base of a stroke: fed with movements, it starts, completes or fails.
class Gesture {
 public:
  virtual ~Gesture() = default;
  virtual void update(double x, double y) = 0;
  virtual void reset() = 0;
  virtual bool started() const = 0;
  virtual bool completed() const = 0;
  virtual bool failed() const = 0;
};

// A straight stroke: starts after 25 along its direction, completes beyond 100 from its start,
// fails at 40 across it.
class GestureLine : public Gesture {
 public:
  explicit GestureLine(Direction direction);

  void update(double x, double y) override;
  void reset() override;
  bool started() const override { return started_; }
  bool completed() const override { return completed_; }
  bool failed() const override { return failed_; }

  Direction direction() const { return direction_; }
  Axis counterAxis() const { return counterAxis_; }

  static constexpr double lineDistance = 100.0;
  static constexpr double startDistance = 25.0;
  static constexpr double maxDeviation = 40.0;

 private:
  double travel() const;     // along the direction
  double deviation() const;  // across it

  Direction direction_;
  Axis counterAxis_;
  double gestureX_ = 0;
  double gestureY_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool failed_ = false;
};

}  // namespace lumvarro::gestures
