// The damage row on screen: its texts, the painting order of its bars, figures that wrap rather
// than being cut, bars that stop at the row's edge and the animation of a changed figure.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/i18n/translator.h"
#include "qml_window.h"
#include "ui/results/damage_row.h"

namespace lumvarro::results {
namespace {

const QList<QByteArray> kValueLineRoles{"valueCaption", "valueText"};

constexpr char kRowsWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    required property RowListModel damageRows
    required property RowListModel statRows

    width: 400
    height: 300
    visible: true
    color: "white"

    Column {
        width: parent.width
        spacing: 8

        Repeater {
            model: damageRows

            DamageRow {
                objectName: "damageRow"
            }
        }
        Repeater {
            model: statRows

            StatBarRow {
                objectName: "statBarRow"
            }
        }
    }
}
)";

class DamageRowQml : public ::testing::Test {
 protected:
  // A bar row's list gives its value line too (empty here).
  DamageRowQml()
      : damageRows_(damageRowRoles()), statRows_(statBarRowRoles().names() + kValueLineRoles) {}
  // The value `name` row `row` of `objectName` shows, read from its model object.
  QVariant shown(const char* objectName, int row, const char* name) {
    return window_->items(objectName).at(row)->property("values").value<QObject*>()->property(name);
  }

  void show(const std::vector<DamageRow>& rows) {
    const DamageCaptions captions = damageCaptions(tr_);
    damageRows_.updateRows(
        static_cast<int>(rows.size()), [](int) { return false; },
        [&](int i) { return toRoles(rows[static_cast<std::size_t>(i)], captions); });
    statRows_.updateRows(
        1, [](int) { return false; },
        [](int) {
          RoleValues roles = toRoles(StatBarRow{"Shield absorption: 12000.0", QColor(0xFFC107),
                                                12000, damageBarWidth(12000, kDefaultDmgScale)});
          roles.append({QString(), QString()});
          return roles;
        });
    if (!window_) {
      window_ = std::make_unique<testing::QmlWindow>(
          kRowsWindow, QVariantMap{{"damageRows", QVariant::fromValue(&damageRows_)},
                                   {"statRows", QVariant::fromValue(&statRows_)}});
    }
  }
  // The item holding the three bars of row `row`, and the width of one of its bars ("crit",
  // painted first; "expected"; "nonCrit", painted last).
  QQuickItem* bars(int row) {
    return window_->item("damageBars", window_->items("damageRow").at(row));
  }
  qreal width(int row, const char* bar) {
    return window_->item(QString::fromLatin1(bar) + QStringLiteral("Bar"), bars(row))->width();
  }

  Translator tr_;
  RowListModel damageRows_;
  RowListModel statRows_;
  std::unique_ptr<testing::QmlWindow> window_;
};

