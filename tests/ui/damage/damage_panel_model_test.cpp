/*
 * Drives a damage panel model over two small hand-written tables and checks both what it shows and
 * what it signals. Each refresh takes the block of the build's character and lays its rows out as
 * sections, each with a header list and a body list that is brought up to date while its group is
 * open. The tests share a build state, a translator and a model through the fixture; they change
 * the state or the language, refresh, and then read the lists or count signals. Where earlier
 * steps might leave something stale, the result is compared with a newly built panel given the
 * same state.
 */
#include "ui/damage/damage_panel_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "qstring_print.h"
#include "ui/damage/entry_roles.h"
#include "ui/results/number_text.h"

namespace lumvarro::damage {
namespace damage_panel_model_test {

using enum Place;
using enum AttackKind;
using enum Element;
using S = BuildState;

// Gives two sections: the header with a body of two rows, the melt line at 0 and "Body" at 1, and
// then "Alone" as a section that is no group. The tests below rely on these indexes.
constexpr DamageRowDef kGroupRows[] = {
    damageRow(header, titled("Header"), {atk(100)}, cryo, charged),
    melt(1.5),
    damageRow(inGroup, titled("Body"), {atk(50)}, cryo, normal),
    damageRow(row, titled("Alone"), {atk(20)}, cryo, normal),
};
constexpr DamageRowDef kOtherRows[] = {
    damageRow(header, titled("Other"), {atk(100)}, pyro, charged),
};
// The character's name picks the block. A default BuildState gets the first one, which is why the
// tests find two sections without setting s.character.
constexpr DamageBlock kBlocks[] = {{"ganyu", kGroupRows}, {"hutao", kOtherRows}};

class DamagePanelModelTest : public ::testing::Test {
 protected:
  // The members, though declared further down, are already built when this body runs. The
  // calculation runs once here; tests then alter fields such as s.atktotal directly and refresh
  // without running it again.
  DamagePanelModelTest() { buildcalc::buildcalc(s); }

  // The role carries the row list as a QObject pointer inside a QVariant. The result is null when
  // the role holds no such list, so check it before use where that is in doubt.
  results::RowListModel* list(int section, const char* role) {
    return qobject_cast<results::RowListModel*>(
        model.sections()->value(section, role).value<QObject*>());
  }

