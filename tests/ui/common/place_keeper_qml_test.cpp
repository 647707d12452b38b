// PlaceKeeper keeps an item where it stands on the screen while the content above it grows or
// shrinks and the keeper is active (the pointer is on the item); inactive, the item moves with the
// content as before.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "qml_window.h"

namespace lumvarro {
namespace place_keeper_qml_test {

// The target stands in a column below a panel that grows, as the options stand below the stat
// panels: in a column whose own view never scrolls (it is as tall as its content) inside the
// window's scroll view ("nested"), or in a column of fixed height that scrolls on its own
// ("fixed"); or in a window that holds all of its content until the panel grows ("fitting").
constexpr char kPlaceKeeperWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    property string layout: "nested"

    width: 300
    height: window.layout === "fitting" ? 700 : 400
    visible: true

    Flickable {
        objectName: "outer"
        anchors.fill: parent
        contentWidth: width
        contentHeight: outerContent.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: outerContent

            width: parent.width

            Rectangle {
                id: column

                width: parent.width
                height: window.layout === "fixed" ? 300 : holder.implicitHeight
                color: "lightsteelblue"

                Flickable {
                    objectName: "inner"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: holder.implicitHeight
                    interactive: window.layout === "fixed"
                    boundsBehavior: Flickable.StopAtBounds

                    Column {
                        id: holder

                        width: column.width

                        Rectangle {
                            objectName: "above"
                            width: parent.width
                            height: 200
                            color: "wheat"
                        }
                        Rectangle {
                            id: target

                            objectName: "target"
                            width: parent.width
                            height: 100
                            color: "salmon"

                            PlaceKeeper {
                                objectName: "keeper"
                                target: target
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 400
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: window.layout === "fixed" ? 100 : 0
            }
        }
    }
}
)";

struct Layout {
  const char* name;
  const char* scrolling;  // the view that scrolls the target
};

class PlaceKeeperWindow {
 public:
  explicit PlaceKeeperWindow(const Layout& layout)
      : window_(kPlaceKeeperWindow,
                QVariantMap{{QStringLiteral("layout"), QString::fromLatin1(layout.name)}}) {
    above_ = window_.item(QStringLiteral("above"));
    target_ = window_.item(QStringLiteral("target"));
    view_ = window_.item(QString::fromLatin1(layout.scrolling));
    if (window_.window()) keeper_ = window_.window()->findChild<QObject*>(QStringLiteral("keeper"));
    settle();
  }

  bool loaded() const { return above_ && target_ && view_ && keeper_; }
  qreal onScreen() const { return target_->mapToScene(QPointF(0, 0)).y(); }
  qreal scrolled() const { return view_->property("contentY").toReal(); }
  void scrollTo(qreal contentY) {
    view_->setProperty("contentY", contentY);
    settle();
  }
  void growAbove(qreal by) {
    above_->setHeight(above_->height() + by);
    settle();
  }
  void setActive(bool active) { keeper_->setProperty("active", active); }

 private:
  static void settle() {
    for (int i = 0; i < 3; ++i) QTest::qWait(10);
  }

  testing::QmlWindow window_;
  QQuickItem* above_ = nullptr;
  QQuickItem* target_ = nullptr;
  QQuickItem* view_ = nullptr;
  QObject* keeper_ = nullptr;
};

class PlaceKeeperQml : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override { ASSERT_TRUE(window.loaded()); }

  PlaceKeeperWindow window{GetParam()};
};

TEST_P(PlaceKeeperQml, WhileActiveTheTargetKeepsItsPlaceAsTheContentAboveGrowsAndShrinks) {
  window.scrollTo(120);
  const qreal place = window.onScreen();
  window.setActive(true);
  for (const qreal by : {33.0, 50.0, -83.0, -60.0}) {
    SCOPED_TRACE(by);
    const qreal before = window.scrolled();
    window.growAbove(by);
    EXPECT_DOUBLE_EQ(window.onScreen(), place);
    EXPECT_DOUBLE_EQ(window.scrolled(), before + by);
  }
}

TEST_P(PlaceKeeperQml, WhileInactiveTheTargetMovesWithTheContent) {
  window.scrollTo(120);
  const qreal place = window.onScreen();
  window.growAbove(33);
  EXPECT_DOUBLE_EQ(window.onScreen(), place + 33);
  EXPECT_DOUBLE_EQ(window.scrolled(), 120);
  window.setActive(true);
  window.setActive(false);
  window.growAbove(-50);
  EXPECT_DOUBLE_EQ(window.onScreen(), place - 17);
}

// The view scrolls back only as far as its top: the target then moves by the rest.
TEST_P(PlaceKeeperQml, NearTheTopTheViewScrollsBackAsFarAsItCan) {
  window.scrollTo(20);
  const qreal place = window.onScreen();
  window.setActive(true);
  window.growAbove(-50);
  EXPECT_DOUBLE_EQ(window.scrolled(), 0);
  EXPECT_DOUBLE_EQ(window.onScreen(), place - 30);
}

// A view that held all of its content scrolls as soon as the content above the target grows.
TEST(PlaceKeeperFitting, AViewThatHeldAllItsContentScrollsAwayTheGrowth) {
  PlaceKeeperWindow window{{"fitting", "outer"}};
  ASSERT_TRUE(window.loaded());
  const qreal place = window.onScreen();
  window.setActive(true);
  window.growAbove(33);
  EXPECT_DOUBLE_EQ(window.onScreen(), place);
  EXPECT_DOUBLE_EQ(window.scrolled(), 33);
  window.growAbove(-33);
  EXPECT_DOUBLE_EQ(window.onScreen(), place);
  EXPECT_DOUBLE_EQ(window.scrolled(), 0);
}

INSTANTIATE_TEST_SUITE_P(, PlaceKeeperQml,
                         ::testing::Values(Layout{"nested", "outer"}, Layout{"fixed", "inner"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace place_keeper_qml_test
}  // namespace lumvarro
