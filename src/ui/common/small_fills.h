#pragma once
// Colours for small filled boxes drawn in numbers (bars, legend squares). The software renderer
// keeps, every frame, the region its opaque boxes cover; dozens of small opaque boxes cut that
// region into so many pieces that its bookkeeping costs more than drawing them. A box whose colour
// is short of full opacity by 1 of 255 looks the same and stays out of that region.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace lumvarro {

class SmallFills : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  explicit SmallFills(QObject* parent = nullptr) : QObject(parent) {}

  // `color` as a small box is filled with: at most 254 of 255 opaque.
  Q_INVOKABLE static QColor fill(const QColor& color);
};

}  // namespace lumvarro
