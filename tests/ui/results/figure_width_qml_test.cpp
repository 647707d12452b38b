// A figure told to be drawn as wide as another is laid out by Qt Quick exactly as wide, in the
// size and face the damage rows draw their figures in; figures whose characters other than digits
// differ, or whose lengths differ, are never told so.

#include <gtest/gtest.h>

#include <QQuickItem>

#include "qml_window.h"
#include "ui/results/figure_width.h"

namespace lumvarro::results {
namespace {

struct Figures {
  const char* shown;
  const char* fresh;
};

TEST(FigureWidth, AFigureToldAsWideIsLaidOutAsWide) {
  testing::QmlWindow window{R"(
import QtQuick

Window {
    width: 200
    height: 60
    visible: true

    Text {
        objectName: "shown"
        font.pixelSize: 15
    }
    Text {
        objectName: "fresh"
        y: 30
        font.pixelSize: 15
    }
}
)",
                            {}};
  ASSERT_NE(window.window(), nullptr);
  QQuickItem* shown = window.item(QStringLiteral("shown"));
  QQuickItem* fresh = window.item(QStringLiteral("fresh"));
  const Figures digitsAlone[] = {
      {"1234.5", "9876.0"}, {"0.0", "7.1"},           {"-20.0", "-31.5"},
      {"12.3%", "45.6%"},   {"111111.1", "888888.8"},
  };
  int asWide = 0;
  for (const Figures& figures : digitsAlone) {
    SCOPED_TRACE(std::string(figures.shown) + " " + figures.fresh);
    shown->setProperty("text", QString::fromLatin1(figures.shown));
    fresh->setProperty("text", QString::fromLatin1(figures.fresh));
    if (!drawsAsWideAs(QString::fromLatin1(figures.shown), QString::fromLatin1(figures.fresh)))
      continue;
    ++asWide;
    EXPECT_EQ(shown->implicitWidth(), fresh->implicitWidth());
    EXPECT_EQ(shown->implicitHeight(), fresh->implicitHeight());
  }
  // The app's font on the machines it is built for draws digits evenly.
  EXPECT_EQ(asWide, static_cast<int>(std::size(digitsAlone)));

  const Figures otherShapes[] = {
      {"999.9", "1000.0"}, {"12.3", "123."}, {"-1.0", "11.0"}, {"1.5%", "1.5 "}, {"", "1"},
  };
  for (const Figures& figures : otherShapes)
    EXPECT_FALSE(
        drawsAsWideAs(QString::fromLatin1(figures.shown), QString::fromLatin1(figures.fresh)))
        << figures.shown << " " << figures.fresh;
  EXPECT_TRUE(drawsAsWideAs(QStringLiteral("12.5"), QStringLiteral("12.5")));
}

}  // namespace
}  // namespace lumvarro::results