  BuildState s;
  Translator tr;
  DamagePanelModel model{"Panel", kBlocks};
};

TEST_F(DamagePanelModelTest, ListsSectionsWithTheirHeaderAndBodyRows) {
  QSignalSpy titleChanged(&model, &DamagePanelModel::titleChanged);
  model.refresh(s, tr);
  EXPECT_EQ(model.title(), "Panel");
  EXPECT_EQ(titleChanged.count(), 1);
  ASSERT_EQ(model.sections()->count(), 2);
  EXPECT_EQ(model.sections()->value(0, "group").toBool(), true);
  EXPECT_EQ(model.sections()->value(1, "group").toBool(), false);
  EXPECT_EQ(model.sections()->value(1, "gapAfter").toReal(), 10);
  ASSERT_NE(list(0, "header"), nullptr);
  EXPECT_EQ(list(0, "header")->count(), 1);
  // The body is read after opening the group, because a folded body is not kept up to date.
  model.setExpanded(0, true);
  EXPECT_EQ(list(0, "body")->count(), 2);
  EXPECT_EQ(list(0, "body")->value(0, "title").toString(),
            "Melt:(" + QString::fromStdString(numbertext::oneDecimal(1.5 * s.meltbonus)) + "%)");
  EXPECT_EQ(list(0, "body")->value(1, "isBar").toBool(), false);
  EXPECT_EQ(list(0, "header")->value(0, "nonCritCaption").toString(), "Non-Crit:");
}

TEST_F(DamagePanelModelTest, BarsFollowTheDamageScale) {
  model.refresh(s, tr);
  const double full = list(0, "header")->value(0, "critWidth").toReal();
  model.setDmgScale(1);
  model.refresh(s, tr);
  // The width is proportional to the scale and the starting scale is 10, so a scale of 1 leaves a
  // tenth of the width.
  EXPECT_NEAR(list(0, "header")->value(0, "critWidth").toReal(), full / 10, 1e-9);
  // The scale touches the bars alone: the crit text, at index 2, still spells out the unscaled
  // figure.
  EXPECT_EQ(model.panel().sections[0].header[0].row.texts[2],
            QString::fromStdString(
                numbertext::oneDecimal(model.panel().sections[0].header[0].row.figures.crit)));
}

TEST_F(DamagePanelModelTest, AnotherCharactersBlockReusesTheRowsAndFoldsItsGroups) {
  model.refresh(s, tr);
  results::RowListModel* header = list(0, "header");
  QSignalSpy removed(model.sections(), &QAbstractItemModel::rowsRemoved);
  QSignalSpy headerRemoved(header, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(header, &QAbstractItemModel::dataChanged);
  s.atktotal += 100;
  model.refresh(s, tr);
  EXPECT_EQ(removed.count(), 0);  // same block: rows stay where they stand and change in place
  // The header has one row, so a redraw with new figures gives one signal. Its third argument
  // lists the changed roles by number, hence the lookup of "critText" by name.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_TRUE(
      changed.at(0).at(2).value<QList<int>>().contains(header->roleNames().key("critText")));

  model.setExpanded(0, true);
  EXPECT_TRUE(model.sections()->value(0, "expanded").toBool());
  model.refresh(s, tr);
  EXPECT_TRUE(model.sections()->value(0, "expanded").toBool());  // kept over a redraw
  model.setExpanded(1, true);  // a row of its own has nothing to expand
  EXPECT_FALSE(model.sections()->value(1, "expanded").toBool());

  s.character = "hutao";
  model.refresh(s, tr);
  ASSERT_EQ(model.sections()->count(), 1);
  // The section the new block does not have stays as a spare, hidden, for the next block.
  EXPECT_EQ(removed.count(), 0);
  // rowCount() includes the spare section while count() leaves it out, so the two differ here: 2
  // against 1.
  ASSERT_EQ(model.sections()->rowCount(), 2);
  const int spare = model.sections()->roleNames().key("spare");
  EXPECT_FALSE(model.sections()->data(model.sections()->index(0), spare).toBool());
  EXPECT_TRUE(model.sections()->data(model.sections()->index(1), spare).toBool());
  // The header list and its row stay, relabelled in place for their delegates to reuse.
  EXPECT_EQ(list(0, "header"), header);
  EXPECT_EQ(headerRemoved.count(), 0);
  // Only the start of the title is compared, since the rest depends on the build's figures.
  EXPECT_TRUE(header->value(0, "title").toString().startsWith("Other:("));
  EXPECT_FALSE(model.sections()->value(0, "expanded").toBool());  // folded as its table starts
  model.setExpanded(5, true);  // no such section: nothing happens
}

TEST_F(DamagePanelModelTest, ARefreshOfTheSameBuildTellsNothingAndALanguageRelabelsEveryRow) {
  model.refresh(s, tr);
  model.setExpanded(0, true);
  // The spies are attached after the first refresh and the opening, so the signals of filling the
  // lists are not counted.
  QSignalSpy sections(model.sections(), &QAbstractItemModel::dataChanged);
  QSignalSpy header(list(0, "header"), &QAbstractItemModel::dataChanged);
  QSignalSpy body(list(0, "body"), &QAbstractItemModel::dataChanged);
  QSignalSpy title(&model, &DamagePanelModel::titleChanged);
  model.refresh(s, tr);
  // Counts cannot be negative, so a sum of zero means that none of the four signalled.
  EXPECT_EQ(sections.count() + header.count() + body.count() + title.count(), 0);

  // Same figures, other captions: the rows still take the new language's words.
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("ja")));
  model.refresh(s, tr);
  const QString nonCrit = tr.translateUtf8("Non-Crit") + QStringLiteral(":");
  // Without a Japanese text that differs from the English one, the checks below would pass even if
  // no row were relabelled.
  ASSERT_NE(nonCrit, "Non-Crit:");
  EXPECT_EQ(list(0, "header")->value(0, "nonCritCaption").toString(), nonCrit);
  EXPECT_EQ(list(0, "body")->value(1, "nonCritCaption").toString(), nonCrit);
  EXPECT_EQ(list(1, "header")->value(0, "nonCritCaption").toString(), nonCrit);
}

