// The three stat cards under the Basic Panel on screen: they load without a QML warning, show the
// model's texts, and a change of the build moves the same bar delegates to their new widths.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string_view>

#include "app/i18n/translator.h"
#include "qml_window.h"
#include "screen/layout/stat_panels.h"
#include "screen/layout/stat_panels/crit_panel.h"
#include "screen/layout/stat_panels/damageplus_panel.h"
#include "screen/layout/stat_panels/reaction_panel.h"
#include "stat_card_checks.h"

namespace lumvarro::layout {
namespace {

// Both the fixture's window and the comparison window of the last test load this source, so a
// difference between them can only come from the models or from what happened to the window. The
// four required properties have no defaults: whoever opens the window must pass a model under each
// of these names. The tests find the cards by their objectName, and the Column makes them
// siblings, so their y values can be compared directly.
constexpr char kColumnWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    required property BasicPanelModel basicModel
    required property StatCardModel critModel
    required property StatCardModel damageplusModel
    required property StatCardModel reactionModel

    width: 520
    height: 2400
    visible: true
    color: "#fffde7"

    Column {
        width: window.width

        BasicPanel {
            objectName: "basicPanel"
            width: parent.width
            panelModel: window.basicModel
        }
        StatCard {
            objectName: "critPanel"
            width: parent.width
            cardModel: window.critModel
        }
        StatCard {
            objectName: "damageplusPanel"
            width: parent.width
            cardModel: window.damageplusModel
        }
        StatCard {
            objectName: "reactionPanel"
            width: parent.width
            cardModel: window.reactionModel
        }
    }
}
)";

// Owns the four models that the window shows. A test's window is a local of the test body, so it
// is gone before these members are destroyed.
class StatCardsQml : public ::testing::Test {
 protected:
  StatCardsQml()
      : crit_(critpanel::build), damageplus_(damageplus::build), reaction_(reactionpanel::build) {}

  // Runs the engine first, because the models read the totals it writes into `s`; after editing a
  // field, a test must call this for the window to follow. The same model objects are refilled, so
  // an open window stays bound to them.
  void refresh(BuildState& s) {
    buildcalc::buildcalc(s);
    basic_.refresh(s, tr_);
    for (StatCardModel* card : {&crit_, &damageplus_, &reaction_}) card->refresh(s, tr_);
  }

  // Passes pointers to the fixture's models, not copies, so a later refresh() reaches the open
  // window. Tests call refresh() before this, so the window starts with filled cards.
  std::unique_ptr<testing::QmlWindow> open() {
    return std::make_unique<testing::QmlWindow>(
        kColumnWindow, QVariantMap{{"basicModel", QVariant::fromValue(&basic_)},
                                   {"critModel", QVariant::fromValue(&crit_)},
                                   {"damageplusModel", QVariant::fromValue(&damageplus_)},
                                   {"reactionModel", QVariant::fromValue(&reaction_)}});
  }

  // Never switched to another language here, which is why the titles can be compared with English
  // literals.
  Translator tr_;
  BasicPanelModel basic_;
  StatCardModel crit_;
  StatCardModel damageplus_;
  StatCardModel reaction_;
};

