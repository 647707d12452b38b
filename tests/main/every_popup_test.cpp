// Opens every drop-down and every popup of the main window with the pointer, as a player would:
// each must open without a QML warning (the test main fails on any), and each drop-down must show
// a list as long as its model, with every item's text.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QSet>

#include "dialogs/stats/stat_entry_dialogs.h"
#include "record_app_fixture.h"

namespace lumvarro::testing {
namespace {

using Response = LoopbackHttpServer::Response;

// Every shown item below `root` (a hidden item hides its subtree) that inherits `className`.
void collectShown(QQuickItem* root, const char* className, QList<QQuickItem*>& found) {
  for (QQuickItem* child : root->childItems()) {
    if (!child->isVisible() || child->opacity() == 0) continue;
    if (child->inherits(className)) found << child;
    collectShown(child, className, found);
  }
}

QList<QQuickItem*> shownItems(QQuickItem* root, const char* className) {
  QList<QQuickItem*> found;
  if (root) collectShown(root, className, found);
  return found;
}

QQuickItem* contentOf(QObject* holder) {
  return holder ? holder->property("contentItem").value<QQuickItem*>() : nullptr;
}

class EveryPopup : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.server.route(QStringLiteral("/api/dbuilds/"),
                         Response{200, R"({"data":{"id":"7","attributes":{}}})", {}, false});
    fixture.start();
    window = fixture.app->loadMainWindow(engine);
    ASSERT_NE(window, nullptr);
    window->resize(1280, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    settle();
    findPopups();
  }

  // The window's popups as they are now: dialogs that are made when first asked for join the
  // list once they are.
  void findPopups() {
    for (QObject* object : window->findChildren<QObject*>()) {
      // A drop-down's list and a control's tooltip belong to their control.
      if (!object->inherits("QQuickPopup") || object->inherits("QQuickToolTip") ||
          (object->parent() && object->parent()->inherits("QQuickComboBox")) ||
          popups.contains(object))
        continue;
      popups << object;
    }
  }

  void settle(int ms = 50) {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(ms / 5);
    }
  }

  void bringIntoView(QQuickItem* item) {
    scrollIntoView(item);
    settle();
  }

  // A left click on the centre of `item`, which must be in the window, then the animations.
  void click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    bringIntoView(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    ASSERT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(centre))
        << item->objectName().toStdString() << " at " << centre.x() << "," << centre.y();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    settle(400);
    findPopups();
    noteOpenPopups();
  }

  void noteOpenPopups() {
    for (QObject* popup : popups)
      if (popup->property("visible").toBool()) opened.insert(popup);
  }

  QObject* popupNamed(const QString& name) const {
    for (QObject* popup : popups)
      if (popup->objectName() == name) return popup;
    return nullptr;
  }

  void closeWithEscape(QObject* popup) {
    QTest::keyClick(window, Qt::Key_Escape);
    settle(400);
    EXPECT_FALSE(popup->property("visible").toBool()) << popup->objectName().toStdString();
  }

  // Opens the drop-down with the pointer: its list shows every item of its model, each item with
  // the model's text; Escape closes it.
  void checkDropDown(QQuickItem* dropDown) {
    const int count = dropDown->property("count").toInt();
    SCOPED_TRACE(dropDown->objectName().toStdString() + " of " + std::to_string(count) + " items");
    ASSERT_GT(count, 0) << "an empty model";
    click(dropDown);
    QObject* popup = dropDown->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->property("opened").toBool());
    auto* list = contentOf(popup);
    ASSERT_NE(list, nullptr);
    EXPECT_GT(popup->property("height").toReal(), 0);
    EXPECT_EQ(list->property("count").toInt(), count) << "a list smaller than its model";

    int made = 0;
    qreal rowHeight = 0;
    for (QQuickItem* row : contentOf(list)->childItems()) {
      if (row->objectName() != u"dropDownItem" || !row->isVisible()) continue;
      const int index = row->property("index").toInt();
      QString expected;
      QMetaObject::invokeMethod(dropDown, "textAt", Q_RETURN_ARG(QString, expected),
                                Q_ARG(int, index));
      EXPECT_FALSE(expected.isEmpty()) << index;
      EXPECT_EQ(row->property("text").toString(), expected) << index;
      EXPECT_GT(row->height(), 0) << index;
      rowHeight = std::max(rowHeight, row->height());
      ++made;
    }
    EXPECT_GE(made, std::min(count, 3)) << "no rows drawn";
    // Scrolling the list reaches every item.
    EXPECT_GE(list->property("contentHeight").toReal() + 1, count * rowHeight);
    closeWithEscape(popup);
  }

  void checkDropDownsIn(QQuickItem* root) {
    for (QQuickItem* dropDown : shownItems(root, "QQuickComboBox")) {
      checkDropDown(dropDown);
      ++dropDownsChecked;
    }
  }

  // Clicks `opener`, expects the popup `name` open, checks the drop-downs inside it, closes it.
  void checkPopup(QQuickItem* opener, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    click(opener);
    QObject* popup = popupNamed(name);
    ASSERT_NE(popup, nullptr);
    // A popup that waits for an answer (the share link) opens once the loopback server answers.
    ASSERT_TRUE(waitFor([&] { return popup->property("visible").toBool(); }, 3000));
    settle(400);
    noteOpenPopups();
    EXPECT_GT(popup->property("width").toReal(), 0);
    EXPECT_GT(popup->property("height").toReal(), 0);
    checkDropDownsIn(contentOf(popup));
    if (popup->property("visible").toBool()) closeWithEscape(popup);
  }

  QQuickItem* item(const QString& name) const { return findIn(window->contentItem(), name); }
  QQuickItem* firstChildOf(const QString& name) const {
    QQuickItem* holder = item(name);
    return holder && !holder->childItems().isEmpty() ? holder->childItems().first() : nullptr;
  }
  QQuickItem* speedDialEntry(int index) const {
    QList<QQuickItem*> entries;
    for (QQuickItem* found : shownItems(window->contentItem(), "QQuickItem"))
      if (found->objectName() == u"speedDialEntry") entries << found;
    return index < entries.size() ? entries[index]->childItems().first() : nullptr;
  }
  QQuickItem* drawerEntryTitled(const QString& title) const {
    for (QQuickItem* found : shownItems(window->contentItem(), "QQuickItem")) {
      if (found->objectName() == u"drawerEntry" &&
          found->property("modelData").toMap().value(QStringLiteral("title")) == title)
        return found;
    }
    return nullptr;
  }

  RecordAppFixture fixture;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  QList<QObject*> popups;
  QSet<QObject*> opened;
  int dropDownsChecked = 0;
};

