#pragma once
// Every arrow key moves a sideways slider: Right and Up raise its value, Left and Down lower it
// (Left and Right swap on a mirrored slider). A slider with stops moves to the next stop, as Qt's
// own slider does for Left and Right; one without stops, whose drag takes any value, moves by
// `step`, where Qt's own would move by a tenth that a whole-number row drops again.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace lumvarro::layout {

class SliderArrowKeys : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* slider READ slider WRITE setSlider NOTIFY sliderChanged)
  Q_PROPERTY(double step READ step WRITE setStep NOTIFY stepChanged)
 public:
  explicit SliderArrowKeys(QObject* parent = nullptr);

  QQuickItem* slider() const { return slider_; }
  void setSlider(QQuickItem* slider);
  double step() const { return step_; }
  void setStep(double step);

  // +1 for a key that raises the value, -1 for one that lowers it, 0 for any other key.
  static int direction(int key, bool mirrored);

 Q_SIGNALS:
  void sliderChanged();
  void stepChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves a slider without stops by one step; tells `moved` when the value changed.
  void moveBy(int direction);

  QPointer<QQuickItem> slider_;
  double step_ = 1;
};

}  // namespace lumvarro::layout