// The body of a folded group has no delegates: a redraw tells it nothing, and as it opens it
// shows what a panel built afresh for the same build shows, after figures, a language and
// another character's block changed under it.
TEST_F(DamagePanelModelTest, AFoldedBodyIsToldNothingAndOpensAsAFreshPanelShowsIt) {
  model.refresh(s, tr);
  // Opening once fills the body, so the spies below watch a list that has rows a redraw could
  // touch.
  model.setExpanded(0, true);
  model.setExpanded(0, false);
  QSignalSpy body(list(0, "body"), &QAbstractItemModel::dataChanged);
  QSignalSpy bodyRows(list(0, "body"), &QAbstractItemModel::rowsInserted);
  // Takes the build and the language as they are at the call, so each use compares against the
  // current state. It ends by folding the group again and clearing the spy, because opening may
  // update the body's rows and those signals must not count in the next step. A failed ASSERT_EQ
  // leaves this lambda alone, skipping the fold and the clearing, and the test goes on.
  const auto opensAsFresh = [&](const char* step) {
    model.setExpanded(0, true);
    DamagePanelModel fresh{"Panel", kBlocks};
    fresh.refresh(s, tr);
    fresh.setExpanded(0, true);
    results::RowListModel* shownBody = list(0, "body");
    const auto* freshBody =
        qobject_cast<results::RowListModel*>(fresh.sections()->value(0, "body").value<QObject*>());
    ASSERT_EQ(shownBody->count(), freshBody->count()) << step;
    for (int i = 0; i < freshBody->count(); ++i)
      EXPECT_EQ(shownBody->values(i), freshBody->values(i)) << step << " row " << i;
    model.setExpanded(0, false);
    body.clear();
  };

  s.atktotal += 100;
  model.refresh(s, tr);
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("ja")));
  model.refresh(s, tr);
  EXPECT_EQ(body.count() + bodyRows.count(), 0);
  opensAsFresh("figures and language");

  // Returning from the other block finds the group folded, so the body stays untouched although
  // atktotal has moved on by 50 since it was last shown.
  s.character = "hutao";
  model.refresh(s, tr);
  s.character = "ganyu";
  s.atktotal += 50;
  model.refresh(s, tr);
  EXPECT_EQ(body.count(), 0);
  opensAsFresh("another block and back");
}

