#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>

#include "gestures/swipe_sequence.h"

namespace lumvarro {

// Feeds a swipe-sequence recogniser from pointer positions of a drag over the main screen's
// body; the movement of each event is taken from the previous position.
class SwipeTracker : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
 public:
  SwipeTracker(gestures::SwipeSequenceRecognizer recognizer, QObject* parent = nullptr);

  Q_INVOKABLE void dragStart(QPointF position);
  Q_INVOKABLE void dragMove(QPointF position);
  Q_INVOKABLE void dragEnd();

  const gestures::SwipeSequenceRecognizer& recognizer() const { return recognizer_; }

 private:
  gestures::SwipeSequenceRecognizer recognizer_;
  QPointF last_;
};

}  // namespace lumvarro