// The start-up makes no dialog the first frame does not show; the first request makes one and
// opens it, and a later request opens the same one.
TEST_F(EveryPopup, ADialogIsMadeWhenFirstAskedFor) {
  EXPECT_EQ(popupNamed(QStringLiteral("weaponPicker")), nullptr);
  EXPECT_EQ(popupNamed(QStringLiteral("subStatDialog")), nullptr);
  EXPECT_EQ(popupNamed(QStringLiteral("importDialog")), nullptr);

  stats::PickerModel& picker = *fixture.app->statDialogs()->weaponPicker();
  picker.open();
  settle(400);
  findPopups();
  QObject* made = popupNamed(QStringLiteral("weaponPicker"));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->property("visible").toBool());
  closeWithEscape(made);

  picker.open();
  settle(400);
  findPopups();
  EXPECT_EQ(popupNamed(QStringLiteral("weaponPicker")), made);
  EXPECT_TRUE(made->property("visible").toBool());
}

TEST_F(EveryPopup, EveryDropDownOfTheMainScreenOpensItsWholeList) {
  // Every options tile open, so that its drop-downs show.
  for (int i = 0; QQuickItem* tile = item(QStringLiteral("optionTile%1").arg(i)); ++i) {
    if (tile->isVisible() && !tile->property("expanded").toBool())
      click(findIn(tile, QStringLiteral("tileHeader")));
  }
  checkDropDownsIn(window->contentItem());
  // The enemy type, the three main stats that can be chosen, the team buffs' levels and
  // refinements.
  EXPECT_GE(dropDownsChecked, 15);
  EXPECT_NE(item(QStringLiteral("enemyType")), nullptr);
}

TEST_F(EveryPopup, EveryPopupOpensUnderThePointer) {
  checkPopup(item(QStringLiteral("menuButton")), QStringLiteral("drawer"));
  checkPopup(item(QStringLiteral("weaponPicture")), QStringLiteral("weaponPicker"));
  checkPopup(firstChildOf(QStringLiteral("setCardA")), QStringLiteral("setPickerA"));
  checkPopup(firstChildOf(QStringLiteral("setCardB")), QStringLiteral("setPickerB"));
  // Each artifact's sub-stat summary opens the sub-stat dialog of its slot.
  for (int slot = 1; slot <= 5; ++slot) {
    QQuickItem* row = item(QStringLiteral("artifactRow%1").arg(slot));
    ASSERT_NE(row, nullptr) << slot;
    checkPopup(findIn(row, QStringLiteral("summaryCard")), QStringLiteral("subStatDialog"));
  }
  checkPopup(item(QStringLiteral("action_openProfileImport")), QStringLiteral("importDialog"));
  checkPopup(item(QStringLiteral("action_shareBuild")), QStringLiteral("shareLinkDialog"));

  // The speed dial's dialogs: the damage card and the panel analysis.
  click(item(QStringLiteral("speedDialButton")));
  checkPopup(speedDialEntry(0), QStringLiteral("damageCardDialog"));
  click(item(QStringLiteral("speedDialButton")));
  checkPopup(speedDialEntry(2), QStringLiteral("panelAnalysisDialog"));

  // The notifications, from the drawer's last entry.
  click(item(QStringLiteral("menuButton")));
  QMetaObject::invokeMethod(item(QStringLiteral("drawerList")), "positionViewAtEnd");
  settle();
  QQuickItem* notifications = drawerEntryTitled(QStringLiteral("Notifications"));
  ASSERT_NE(notifications, nullptr);
  checkPopup(notifications, QStringLiteral("notificationsDialog"));

  findPopups();
  for (QObject* popup : popups) {
    EXPECT_TRUE(opened.contains(popup)) << "no test opens " << popup->metaObject()->className()
                                        << " " << popup->objectName().toStdString();
  }
  // A dialog made on its first opening is in that list only once opened: every holder of one
  // (the stat dialogs, the import, the analysis and the damage card) has made it.
  int holders = 0;
  for (QObject* object : window->findChildren<QObject*>()) {
    if (!QString::fromLatin1(object->metaObject()->className()).startsWith(u"LazyDialog")) continue;
    ++holders;
    EXPECT_TRUE(object->property("active").toBool()) << "a dialog no test opens";
  }
  EXPECT_EQ(holders, 7);
}

}  // namespace
}  // namespace lumvarro::testing
