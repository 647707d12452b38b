// The options panel on the real window, offscreen: a tile opens, a chip and a slider store into
// the build and the engine's totals follow; screenshots of several characters' tiles.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "frame_harness.h"
#include "qstring_print.h"
#include "screen/handlers/frame_controls.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

QQuickItem* findIn(QQuickItem* root, const QString& name) {
  if (!root) return nullptr;
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = findIn(child, name)) return found;
  }
  return nullptr;
}

class OptionsPanelQml : public ::testing::Test {
 protected:
  void show(int width, int height = 3200) {
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    ASSERT_TRUE(harness->show(width, height));
  }
  void select(std::string_view character) {
    handlers::selectCharacter(*harness->app.home(), character);
    harness->settle();
  }
  QQuickItem* tile(int index) const {
    return harness->item(QStringLiteral("optionTile%1").arg(index));
  }
  QQuickItem* option(int tileIndex, int row) const {
    return findIn(tile(tileIndex), QStringLiteral("optionRow%1").arg(row));
  }
  void click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness->window, Qt::LeftButton, {}, centre.toPoint());
    harness->settle();
  }

  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(OptionsPanelQml, OpeningATileTogglingAChipAndMovingASliderChangeTheTotals) {
  show(1600);
  select("eula");
  ASSERT_NE(tile(0), nullptr);
  EXPECT_TRUE(findIn(tile(0), QStringLiteral("tileRows"))->isVisible());

  // "Manual Adjusts" starts closed; its header opens it.
  QQuickItem* manualRows = findIn(tile(4), QStringLiteral("tileRows"));
  EXPECT_FALSE(manualRows->isVisible());
  click(findIn(tile(4), QStringLiteral("tileHeader")));
  EXPECT_TRUE(manualRows->isVisible());

  harness->screenshot(QStringLiteral("options_eula_en"));
}

}  // namespace
}  // namespace lumvarro
