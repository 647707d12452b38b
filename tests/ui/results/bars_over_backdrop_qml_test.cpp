// Bars given the opaque colour they lie on (a card's middle) paint it as opaque boxes of the
// colours blending would leave, and so exactly the pixels of Rectangles blended over a box of that
// colour: overlaid and stacked bars at the places and lengths of the main window's panels, over
// light and dark backdrops.
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <vector>

#include "panel_places.h"
#include "qml_window.h"

namespace lumvarro::results {
namespace {

// Card middles: white at 80 % over the app's tints, and a dark one.
constexpr std::array<const char*, 3> kBackdrops{"#fffafafa", "#ffd3eafd", "#ff2d2d30"};

// A box of `backdrop` under the bars, a little larger than they are tall.
QString underBars(const char* backdrop) {
  return QStringLiteral("Rectangle { x: -3.5; y: -2.25; width: 1800; height: 25; color: \"%1\" }\n")
      .arg(QLatin1String(backdrop));
}

TEST(OverlaidBarsOverBackdrop, PaintTheSamePixelsAsThreeRectanglesOverIt) {
  struct Bar {
    double width;
    const char* color;
  };
  using Bars = std::array<Bar, 3>;  // bottom, middle, top
  const Bars lengths[] = {
      {{{542.28965516487528, "#fed32f2f"},
        {542.28965516487528, "#fee57373"},
        {77.326344669168023, "#fef44336"}}},
      {{{759.17622802449728, "#fe2196f3"}, {901.3, "#800288d1"}, {108.252706120704, "#fe4caf50"}}},
  };
  for (const char* backdrop : kBackdrops) {
    for (const testing::Places& places : testing::damageBarPlaces()) {
      for (const Bars& bars : lengths) {
        SCOPED_TRACE(QStringLiteral("over %1 at %2, %3 long")
                         .arg(QLatin1String(backdrop))
                         .arg(places[1].x())
                         .arg(bars[0].width, 0, 'g', 17)
                         .toStdString());
        QString rectangles = underBars(backdrop) + QStringLiteral("Item {\n");
        QString item =
            underBars(backdrop) + QStringLiteral("OverlaidBars {\nheight: 20\nbackdrop: \"%1\"\n")
                                      .arg(QLatin1String(backdrop));
        for (std::size_t i = 0; i < bars.size(); ++i) {
          const QString width = QString::number(bars[i].width, 'g', 17);
          const QString color = QLatin1String(bars[i].color);
          rectangles += QStringLiteral("Rectangle { height: 20; width: %1; color: \"%2\" }\n")
                            .arg(width, color);
          const QString role = QLatin1String(i == 0 ? "bottom" : i == 1 ? "middle" : "top");
          item += QStringLiteral("%1Width: %2\n%1Color: \"%3\"\n").arg(role, width, color);
        }
        testing::expectSamePixels({1920, 1080}, places, rectangles + u'}', item + u'}');
      }
    }
  }
}

TEST(StackedBarsOverBackdrop, PaintTheSamePixelsAsARowOfRectanglesOverIt) {
  const std::vector<double> widths{13.428571428571427, 76,    44.428571428571431,
                                   41.67371428571429,  285.7, 24.280228571428573};
  const char* const colors[] = {"#fef44336", "#fe2196f3", "#fee91e63",
                                "#800288d1", "#fe4caf50", "#feff9800"};
  for (const char* backdrop : kBackdrops) {
    for (const testing::Places& places : testing::statBarPlaces()) {
      SCOPED_TRACE(QStringLiteral("over %1 at %2")
                       .arg(QLatin1String(backdrop))
                       .arg(places[1].x())
                       .toStdString());
      QString row = underBars(backdrop) + QStringLiteral("Row {\n");
      QString stacked =
          underBars(backdrop) +
          QStringLiteral("StackedBars {\nbackdrop: \"%1\"\n").arg(QLatin1String(backdrop));
      for (std::size_t i = 0; i < widths.size(); ++i) {
        const QString box =
            QStringLiteral("height: 20; width: %1; ").arg(QString::number(widths[i], 'g', 17));
        const QString color = QLatin1String(colors[i]);
        row += QStringLiteral("Rectangle { %1color: \"%2\" }\n").arg(box, color);
        stacked += QStringLiteral("BarSegment { order: %1; %2fill: \"%3\" }\n")
                       .arg(QString::number(i), box, color);
      }
      testing::expectSamePixels({1920, 1080}, places, row + u'}', stacked + u'}');
    }
  }
}

}  // namespace
}  // namespace lumvarro::results
