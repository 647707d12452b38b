// The stat column of the running app in each language at two widths: the three cards stand under
// the Basic Panel, and a picture of the whole column is written for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItemGrabResult>

#include "frame_harness.h"
#include "stat_card_checks.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

// Writes the whole item, also the part scrolled out of view, when LUMVARRO_SCREENSHOTS is set.
void saveItem(QQuickItem* item, const QString& name) {
  const QString folder = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
  ASSERT_TRUE(grab);
  bool ready = false;
  QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
  ASSERT_TRUE(QTest::qWaitFor([&ready] { return ready; }, 5000));
  EXPECT_TRUE(grab->image().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

TEST(StatColumn, TheCardsFollowTheBasicPanelInEveryLanguageAndWidth) {
  for (const char* language : {"en", "zh", "ja"}) {
    for (const int width : {1000, 1600}) {
      testing::TempPreferences temp;
      testing::FrameHarness harness(temp.path());
      ASSERT_TRUE(harness.show(width, 1000));
      harness.app.translator()->setLanguage(QString::fromLatin1(language));
      BuildState& state = harness.app.home()->state();
      harness.app.home()->change([&state] {
        layout::checks::hutaoWitch(state);
        state.skywardharppassiveOn = state.kazuhatOn = state.monaqOn = true;
        state.cryo2On = state.freedomswornbuffOn = true;
      });
      harness.settle();

      QQuickItem* column = harness.item(QStringLiteral("statColumn"));
      ASSERT_NE(column, nullptr);
      qreal bottom = 0;
      for (const char* name : {"basicPanel", "critPanel", "damageplusPanel", "reactionPanel"}) {
        QQuickItem* card = harness.item(QString::fromLatin1(name));
        ASSERT_NE(card, nullptr) << name;
        EXPECT_GE(card->y(), bottom) << name << " " << language << " " << width;
        EXPECT_EQ(card->width(), column->width()) << name;
        bottom = card->y() + card->height();
      }
      QTest::qWait(700);  // the bars finish moving to their widths
      saveItem(column, QStringLiteral("stat_column_%1_%2").arg(language).arg(width));
    }
  }
}

}  // namespace
}  // namespace lumvarro
