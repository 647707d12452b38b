// A label laid out in the one-line width measured for it stays on one line, in every script the
// app shows, and that width is no wider than the label needs.

#include "ui/common/label_widths.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace lumvarro {
namespace {

int linesAt(const QString& text, const QFont& font, qreal width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // Text.Wrap
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ++lines;
  }
  layout.endLayout();
  return lines;
}

TEST(LabelWidths, ALabelGivenItsOneLineWidthStaysOnOneLine) {
  QFont regular;
  regular.setPixelSize(14);
  QFont bold = regular;
  bold.setBold(true);
  // "ATK" ends in a letter whose leg reaches past its advance.
  const QString labels[] = {"ATK",      "Basic ATK",    "Elemental Mastery",
                            "暴击伤害", "会心ダメージ", "Lv. 90 / 攻撃力"};
  for (const QFont& font : {regular, bold}) {
    for (const QString& label : labels) {
      const qreal width = LabelWidths::oneLine(label, font);
      const qreal advance = QFontMetricsF(font).horizontalAdvance(label);
      EXPECT_EQ(linesAt(label, font, std::ceil(width)), 1) << label.toStdString();
      EXPECT_GE(width, advance) << label.toStdString();
      EXPECT_LT(width, advance + 3) << label.toStdString();
      EXPECT_EQ(LabelWidths::oneLine(label, font), width) << label.toStdString();
    }
  }
  EXPECT_EQ(LabelWidths::oneLine(QString(), regular), 0);
}

// Widths are kept per text and font: a label measured in one font and then another reads each
// font's own width, in any order.
TEST(LabelWidths, EachFontKeepsItsOwnWidth) {
  QFont small;
  small.setPixelSize(12);
  QFont large = small;
  large.setPixelSize(24);
  const QString label = QStringLiteral("Elemental Burst");
  const qreal smallWidth = LabelWidths::oneLine(label, small);
  const qreal largeWidth = LabelWidths::oneLine(label, large);
  EXPECT_GT(largeWidth, smallWidth * 1.5);
  QFont smallAgain;
  smallAgain.setPixelSize(12);
  EXPECT_EQ(LabelWidths::oneLine(label, smallAgain), smallWidth);
  EXPECT_EQ(LabelWidths::oneLine(label, large), largeWidth);
  large.setBold(true);
  EXPECT_GT(LabelWidths::oneLine(label, large), largeWidth);
}

}  // namespace
}  // namespace lumvarro
