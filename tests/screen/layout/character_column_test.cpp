// What the character column shows: name, element emblem and portrait of the current character.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <memory>
#include <utility>
#include <vector>

#include "app/theme/contrast.h"
#include "app/theme/material_colors.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/character_column_model.h"
#include "screen/layout/input_cards.h"

namespace lumvarro::layout {
namespace {

class CharacterColumnTest : public ::testing::Test {
 protected:
  CharacterColumn column(const char* character) {
    fixture.home.state().character = character;
    return buildCharacterColumn(fixture.home.state(), fixture.translator);
  }

  testing::HomeFixture fixture;
};

TEST_F(CharacterColumnTest, NameEmblemAndPortraitFollowTheCharacter) {
  const CharacterColumn hutao = column("hutao");
  EXPECT_EQ(hutao.name, "Hu Tao");
  EXPECT_TRUE(hutao.emblem.source.endsWith("images/elements/pyro.svg"));
  EXPECT_EQ(hutao.portrait.letters, "HT");
  // The theme's red, darkened so that the white letters read.
  EXPECT_EQ(hutao.portrait.color, fillUnderWhiteText(material::color(material::Swatch::red)));
  EXPECT_EQ(hutao.background, material::lightPrimary(material::Swatch::red));
  EXPECT_EQ(hutao.sliders.size(), 5u);

  EXPECT_TRUE(column("nahida").emblem.source.endsWith("images/elements/dendro.svg"));
  EXPECT_EQ(column("xiao").portrait.letters, "X");
}

TEST_F(CharacterColumnTest, DiyShowsItsOwnEmblemAndTheTranslationOfDiy) {
  const CharacterColumn diy = column("diy");
  EXPECT_EQ(diy.name, "DIY");
  EXPECT_TRUE(diy.emblem.source.endsWith("images/elements/diy.svg"));
  fixture.translator.setLanguage(QStringLiteral("zh"));
  EXPECT_EQ(column("ganyu").name, QString::fromUtf8("甘雨"));
}

TEST_F(CharacterColumnTest, AnUnknownCharacterShowsThePlaceholder) {
  const CharacterColumn unknown = column("nobody");
  EXPECT_EQ(unknown.name, "nobody");
  EXPECT_TRUE(unknown.emblem.source.endsWith("images/placeholder.svg"));
  EXPECT_EQ(unknown.portrait.letters, "?");
}

TEST_F(CharacterColumnTest, AThemeSwitchShowsTheNewCharacterAtTheNextRedraw) {
  InputCards inputs(fixture.home);
  fixture.theme.setThemeId(4);  // Hu Tao's theme
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(inputs.character()->name(), "Hu Tao");
  EXPECT_TRUE(inputs.character()->emblem().value("source").toString().endsWith("pyro.svg"));
}

// A slider's move is told to its row alone, with the roles that moved (the caption, the position,
// the drag label): the bindings of the range, the name plate and the portrait are not run again.
// Another character tells the plate once.
TEST_F(CharacterColumnTest, ASliderMoveLeavesThePlateUntoldAndAnotherCharacterTellsIt) {
  InputCards inputs(fixture.home);
  handlers::selectCharacter(fixture.home, "hutao");
  testing::HomeFixture::nextFrame();
  QSignalSpy plate(inputs.character(), &CharacterColumnModel::changed);
  results::RowListModel* sliders = inputs.character()->sliders();
  QSignalSpy listTold(sliders, &QAbstractItemModel::dataChanged);

  fixture.home.change([&] { fixture.home.state().level = 42; });
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(plate.count(), 0);
  ASSERT_EQ(listTold.count(), 1);
  EXPECT_EQ(listTold.at(0).at(0).toModelIndex().row(), listTold.at(0).at(1).toModelIndex().row());
  QList<QByteArray> toldNames;
  for (const int role : listTold.at(0).at(2).value<QList<int>>())
    toldNames.append(sliders->roleNames().value(role));
  EXPECT_EQ(toldNames, (QList<QByteArray>{"caption", "value", "label"}));

  handlers::selectCharacter(fixture.home, "xiao");
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(plate.count(), 1);
  EXPECT_EQ(inputs.character()->name(), "Xiao");
  EXPECT_EQ(inputs.character()->portrait().value("letters").toString(), "X");
}

}  // namespace
}  // namespace lumvarro::layout
