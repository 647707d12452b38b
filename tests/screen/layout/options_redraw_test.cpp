// What a redraw tells the options column's QML: nothing when no control it shows changed, only
// the row of the control that changed otherwise.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "home_fixture.h"
#include "screen/handlers/frame_controls.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/options/options_column.h"

namespace lumvarro::options {
namespace {

// Every signal a tile sends QML: its header values and any change of its rows.
struct TileSpies {
  explicit TileSpies(OptionTileModel* tile)
      : header(tile, &OptionTileModel::changed),
        chipColor(tile, &OptionTileModel::chipColorChanged),
        changed(tile->rows(), &QAbstractItemModel::dataChanged),
        inserted(tile->rows(), &QAbstractItemModel::rowsInserted),
        removed(tile->rows(), &QAbstractItemModel::rowsRemoved) {}
  int rowSignals() const {
    return static_cast<int>(changed.count() + inserted.count() + removed.count());
  }

  QSignalSpy header;
  QSignalSpy chipColor;
  QSignalSpy changed;
  QSignalSpy inserted;
  QSignalSpy removed;
};

class OptionsRedraw : public ::testing::Test {
 protected:
  OptionsRedraw() {
    for (const auto table : handlers::optionHandlerTables()) f.registry.addTable(table);
    handlers::selectCharacter(f.home, "xiao");
    f.nextFrame();
    for (int i = 0; i < 6; ++i) spies.push_back(std::make_unique<TileSpies>(column.tile(i)));
  }

