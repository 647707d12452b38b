// Bars move in a few steps on one shared clock: a change that moves many bars costs the window a
// handful of frames, whatever the number of bars, and each move still ends at its target.

#include "ui/results/bar_motion.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace lumvarro::results {
namespace {

TEST(BarMotion, FirstWidthShortMovesAndHeldSlidersAreShownAtOnce) {
  BarMotion motion;
  motion.setTarget(100);
  EXPECT_EQ(motion.value(), 100.0);  // first shown
  motion.setTarget(105);
  EXPECT_EQ(motion.value(), 105.0);  // shorter than the shortest move
  motion.setImmediate(true);
  motion.setTarget(300);
  EXPECT_EQ(motion.value(), 300.0);  // a slider is held
}

TEST(BarMotion, ManyBarsMoveTogetherInAFewStepsAlongTheEaseInCurve) {
  std::vector<std::unique_ptr<BarMotion>> bars;
  for (int i = 0; i < 20; ++i) {
    bars.push_back(std::make_unique<BarMotion>());
    bars.back()->setTarget(100);
  }
  // The moments at which any bar shows a new width: the frames the window has to draw.
  std::set<qint64> steps;
  QElapsedTimer clock;
  clock.start();
  for (auto& bar : bars)
    QObject::connect(bar.get(), &BarMotion::valueChanged, [&] { steps.insert(clock.elapsed()); });
  for (std::size_t i = 0; i < bars.size(); ++i) bars[i]->setTarget(200 + 10.0 * i);
  EXPECT_EQ(bars[0]->value(), 100.0);  // the move starts from where the bar stands

  QTest::qWait(BarMotion::kDurationMs / 2);
  // Ease-in: half the time has moved the bar less than half the way.
  EXPECT_GT(bars[0]->value(), 100.0);
  EXPECT_LT(bars[0]->value(), 150.0);

  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return std::ranges::all_of(bars,
                                   [](const auto& bar) { return bar->value() == bar->target(); });
      },
      2000));
  EXPECT_EQ(bars[19]->value(), 390.0);
  // One step may tell its bars across a millisecond's edge: moments closer than half a step's
  // interval are one step.
  int frames = 0;
  qint64 last = -BarMotion::kDurationMs;
  for (const qint64 at : steps) {
    if (at - last >= BarMotion::kDurationMs / BarMotion::kSteps / 2) ++frames;
    last = at;
  }
  EXPECT_LE(frames, BarMotion::kSteps + 1);
}

TEST(BarMotion, ANewTargetMidwayMovesOnFromWhereTheBarStands) {
  BarMotion motion;
  motion.setTarget(100);
  motion.setTarget(500);
  QTest::qWait(BarMotion::kDurationMs / 2);
  const double midway = motion.value();
  ASSERT_GT(midway, 100.0);
  motion.setTarget(50);
  EXPECT_EQ(motion.value(), midway);
  ASSERT_TRUE(QTest::qWaitFor([&] { return motion.value() == 50.0; }, 2000));
}

// A colour is shown at once the first time and while a slider is held; otherwise it fades along
// the bar's steps, through colours between the two, and ends exactly at the new one, while the
// width already shown stays.
TEST(BarMotion, AColourFadesAlongTheSameStepsAndEndsExactly) {
  BarMotion motion;
  motion.setTarget(100);
  motion.setTargetColor(QColor(0, 0, 255));
  EXPECT_EQ(motion.color(), QColor(0, 0, 255));

  std::set<QRgb> shown;
  QObject::connect(&motion, &BarMotion::colorChanged, [&] { shown.insert(motion.color().rgba()); });
  motion.setTargetColor(QColor(255, 0, 0));
  EXPECT_EQ(motion.color(), QColor(0, 0, 255));  // the fade starts from the colour shown
  ASSERT_TRUE(QTest::qWaitFor([&] { return motion.color() == QColor(255, 0, 0); }, 2000));
  EXPECT_GE(shown.size(), 3u);  // colours between the two
  EXPECT_LE(shown.size(), static_cast<std::size_t>(BarMotion::kSteps) + 1);
  EXPECT_EQ(motion.value(), 100.0);

  motion.setImmediate(true);
  motion.setTargetColor(QColor(0, 128, 0));
  EXPECT_EQ(motion.color(), QColor(0, 128, 0));
}

// The item a motion drives shows every width the motion shows, whichever of the two is given
// first, and is written exactly when the width moves: once at once, once per step of a move.
TEST(BarMotion, TheDrivenPropertyShowsEveryWidthTheMotionShows) {
  for (const bool drivesFirst : {true, false}) {
    SCOPED_TRACE(drivesFirst ? "driven item given first" : "first width given first");
    QQuickItem item;
    item.setWidth(7);
    BarMotion motion;
    const auto drive = [&] {
      motion.setDrives(&item);
      motion.setDrivenProperty("width");
    };
    if (drivesFirst) drive();
    motion.setTarget(100);
    EXPECT_EQ(item.width(), drivesFirst ? 100.0 : 7.0);
    if (!drivesFirst) drive();
    EXPECT_EQ(item.width(), 100.0);

    int widths = 0, values = 0;
    QObject::connect(&item, &QQuickItem::widthChanged, [&] { ++widths; });
    QObject::connect(&motion, &BarMotion::valueChanged, [&] {
      ++values;
      EXPECT_EQ(item.width(), motion.value());
    });
    motion.setTarget(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item.width() == 300.0; }, 2000));
    EXPECT_GE(values, 2);  // moved in steps
    EXPECT_EQ(widths, values);
    motion.setTarget(300);
    motion.setTargetColor(Qt::red);
    EXPECT_EQ(widths, values);  // nothing written where the width stands
  }
}

}  // namespace
}  // namespace lumvarro::results
