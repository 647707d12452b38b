#pragma once
// Whether an item watches where it lies in the window as its ancestors move. Qt marks every text
// so until its first text is laid out, then keeps the mark only for texts long enough to draw a
// part of; a text that starts empty keeps it. While any item below them watches, each move or
// resize of an item walks its whole subtree to tell it, and a language switch moves hundreds of
// items. `ViewportWatch.enabled: false` drops the mark as the item is made; a text that later grows
// long enough to need it gets it back from Qt.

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

 signals:
  void enabledChanged();
};

}  // namespace lumvarro
