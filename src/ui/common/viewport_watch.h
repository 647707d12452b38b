#pragma once
// Whether an item watches where it lies in the window as its ancestors move. Qt marks every text
// so until its first text is laid out, then keeps the mark only for texts long enough to draw a
// part of; a text that starts empty keeps it. While any item below them watches, each move or
// resize of an item walks its whole subtree to tell it, and a language switch moves hundreds of
// items. A text that may start empty sets `ViewportWatch.enabled: false`, which drops the mark as
// it is made (only there: the attached object costs memory on every item that has one); a text that
// later grows long enough to need the mark gets it back from Qt. `enabled` reads the mark as it
// stands; only a change made through it is signalled.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace lumvarro {

class ViewportWatch : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("ViewportWatch is an attached property")
  QML_ATTACHED(ViewportWatch)
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
 public:
  explicit ViewportWatch(QObject* item);

  static ViewportWatch* qmlAttachedProperties(QObject* object);

  bool enabled() const;
  void setEnabled(bool enabled);

 Q_SIGNALS:
  void enabledChanged();
};

}  // namespace lumvarro
