// The damage row on screen: its texts, the painting order of its bars, sideways scrolling and the
// animation of a changed figure.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "app/i18n/translator.h"
#include "qml_window.h"
#include "ui/results/damage_row.h"

namespace lumvarro::results {
namespace {

constexpr char kRowsWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    required property RowListModel damageRows
    required property RowListModel statRows

    width: 600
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
  DamageRowQml() : damageRows_(damageRowRoles()), statRows_(statBarRowRoles()) {}

  void show(const std::vector<DamageRow>& rows) {
    damageRows_.replaceRows(toRoleRows(rows, damageCaptions(tr_)));
    statRows_.replaceRows(toRoleRows(std::vector<StatBarRow>{
        buildstatbarwithstat("Shield absorption: 12000.0", QColor(0xFFC107), 12000)}));
    if (!window_) {
      window_ = std::make_unique<testing::QmlWindow>(
          kRowsWindow, QVariantMap{{"damageRows", QVariant::fromValue(&damageRows_)},
                                   {"statRows", QVariant::fromValue(&statRows_)}});
    }
  }
  QQuickItem* bar(int row, const char* name) {
    return window_->item(name, window_->items("damageRow").at(row));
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

  QQuickItem* crit = bar(0, "critBar");
  QQuickItem* expected = bar(0, "expectedBar");
  QQuickItem* nonCrit = bar(0, "nonCritBar");
  EXPECT_EQ(crit->width(), 200.0);
  EXPECT_EQ(expected->width(), 160.0);
  EXPECT_EQ(nonCrit->width(), 100.0);
  // Critical first, non-critical last: later siblings are painted over earlier ones.
  const QList<QQuickItem*> stack = crit->parentItem()->childItems();
  EXPECT_EQ(stack.indexOf(crit), 0);
  EXPECT_EQ(stack.indexOf(nonCrit), 2);

  // A negative figure keeps its text and draws nothing; a wide bar makes the row scroll.
  EXPECT_EQ(bar(1, "nonCritBar")->width(), 0.0);
  const auto* wide = window_->items("damageRow").at(1);
  EXPECT_EQ(wide->property("nonCritText").toString(), "-500.0");
  EXPECT_EQ(wide->property("contentWidth").toDouble(), 2000.0);
  EXPECT_LT(wide->width(), wide->property("contentWidth").toDouble());
  EXPECT_EQ(window_->item("statBarRow")->property("barWidth").toDouble(), 240.0);
  QTest::qWait(600);  // the scroll bar of the wide row fades in
  window_->screenshot("damage_rows");
}

TEST_F(DamageRowQml, AChangedFigureAnimatesAndAnUnchangedOneDoesNot) {
  show({builddamagebarwithcrit("Hit", Qt::red, Qt::green, Qt::blue, {5000, 8000, 10000})});
  ASSERT_NE(window_->window(), nullptr);
  QQuickItem* crit = bar(0, "critBar");
  QQuickItem* nonCrit = bar(0, "nonCritBar");
  ASSERT_EQ(nonCrit->width(), 100.0);  // first shown: full width at once

  show({builddamagebarwithcrit("Hit", Qt::red, Qt::green, Qt::blue, {5000, 8000, 20000})});
  EXPECT_EQ(bar(0, "critBar"), crit);  // the same delegate, updated in place
  EXPECT_EQ(nonCrit->width(), 100.0);
  QTest::qWait(250);
  EXPECT_GT(crit->width(), 200.0);
  EXPECT_LT(crit->width(), 400.0);
  EXPECT_EQ(nonCrit->width(), 100.0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return crit->width() == 400.0; }, 2000));
}

}  // namespace
}  // namespace lumvarro::results
