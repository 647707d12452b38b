/*
 * Recomputes a render node's transform in double precision from the transform nodes above it, and
 * falls back to the renderer's own matrix where the two disagree. It reads node.matrix() without a
 * null check, so call it while the renderer has that matrix set.
 */
#include "ui/common/kept_transform.h"

#include <QSGRenderNode>
#include <QSGTransformNode>
#include <QVarLengthArray>
#include <cmath>

namespace lumvarro {

QTransform transformAsKept(const QSGRenderNode& node) {
  QVarLengthArray<const QMatrix4x4*, 32> chain;
  bool movesOnly = true;
  for (const QSGNode* up = node.parent(); up && up->type() != QSGNode::RootNodeType;
       up = up->parent()) {
    if (up->type() != QSGNode::TransformNodeType) continue;
    const QMatrix4x4& matrix = static_cast<const QSGTransformNode*>(up)->matrix();
    movesOnly = movesOnly && matrix.flags() <= QMatrix4x4::Translation;
    chain.push_back(&matrix);
  }
  QTransform kept;
  if (movesOnly) {
    qreal dx = 0;
    qreal dy = 0;
    // The chain was gathered from the node upwards, so it is walked backwards to add from the root
    // down.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      dx += qreal((**it)(0, 3));
      dy += qreal((**it)(1, 3));
    }
    kept = QTransform::fromTranslate(dx, dy);
  } else {
    // QTransform applies its left factor first, so each deeper matrix goes on the left.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) kept = (*it)->toTransform() * kept;
  }
  const QTransform rounded = node.matrix()->toTransform();
  // Single precision rounding stays far below 0.01 here: near 1500 its step is about 0.0001. A
  // larger gap, say 40, means another root.
  const bool sameChain =
      std::abs(kept.dx() - rounded.dx()) < 0.01 && std::abs(kept.dy() - rounded.dy()) < 0.01;
  return sameChain ? kept : rounded;
}

}  // namespace lumvarro