TEST_F(StatCardsQml, TheThreeCardsStandUnderTheBasicPanel) {
  BuildState s;
  checks::ganyuBlizzard(s);
  refresh(s);
  const auto window = open();
  ASSERT_NE(window->window(), nullptr);

  const char* names[] = {"basicPanel", "critPanel", "damageplusPanel", "reactionPanel"};
  // Lower edge of the previous card. Each card must start at or below it, which rules out both
  // overlap and a wrong order.
  qreal bottom = 0;
  for (const char* name : names) {
    QQuickItem* card = window->item(name);
    ASSERT_NE(card, nullptr) << name;
    EXPECT_GE(card->y(), bottom) << name;
    // A card collapsed to zero height would still pass the position check, so the height is
    // checked as well.
    EXPECT_GT(card->height(), 0) << name;
    bottom = card->y() + card->height();
  }
  EXPECT_EQ(window->item("critPanel")->property("title").toString(), "Crit Panel");
  EXPECT_EQ(window->item("damageplusPanel")->property("title").toString(), "Damage Bonus Panel");
  EXPECT_EQ(window->item("reactionPanel")->property("title").toString(), "Reaction Panel");

  // Each block shows its model: the summary under its condition and one delegate per row.
  struct Card {
    const char* name;
    StatCardModel* model;
  };
  for (const Card& card : {Card{"critPanel", &crit_}, Card{"damageplusPanel", &damageplus_},
                           Card{"reactionPanel", &reaction_}}) {
    // Every card uses the same object names for its blocks, so the search is limited to this
    // card's item. The size assertion below keeps block(i) in range.
    const QList<QQuickItem*> blocks = window->items("statCardBlock", window->item(card.name));
    ASSERT_EQ(blocks.size(), card.model->blockCount()) << card.name;
    for (int i = 0; i < blocks.size(); ++i) {
      const StatBlockModel* model = card.model->block(i);
      QQuickItem* summary = window->item("summary", blocks[i]);
      EXPECT_EQ(summary->isVisible(), model->summaryShown()) << card.name << i;
      EXPECT_EQ(summary->property("text").toString(), model->summary()) << card.name << i;
      EXPECT_EQ(window->item("strip", blocks[i])->isVisible(), model->rowsShown())
          << card.name << i;
      EXPECT_EQ(window->items("segment", blocks[i]).size(), model->bars().count())
          << card.name << i;
      EXPECT_EQ(window->items("legendEntry", blocks[i]).size(), model->legend().count())
          << card.name << i;
    }
  }
  window->screenshot("stat_cards_ganyu");
}

TEST_F(StatCardsQml, ABuildChangeMovesTheSameDelegatesToTheirNewWidths) {
  BuildState s;
  checks::ganyuBlizzard(s);
  refresh(s);
  const auto window = open();
  ASSERT_NE(window->window(), nullptr);

  int resets = 0;
  // Connected after the first refresh, so only resets caused by the later change count. A model
  // reset makes a view drop and rebuild its delegates, which would break the movement from old to
  // new width.
  for (StatCardModel* card : {&crit_, &damageplus_, &reaction_}) {
    for (int i = 0; i < card->blockCount(); ++i) {
      for (results::RowListModel* list : {card->block(i)->legend(), card->block(i)->bars()})
        QObject::connect(list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    }
  }

  QQuickItem* critRate =
      window->items("statCardBlock", window->item("critPanel")).at(critpanel::critRate);
  const QList<QQuickItem*> before = window->items("segment", critRate);
  // character, a1, a2, Undivided Heart, the two blizzard entries, cryo resonance
  ASSERT_EQ(before.size(), 7);
  // Index 2 is the a2 entry, fed by stat2CRpercent. Its 10.5 gives a width of 21, so a percent
  // takes 2 pixels here, and the 3.5 set below must end at 7.
  QQuickItem* plume = before.at(2);
  EXPECT_DOUBLE_EQ(plume->width(), 21.0);

  // Only the amount changes and the option stays on, so the block keeps its seven rows and the
  // items can be compared one by one.
  s.stat2CRpercent = 3.5;
  refresh(s);
  const QList<QQuickItem*> after = window->items("segment", critRate);
  ASSERT_EQ(after.size(), 7);
  // Compares item pointers: equal texts or widths on newly created delegates would not pass.
  for (int i = 0; i < after.size(); ++i) EXPECT_EQ(after.at(i), before.at(i)) << i;
  // Lets the event loop run for part of the movement. A width that jumped straight to 7, or never
  // left 21, fails one of the two strict bounds below.
  QTest::qWait(250);
  EXPECT_LT(plume->width(), 21.0);  // on its way
  EXPECT_GT(plume->width(), 7.0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return plume->width() == 7.0; }, 2000));
  EXPECT_EQ(window->item("summary", critRate)->property("text").toString(),
            crit_.block(critpanel::critRate)->summary());
  // Covers the legends and bars of all three cards, while the pointer comparison above looks at
  // the CRIT Rate segments alone.
  EXPECT_EQ(resets, 0);
  window->screenshot("stat_cards_ganyu_changed");
}

