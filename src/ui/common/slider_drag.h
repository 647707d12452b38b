#pragma once
// Whether a slider is held down. While one is dragged the bars jump to their new widths, so a drag
// redraws no animation; once it is let go, changes move the bars over their animation again. The
// sliders report their presses; a slider destroyed while held counts as let go.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSet>

namespace lumvarro::layout {

class SliderDrag : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool active READ active NOTIFY activeChanged)
 public:
  explicit SliderDrag(QObject* parent = nullptr);

  bool active() const { return !held_.isEmpty(); }
  // A slider's press (true) or release (false).
  Q_INVOKABLE void hold(QObject* slider, bool pressed);

 Q_SIGNALS:
  void activeChanged();

 private:
  void release(QObject* slider);

  QSet<QObject*> held_;
};

}  // namespace lumvarro::layout