  testing::HomeFixture f;
  OptionsColumn column{f.home, f.registry};
  std::vector<std::unique_ptr<TileSpies>> spies;
};

TEST_F(OptionsRedraw, AChangeNoControlShowsTellsTheColumnNothing) {
  QSignalSpy title(&column, &OptionsColumn::changed);
  f.home.change([&] { f.home.state().enemylv = f.home.state().enemylv == 90 ? 85 : 90; });
  f.nextFrame();
  EXPECT_EQ(title.count(), 0);
  for (const auto& spy : spies) {
    EXPECT_EQ(spy->header.count(), 0);
    EXPECT_EQ(spy->chipColor.count(), 0);
    EXPECT_EQ(spy->rowSignals(), 0);
  }
}

// The rows of every tile as QML reads them.
std::vector<std::vector<QVariantMap>> shownRows(OptionsColumn& column) {
  std::vector<std::vector<QVariantMap>> tiles;
  for (int i = 0; i < 6; ++i) {
    std::vector<QVariantMap>& rows = tiles.emplace_back();
    for (int row = 0; row < column.tile(i)->rows()->count(); ++row)
      rows.push_back(column.tile(i)->rows()->values(row));
  }
  return tiles;
}

TEST_F(OptionsRedraw, AChipThatChangesTellsTheRowsThatDifferAndNoOther) {
  const auto before = shownRows(column);
  f.home.change([&] { f.home.state().xiaobaneOn = !f.home.state().xiaobaneOn; });
  f.nextFrame();
  const auto after = shownRows(column);
  int differing = 0;
  for (std::size_t tile = 0; tile < after.size(); ++tile) {
    ASSERT_EQ(before[tile].size(), after[tile].size());
    std::set<int> told;
    for (const QList<QVariant>& signal : spies[tile]->changed) {
      const int first = signal.at(0).value<QModelIndex>().row();
      for (int row = first; row <= signal.at(1).value<QModelIndex>().row(); ++row) told.insert(row);
    }
    std::set<int> differ;
    for (std::size_t row = 0; row < after[tile].size(); ++row)
      if (before[tile][row] != after[tile][row]) differ.insert(static_cast<int>(row));
    EXPECT_EQ(told, differ) << "tile " << tile;
    differing += static_cast<int>(differ.size());
    EXPECT_EQ(spies[tile]->header.count(), 0);
  }
  EXPECT_GE(differing, 1);
}

// A row tells its delegate only the roles whose values moved: toggling Xiao's Bane tells its chip
// the new selection and what a tap stores, and the rows whose label states the bonus their text.
TEST_F(OptionsRedraw, ARowThatChangesTellsOnlyTheRolesThatMoved) {
  const auto before = shownRows(column);
  f.home.change([&] { f.home.state().xiaobaneOn = !f.home.state().xiaobaneOn; });
  f.nextFrame();
  const auto after = shownRows(column);
  const QHash<int, QByteArray> names = column.tile(0)->rows()->roleNames();
  int told = 0;
  bool chipTold = false;
  for (std::size_t tile = 0; tile < after.size(); ++tile) {
    // Consecutive rows whose moved roles are the same are told in one signal.
    for (const QList<QVariant>& signal : spies[tile]->changed) {
      std::set<QString> roles;
      for (const int role : signal.at(2).value<QList<int>>())
        roles.insert(QString::fromLatin1(names.value(role)));
      const int last = signal.at(1).value<QModelIndex>().row();
      for (int row = signal.at(0).value<QModelIndex>().row(); row <= last; ++row) {
        const auto at = static_cast<std::size_t>(row);
        std::set<QString> moved;
        for (auto it = after[tile][at].cbegin(); it != after[tile][at].cend(); ++it)
          if (before[tile][at].value(it.key()) != it.value()) moved.insert(it.key());
        EXPECT_EQ(roles, moved) << "tile " << tile << " row " << row;
        chipTold = chipTold || roles == std::set<QString>{"selected", "tapValue"};
        ++told;
      }
    }
  }
  EXPECT_GE(told, 1);
  EXPECT_TRUE(chipTold);
}

// The title and the chips' colour are told apart: another language retitles the tiles and leaves
// their chips' colour, another character's theme recolours the chips and leaves the titles.
TEST_F(OptionsRedraw, ALanguageRetitlesAndAThemeRecoloursEachOnItsOwn) {
  OptionTileModel* character = column.tile(0);
  f.translator.setLanguage(QStringLiteral("zh"));
  f.home.change();
  f.nextFrame();
  EXPECT_EQ(spies[0]->header.count(), 1);
  for (const auto& spy : spies) EXPECT_EQ(spy->chipColor.count(), 0);

  spies[0]->header.clear();
  const QColor before = character->chipColor();
  handlers::selectCharacter(f.home, "hutao");
  f.nextFrame();
  // The theme fades in steps; each redraw on the way gives the chips its colour of the moment.
  QElapsedTimer fading;
  fading.start();
  while (f.theme.primary() != material::color(material::Swatch::red) && fading.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  f.nextFrame();
  EXPECT_NE(character->chipColor(), before);
  EXPECT_EQ(character->chipColor(), f.theme.primary());
  EXPECT_GE(spies[0]->chipColor.count(), 1);
  EXPECT_EQ(spies[0]->header.count(), 0);
}

// The controls of every tile as QML reads them.
std::vector<std::vector<QString>> shownControls(OptionsColumn& column) {
  std::vector<std::vector<QString>> tiles;
  for (int i = 0; i < 6; ++i) {
    std::vector<QString>& controls = tiles.emplace_back();
    for (int row = 0; row < column.tile(i)->rows()->count(); ++row)
      controls.push_back(column.tile(i)->rows()->value(row, "control").toString());
  }
  return tiles;
}

// Another character and another language give the rows in place what a column built afresh for
// them shows; only a row whose delegate cannot take its new control is made anew, the others are
// told their new values.
TEST_F(OptionsRedraw, SwitchesKeepTheDelegatesThatCanShowTheNewRows) {
  for (const auto& [character, language] : {std::pair{"hutao", "zh"}, std::pair{"raiden", "ja"},
                                            std::pair{"nahida", "en"}, std::pair{"xiao", "zh"}}) {
    for (const auto& spy : spies) {
      spy->changed.clear();
      spy->inserted.clear();
      spy->removed.clear();
    }
    const int rowsBefore = column.tile(0)->rows()->count();
    handlers::selectCharacter(f.home, character);
    f.translator.setLanguage(QString::fromLatin1(language));
    f.nextFrame();

    OptionsColumn fresh{f.home, f.registry};
    fresh.refresh(f.home.state(), f.translator);
    EXPECT_EQ(shownRows(column), shownRows(fresh)) << character;
    EXPECT_EQ(shownControls(column), shownControls(fresh)) << character;
    // The character tile keeps most of its delegates: what it remakes is fewer than its rows.
    const int rowsAfter = column.tile(0)->rows()->count();
    const auto remade = spies[0]->removed.count();
    EXPECT_LT(remade, std::min(rowsBefore, rowsAfter)) << character;
    EXPECT_GE(spies[0]->changed.count(), 1) << character;
  }
}

// A change that moves none of a tile's inputs leaves the tile as it is; every other change
// rebuilds it. Across characters, levels and every chip, check box and slider of their tiles,
// the column shows what a column built afresh shows.
TEST_F(OptionsRedraw, TilesKeptForUnmovedInputsShowWhatAFreshColumnShows) {
  const auto matchesFresh = [&](const QString& step) {
    f.nextFrame();
    OptionsColumn fresh{f.home, f.registry};
    fresh.refresh(f.home.state(), f.translator);
    EXPECT_EQ(shownRows(column), shownRows(fresh)) << step.toStdString();
  };
  for (const char* character : {"xiao", "hutao", "nahida", "raiden", "diy"}) {
    handlers::selectCharacter(f.home, character);
    for (const int level : {90, 20, 80}) {
      f.home.change([&] { f.home.state().level = level; });
      matchesFresh(QStringLiteral("%1 level %2").arg(QLatin1String(character)).arg(level));
    }
    for (int tile = 0; tile < 6; ++tile) {
      for (int row = 0; row < column.tile(tile)->rows()->count(); ++row) {
        const QVariantMap values = column.tile(tile)->rows()->values(row);
        const QString control = values.value(QStringLiteral("control")).toString();
        const QString handler = values.value(QStringLiteral("handler")).toString();
        if (handler.isEmpty()) continue;
        if (control == QLatin1String("chip"))
          f.registry.invoke(handler, values.value(QStringLiteral("tapValue")));
        else if (control == QLatin1String("checkBox"))
          f.registry.invoke(handler, !values.value(QStringLiteral("selected")).toBool());
        else if (control == QLatin1String("slider"))
          f.registry.invoke(handler, values.value(QStringLiteral("to")));
        else
          continue;
        matchesFresh(QStringLiteral("%1 %2").arg(QLatin1String(character), handler));
      }
    }
  }
}

// A level change moves no input of Xiao's tiles: none of them composes its faces again.
TEST_F(OptionsRedraw, ALevelChangeMovesNoInputOfXiaosTiles) {
  std::vector<TileInputs> before;
  for (const OptionTileDef& def : optionTiles())
    before.push_back(tileInputs(def, f.home.state(), f.translator, f.home.textControllers()));
  f.home.change([&] { f.home.state().level = f.home.state().level == 90 ? 70 : 90; });
  f.nextFrame();
  for (std::size_t tile = 0; tile < before.size(); ++tile) {
    EXPECT_EQ(
        tileInputs(optionTiles()[tile], f.home.state(), f.translator, f.home.textControllers()),
        before[tile])
        << "tile " << tile;
  }
}

}  // namespace
}  // namespace lumvarro::options
