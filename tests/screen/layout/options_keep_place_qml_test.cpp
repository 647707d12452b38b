// On the real window: a chip that adds a legend line to a stat panel above the options leaves the
// chip under the pointer where it was; a change made while the pointer is elsewhere moves the
// options with the panel, as before.

#include <gtest/gtest.h>

#include <QTest>

#include "frame_harness.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/options/options_column.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace options_keep_place_qml_test {

using testing::findIn;

// The row of the "Character" tile that starts with `start`, or -1.
int characterRow(testing::FrameHarness& harness, const QString& start) {
  options::OptionTileModel* tile = harness.app.options()->tile(0);
  for (int i = 0; i < tile->rows()->count(); ++i) {
    const QVariantMap row = tile->rows()->values(i);
    if (row.value("text").toString().startsWith(start) ||
        row.value("caption").toString().startsWith(start))
      return i;
  }
  return -1;
}

qreal sceneTop(QQuickItem* item) {
  return item->mapToScene(QPointF(0, 0)).y();
}

struct Size {
  int width;
  int height;
};

class OptionsKeepPlace : public ::testing::TestWithParam<Size> {};

TEST_P(OptionsKeepPlace, AChipThatGrowsAPanelAboveStaysUnderThePointer) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(GetParam().width, GetParam().height));
  handlers::selectCharacter(*harness.app.home(), "ganyu");
  harness.settle();
  const int harmony = characterRow(harness, QStringLiteral("Harmony"));
  ASSERT_GE(harmony, 0);
  QQuickItem* chip = findIn(harness.item(QStringLiteral("optionTile0")),
                            QStringLiteral("optionRow%1").arg(harmony));
  QQuickItem* panel = harness.item(QStringLiteral("damageplusPanel"));
  ASSERT_TRUE(chip && panel);
  testing::scrollIntoView(chip);
  harness.settle();

  // The page scrolls by whole pixels (Flickable rounds its place as its content grows), and the
  // panel grows by a fraction of one: the chip stands within a pixel of its place.
  constexpr qreal kWholePixel = 1.0;
  const qreal panelHeight = panel->height();
  const qreal place = sceneTop(chip);
  harness.click(chip);  // the pointer stays on the chip
  ASSERT_TRUE(harness.app.home()->state().ganyuharmonyOn);
  ASSERT_GT(panel->height(), panelHeight + 20);  // a legend line was added above
  EXPECT_NEAR(sceneTop(chip), place, kWholePixel);
  harness.click(chip);
  EXPECT_NEAR(sceneTop(chip), place, kWholePixel);

  // The same change with the pointer on the app bar: the options move with the panel.
  QTest::mouseMove(harness.window, QPoint(5, 5));
  harness.settle();
  harness.app.home()->change([&] { harness.app.home()->state().ganyuharmonyOn = true; });
  harness.settle();
  EXPECT_NEAR(sceneTop(chip), place + panel->height() - panelHeight, kWholePixel);
}

INSTANTIATE_TEST_SUITE_P(, OptionsKeepPlace, ::testing::Values(Size{1000, 800}, Size{1280, 800}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace options_keep_place_qml_test
}  // namespace lumvarro