TEST_F(DamageRowQml, ShowsFiguresAndOverlaidBars) {
  show({builddamagebarwithcrit("Frostflake Arrow:(230.4%)", QColor(0x03A9F4), QColor(0x0288D1),
                               QColor(0x01579B), {5000, 8000, 10000}),
        builddamagebarwithcrit("Odd", Qt::red, Qt::green, Qt::blue, {-500, 100, 100000})});
  ASSERT_NE(window_->window(), nullptr);
  ASSERT_EQ(window_->items("damageRow").size(), 2);

  EXPECT_EQ(width(0, "crit"), 200.0);
  EXPECT_EQ(width(0, "expected"), 160.0);
  EXPECT_EQ(width(0, "nonCrit"), 100.0);
  EXPECT_EQ(bars(0)->width(), 200.0);  // as wide as its widest bar
  EXPECT_EQ(bars(0)->height(), 20.0);
  // On screen, each bar shows where the bars painted after it end: the non-critical one over the
  // expected one over the critical one, then the window.
  const QImage shownImage = window_->window()->grabWindow();
  const QPointF barsAt = bars(0)->mapToScene(QPointF(0, 10));
  const auto colourAt = [&](qreal x) {
    return shownImage.pixelColor(QPointF(barsAt.x() + x, barsAt.y()).toPoint()).rgb();
  };
  EXPECT_EQ(colourAt(50), QColor(0x03A9F4).rgb());
  EXPECT_EQ(colourAt(130), QColor(0x0288D1).rgb());
  EXPECT_EQ(colourAt(180), QColor(0x01579B).rgb());
  EXPECT_EQ(colourAt(220), QColor(Qt::white).rgb());

  // A negative figure keeps its text and draws nothing; a bar longer than the row keeps its
  // length, cut at the row's edge where a notch shows that it runs on.
  EXPECT_EQ(width(1, "nonCrit"), 0.0);
  const auto* wide = window_->items("damageRow").at(1);
  EXPECT_EQ(shown("damageRow", 1, "nonCritText").toString(), "-500.0");
  EXPECT_EQ(width(1, "crit"), 2000.0);
  QQuickItem* strip = bars(1)->parentItem();
  EXPECT_TRUE(strip->clip());
  EXPECT_EQ(strip->width(), wide->width());
  EXPECT_TRUE(window_->item("runsOnNotch", strip)->isVisible());
  EXPECT_FALSE(window_->item("runsOnNotch", bars(0)->parentItem())->isVisible());
  EXPECT_FALSE(bars(0)->parentItem()->clip());
  EXPECT_EQ(shown("statBarRow", 0, "barWidth").toDouble(), 240.0);
  window_->screenshot("damage_rows");
}

// The three figures stand on one line where the row is wide enough and wrap between their pairs
// where it is not; no pair is ever wider than the row or split.
TEST_F(DamageRowQml, FiguresWrapBetweenTheirPairsInANarrowRow) {
  show(
      {builddamagebarwithcrit("Frostflake Arrow Bloom:(392.0%)", QColor(0x03A9F4), QColor(0x0288D1),
                              QColor(0x01579B), {123456.7, 187654.3, 254321.9})});
  ASSERT_NE(window_->window(), nullptr);
  QQuickItem* figures = window_->item("figures");
  ASSERT_NE(figures, nullptr);
  const auto pairTops = [&] {
    QList<qreal> tops;
    for (QQuickItem* pair : figures->childItems()) {
      if (!pair->isVisible()) continue;
      EXPECT_LE(pair->x() + pair->width(), figures->width() + 0.5);
      tops.append(pair->y());
    }
    return tops;
  };
  window_->window()->setWidth(1000);
  QTest::qWait(50);
  EXPECT_EQ(pairTops(), QList<qreal>({0, 0, 0}));
  window_->window()->setWidth(200);
  QTest::qWait(50);
  const QList<qreal> narrow = pairTops();
  ASSERT_EQ(narrow.size(), 3);
  EXPECT_LT(narrow[0], narrow[1]);
  EXPECT_LT(narrow[1], narrow[2]);
  window_->screenshot("damage_row_narrow");
}

TEST_F(DamageRowQml, AChangedFigureAnimatesAndAnUnchangedOneDoesNot) {
  show({builddamagebarwithcrit("Hit", Qt::red, Qt::green, Qt::blue, {5000, 8000, 10000})});
  ASSERT_NE(window_->window(), nullptr);
  QQuickItem* shown = bars(0);
  ASSERT_EQ(width(0, "nonCrit"), 100.0);  // first shown: full width at once

  show({builddamagebarwithcrit("Hit", Qt::red, Qt::green, Qt::blue, {5000, 8000, 20000})});
  EXPECT_EQ(bars(0), shown);  // the same delegate, updated in place
  EXPECT_EQ(width(0, "nonCrit"), 100.0);
  QTest::qWait(250);
  EXPECT_GT(width(0, "crit"), 200.0);
  EXPECT_LT(width(0, "crit"), 400.0);
  EXPECT_EQ(width(0, "nonCrit"), 100.0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return width(0, "crit") == 400.0; }, 2000));
}

}  // namespace
}  // namespace lumvarro::results
