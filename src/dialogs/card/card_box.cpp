/*
 * Hands boxes over as variant maps keyed by their field names. The list overload converts them one
 * by one and keeps the vector's order, on which the painting depends.
 */
#include "dialogs/card/card_box.h"

namespace lumvarro::card {

QVariantMap toVariant(const CardBox& box) {
  return {{QStringLiteral("view"), box.view},     {QStringLiteral("top"), box.top},
          {QStringLiteral("left"), box.left},     {QStringLiteral("width"), box.width},
          {QStringLiteral("height"), box.height}, {QStringLiteral("content"), box.content}};
}

QVariantList toVariant(const std::vector<CardBox>& boxes) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(boxes.size()));
  for (const CardBox& box : boxes) list.append(toVariant(box));
  return list;
}

}  // namespace lumvarro::card
