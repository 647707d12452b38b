// A switch of language tells the lists of the options column, the gear column and the enemy panels
// only what moved; whatever the language before, the lists then show what lists filled from
// scratch in the new language show.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantList>
#include <QVariantMap>
#include <utility>
#include <vector>

#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/handlers/frame_controls.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/enemy_panels_model.h"
#include "screen/layout/gear_column_model.h"
#include "screen/layout/input_cards.h"
#include "screen/layout/options/options_column.h"

namespace lumvarro::layout {
namespace {

// The rows of a list as QML reads them; a row's list of its own (an artifact's main stats) as the
// rows it shows, not as the object that holds them.
QVariantList shownRows(const results::RowListModel& list) {
  QVariantList rows;
  for (int row = 0; row < list.count(); ++row) {
    QVariantMap values = list.values(row);
    for (auto value = values.begin(); value != values.end(); ++value)
      if (const auto* inner = qobject_cast<const results::RowListModel*>(value->value<QObject*>()))
        *value = shownRows(*inner);
    rows.append(values);
  }
  return rows;
}

// Every list of the models a language switch refreshes, by name.
std::vector<std::pair<QString, QVariantList>> everyList(OptionsColumn& options, InputCards& cards) {
  std::vector<std::pair<QString, QVariantList>> lists;
  for (int tile = 0; tile < 6; ++tile)
    lists.emplace_back(QStringLiteral("options tile %1").arg(tile),
                       shownRows(*options.tile(tile)->rows()));
  lists.emplace_back(QStringLiteral("enemies"), shownRows(*cards.enemy()->enemies()));
  lists.emplace_back(QStringLiteral("resistances"), shownRows(*cards.enemy()->resistances()));
  lists.emplace_back(QStringLiteral("artifacts"), shownRows(*cards.gear()->artifacts()));
  lists.emplace_back(QStringLiteral("sets"), shownRows(*cards.gear()->sets()));
  lists.emplace_back(QStringLiteral("weapon sliders"), shownRows(*cards.gear()->weaponSliders()));
  return lists;
}

class LanguageSwitchRows : public ::testing::Test {
 protected:
  LanguageSwitchRows() {
    for (const auto table : handlers::optionHandlerTables()) f.registry.addTable(table);
  }

  void switchTo(const char* language) {
    f.translator.setLanguage(QString::fromLatin1(language));
    f.home.change();
    f.nextFrame();
  }

  testing::HomeFixture f;
  OptionsColumn options{f.home, f.registry};
  InputCards cards{f.home};
};

// Every switch between two of the three languages, for characters whose tiles hold chips, choice
// rows, sliders, drop-downs, fields and check boxes, some tiles starting closed.
TEST_F(LanguageSwitchRows, EverySwitchShowsWhatListsFilledInTheNewLanguageShow) {
  const char* const languages[] = {"en", "zh", "ja"};
  for (const char* character : {"xiao", "nahida", "raiden", "diy"}) {
    handlers::selectCharacter(f.home, character);
    f.nextFrame();
    for (const char* from : languages) {
      for (const char* to : languages) {
        if (from == to) continue;
        switchTo(from);
        switchTo(to);
        OptionsColumn freshOptions{f.home, f.registry};
        InputCards freshCards{f.home};
        freshOptions.refresh(f.home.state(), f.translator);
        freshCards.gear()->refresh(f.home.state(), f.translator);
        freshCards.enemy()->refresh(f.home.state(), f.translator);

        const auto shown = everyList(options, cards);
        const auto filled = everyList(freshOptions, freshCards);
        ASSERT_EQ(shown.size(), filled.size());
        for (std::size_t list = 0; list < shown.size(); ++list)
          EXPECT_EQ(shown[list].second, filled[list].second)
              << character << " " << from << " -> " << to << ": "
              << shown[list].first.toStdString();
      }
    }
  }
}

// A switch retells an enemy's name in one signal over the whole list: a closed drop-down over it
// goes over its items once, not once per item.
TEST_F(LanguageSwitchRows, TheEnemyNamesAreToldInOneRun) {
  switchTo("en");
  results::RowListModel* enemies = cards.enemy()->enemies();
  QSignalSpy told(enemies, &QAbstractItemModel::dataChanged);
  switchTo("ja");
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told.at(0).at(0).toModelIndex().row(), 0);
  EXPECT_EQ(told.at(0).at(1).toModelIndex().row(), enemies->count() - 1);
  EXPECT_EQ(told.at(0).at(2).value<QList<int>>(), QList<int>{Qt::UserRole});
}

}  // namespace
}  // namespace lumvarro::layout
