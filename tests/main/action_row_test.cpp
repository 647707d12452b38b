/*
 * Checks the row of action buttons and the scale sliders, first through the model and then in the
 * real main window. Both tests start the app through the fixture and end at the same effect: a
 * save adds one entry to the stored list of builds. Changes to scales and language are given time
 * to settle before the model is read again.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include "record_app_fixture.h"
#include "wait_for.h"
#include "window_harness.h"

namespace lumvarro::testing {
namespace {

TEST(ActionRow, SixButtonsInOrderTranslatedAndScales) {
  RecordAppFixture f;
  AppContext& app = f.start();
  ActionRowModel& row = *app.record()->actionRow();
  QStringList labels;
  QStringList actions;
  for (const QVariant& b : row.buttons()) {
    labels << b.toMap()["label"].toString();
    actions << b.toMap()["action"].toString();
  }
  // Labels and actions are gathered in one pass, so equal positions in the two lists belong to the
  // same button.
  EXPECT_EQ(labels, QStringList({"Import Data", "Export Data", "Share Build", "Import from uid",
                                 "Paste Build", "Save Build"}));
  EXPECT_EQ(actions, QStringList({"importBuildFile", "exportBuildFile", "shareBuild",
                                  "openProfileImport", "pasteBuild", "saveBuild"}));
  for (const QVariant& b : row.buttons()) {
    // Our own pictures, not font symbols that a machine may lack.
    const QString icon = b.toMap()["icon"].toString();
    EXPECT_TRUE(icon.startsWith("qrc:/assets/images/icons/")) << icon.toStdString();
    // Dropping the three letters "qrc" leaves a path that starts with ":/", the form in which
    // QImage opens a resource.
    EXPECT_FALSE(QImage(icon.mid(3)).isNull()) << icon.toStdString();
  }

  row.changeDmgScale(4.0);  // the slider reports whole steps
  RecordAppFixture::settle();
  EXPECT_EQ(row.dmgScale(), 4);
  // The two scales are separate: changing one leaves the other at 10.
  EXPECT_EQ(row.statScale(), 10);

  app.translator()->setLanguage(QStringLiteral("zh"));
  RecordAppFixture::settle();
  // Index 5 is the save button; the list is fetched anew, since the copies read above keep their
  // English text.
  EXPECT_EQ(row.buttons()[5].toMap()["label"].toString(), QStringLiteral("保存配置"));
  EXPECT_EQ(row.dmgScaleLabel(), QStringLiteral("伤害条比例"));

  row.activate(QStringLiteral("saveBuild"));
  EXPECT_EQ(app.preferences().stringList(RecordChannels::kItemsKey)->size(), 1);
}

TEST(ActionRow, ShownInTheMainWindowAndSaveButtonSaves) {
  RecordAppFixture f;
  AppContext& app = f.start();
  QQmlApplicationEngine engine;
  QQuickWindow* window = app.loadMainWindow(engine);
  ASSERT_NE(window, nullptr);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // The object name is "action_" followed by the action's name.
  auto* save = findItem(window->contentItem(), QStringLiteral("action_saveBuild"));
  ASSERT_NE(save, nullptr);
  // Emits the button's signal directly, without a mouse, so this tests what the click is connected
  // to and not where the button lies.
  ASSERT_TRUE(QMetaObject::invokeMethod(save, "clicked"));
  EXPECT_EQ(app.preferences().stringList(RecordChannels::kItemsKey)->size(), 1);
  EXPECT_NE(findItem(window->contentItem(), QStringLiteral("dmgScaleSlider")), nullptr);
}

}  // namespace
}  // namespace lumvarro::testing
