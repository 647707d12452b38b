// Stacked bars given the opaque colour they lie on (a card's middle) paint it as opaque boxes of
// the colours blending would leave, and so exactly the pixels of Rectangles blended over a box of
// that colour, at the places and lengths of the main window's stat blocks, over light and dark
// backdrops. (Overlaid bars over backdrops are in the overlaid bars' own table.)
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <vector>

#include "bar_backdrops.h"
#include "panel_places.h"
#include "qml_window.h"

namespace lumvarro::results {
namespace {

TEST(StackedBarsOverBackdrop, PaintTheSamePixelsAsARowOfRectanglesOverIt) {
  const std::vector<double> widths{13.428571428571427, 76,    44.428571428571431,
                                   41.67371428571429,  285.7, 24.280228571428573};
  const char* const colors[] = {"#fef44336", "#fe2196f3", "#fee91e63",
                                "#800288d1", "#fe4caf50", "#feff9800"};
  for (const char* backdrop : testing::kCardBackdrops) {
    for (const testing::Places& places : testing::statBarPlaces()) {
      SCOPED_TRACE(QStringLiteral("over %1 at %2")
                       .arg(QLatin1String(backdrop))
                       .arg(places[1].x())
                       .toStdString());
      QString row = testing::underBars(backdrop) + QStringLiteral("Row {\n");
      QString stacked =
          testing::underBars(backdrop) +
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
