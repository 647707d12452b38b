#include "ui/common/cjk_face_hold.h"

#include <QQmlParserStatus>

namespace lumvarro {

void TextLayoutHold::hold(QQuickItem* text) {
  // An item's steps of its making, as the QML engine calls them.
  static_cast<QQmlParserStatus*>(text)->classBegin();
  held_.emplace_back(text);
}

void TextLayoutHold::release() {
  // Taken first: a text completing may make another hold.
  const std::vector<QPointer<QQuickItem>> held = std::exchange(held_, {});
  for (const QPointer<QQuickItem>& text : held)
    if (text) complete(text);
}

void TextLayoutHold::complete(QQuickItem* text) {
  static_cast<QQmlParserStatus*>(text)->componentComplete();
}

}  // namespace lumvarro