// Everything the stat column shows, item by item in order: each shown text (titles, summaries and
// legend lines), legend square and bar segment (its width, once moved, and colour).
QStringList shownStats(const testing::QmlWindow& window) {
  QStringList shown;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    // A hidden item ends the walk for its whole subtree, so spare or switched-off parts add
    // nothing to the list.
    if (!item->isVisible()) return;
    // An item without this property yields an invalid QVariant, which converts to false. Each item
    // adds at most one line, and its children are visited afterwards in any case.
    if (item->property("selectableText").toBool()) {
      shown << "text " + item->property("text").toString();
    } else if (item->objectName() == "legendEntry") {
      shown << "square " + item->property("squareColor").value<QColor>().name();
    } else if (item->objectName() == "segment") {
      shown << "segment " + QString::number(item->width()) + " " +
                   item->property("barColor").value<QColor>().name();
    }
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(window.window()->contentItem());
  return shown;
}

TEST_F(StatCardsQml, AfterASequenceOfBuildsTheColumnShowsWhatAFreshOneShows) {
  BuildState s;
  checks::ganyuBlizzard(s);
  refresh(s);
  const auto window = open();
  ASSERT_NE(window->window(), nullptr);

  // Other characters (blocks gain and lose rows, spares come into use), levels and a sub stat.
  const auto& builds = checks::engineBuilds();
  // ganyu_blizzard comes last, so the build ends with the a2 CRIT Rate option on and the later
  // edit of stat2CRpercent changes a bar that is shown.
  for (std::string_view name : {"hutao_witch", "nilou_bloom", "raiden_emblem", "ganyu_blizzard"}) {
    const auto build = std::find_if(builds.begin(), builds.end(),
                                    [&](const checks::EngineBuild& b) { return b.name == name; });
    ASSERT_NE(build, builds.end()) << name;
    // Replaces the whole state, so no option of the previous build carries over.
    s = checks::computed(*build);
    refresh(s);
    // These refreshes follow one another without a wait, so new widths arrive before earlier
    // movements have finished. The build is left at level 1.
    for (int level : {90, 41, 1}) {
      s.level = level;
      refresh(s);
    }
  }
  s.stat2CRpercent = 3.5;
  refresh(s);

  // A new column made straight from the last build.
  Translator tr;
  // Separate models with no earlier builds behind them. They are declared before the window that
  // points to them, so they are destroyed after it. `s` already holds the engine's results from
  // the last refresh(), so they can be filled directly.
  BasicPanelModel basic;
  StatCardModel crit(critpanel::build);
  StatCardModel damageplus(damageplus::build);
  StatCardModel reaction(reactionpanel::build);
  basic.refresh(s, tr);
  for (StatCardModel* card : {&crit, &damageplus, &reaction}) card->refresh(s, tr);
  testing::QmlWindow fresh(kColumnWindow,
                           QVariantMap{{"basicModel", QVariant::fromValue(&basic)},
                                       {"critModel", QVariant::fromValue(&crit)},
                                       {"damageplusModel", QVariant::fromValue(&damageplus)},
                                       {"reactionModel", QVariant::fromValue(&reaction)}});
  ASSERT_NE(fresh.window(), nullptr);

  // Once every bar has come to rest, the two columns show the same.
  const QStringList expected = shownStats(fresh);
  // Guards against two nearly empty columns comparing equal.
  EXPECT_GT(expected.size(), 20);
  // The fresh column's list is taken once, while the old column is read again on each poll until
  // its bars arrive. The comparison is repeated afterwards so that a failure prints both lists.
  EXPECT_TRUE(QTest::qWaitFor([&] { return shownStats(*window) == expected; }, 2000));
  EXPECT_EQ(shownStats(*window), expected);
}

}  // namespace
}  // namespace lumvarro::layout