// A redraw that leaves the sections as they stand tells their list nothing: after folds, another
// block and back and new figures, the sections show what a panel built afresh with the same
// groups open shows.
TEST_F(DamagePanelModelTest, SectionsAfterChangesAreThoseOfAFreshPanel) {
  model.refresh(s, tr);
  model.setExpanded(0, true);
  s.character = "hutao";
  model.refresh(s, tr);
  s.character = "ganyu";
  model.refresh(s, tr);
  model.setExpanded(0, true);
  model.setExpanded(0, false);
  model.setExpanded(0, true);
  QSignalSpy sections(model.sections(), &QAbstractItemModel::dataChanged);
  s.atktotal += 100;
  model.refresh(s, tr);
  // New figures change rows inside the header and body lists; the section list holds the same list
  // pointers as before, so it has nothing to tell.
  EXPECT_EQ(sections.count(), 0);

  DamagePanelModel fresh{"Panel", kBlocks};
  fresh.refresh(s, tr);
  fresh.setExpanded(0, true);
  ASSERT_EQ(model.sections()->count(), fresh.sections()->count());
  // Copies the rows out as values, because the two panels own different list objects and comparing
  // the role's pointers would always fail.
  const auto rowsOf = [](const QVariant& list) {
    const auto* rows = qobject_cast<results::RowListModel*>(list.value<QObject*>());
    std::vector<QVariantMap> values;
    for (int i = 0; i < rows->count(); ++i) values.push_back(rows->values(i));
    return values;
  };
  for (int i = 0; i < fresh.sections()->count(); ++i) {
    for (const char* role : {"group", "startsExpanded", "expanded", "gapAfter"})
      EXPECT_EQ(model.sections()->value(i, role), fresh.sections()->value(i, role))
          << "section " << i << " " << role;
    EXPECT_EQ(rowsOf(model.sections()->value(i, "header")),
              rowsOf(fresh.sections()->value(i, "header")))
        << "section " << i;
    // A folded body may hold old rows by design, so bodies are compared only where the group is
    // open.
    if (fresh.sections()->value(i, "expanded").toBool()) {
      EXPECT_EQ(rowsOf(model.sections()->value(i, "body")),
                rowsOf(fresh.sections()->value(i, "body")))
          << "section " << i;
    }
  }
}

// A change tells each entry exactly the roles whose values changed, each once.
TEST_F(DamagePanelModelTest, AChangeTellsEachEntryTheRolesThatChanged) {
  const auto place = [](int i) { return static_cast<std::size_t>(i); };
  model.refresh(s, tr);
  model.setExpanded(0, true);
  results::RowListModel* body = list(0, "body");
  ASSERT_EQ(body->count(), 2);
  // The steps add up, each starting from the state the last one left. The bonus step is large
  // enough to show: 1.5 * 0.1 moves the melt title's number by 0.15, more than the one decimal it
  // is rounded to.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"figures", [&] { s.atktotal += 100; }},
      {"a bonus in a title", [&] { s.meltbonus += 0.1; }},
      {"a language", [&] { tr.setLanguage(QStringLiteral("ja")); }},
  };
  for (const auto& [step, change] : changes) {
    std::vector<QVariantMap> before{body->values(0), body->values(1)};
    std::vector<QStringList> told(2);
    const QMetaObject::Connection watch = QObject::connect(
        body, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& top, const QModelIndex& bottom, const QList<int>& roles) {
          // One signal may cover a range of rows, so its roles are noted for every row from top to
          // bottom inclusive. A role told twice is noted twice and fails the comparison below, and
          // so does a signal with an empty role list, Qt's way of saying that all roles may have
          // changed.
          for (int row = top.row(); row <= bottom.row(); ++row)
            for (const int role : roles)
              told[place(row)].append(QString::fromLatin1(body->roleNames().value(role)));
        });
    change();
    model.refresh(s, tr);
    // The slot refers to this round's `told`, which is gone by the next round, so it must be
    // disconnected before then.
    QObject::disconnect(watch);
    bool anyChanged = false;
    for (int row = 0; row < 2; ++row) {
      const QVariantMap after = body->values(row);
      QStringList changed;
      // Collects the changed roles in the order of entryRoles(). The lists are compared in order,
      // so the model must also tell its roles in that order.
      for (const QByteArray& role : entryRoles().names()) {
        const QString name = QString::fromLatin1(role);
        if (before[place(row)].value(name) != after.value(name)) changed.append(name);
      }
      anyChanged = anyChanged || !changed.isEmpty();
      EXPECT_EQ(told[place(row)], changed) << step << " row " << row;
    }
    // Guards against a step that changes nothing, for which two empty lists would match and prove
    // nothing.
    EXPECT_TRUE(anyChanged) << step;
  }
}

}  // namespace damage_panel_model_test
}  // namespace lumvarro::damage
