// Character and language switches keep the delegates of the options tiles, the gear column and
// the frame and give them their new texts in place: after switching back and forth the window
// shows exactly what a fresh window shows for the same build, character and language, with no
// text, picture or row left over from an earlier character or language.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "frame_harness.h"
#include "qstring_print.h"
#include "screen/handlers/frame_controls.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

constexpr int kTiles = 6;

class Switches : public ::testing::Test {
 protected:
  // A window at the default size with every options tile open.
  static std::unique_ptr<testing::FrameHarness> open(const testing::TempPreferences& temp) {
    auto harness = std::make_unique<testing::FrameHarness>(temp.path());
    if (!harness->show(1280, 800)) return nullptr;
    for (int i = 0; i < kTiles; ++i)
      QQmlProperty::write(harness->item(QStringLiteral("optionTile%1").arg(i)), "expanded", true);
    harness->settle();
    return harness;
  }

  static void goTo(testing::FrameHarness& harness, std::string_view character,
                   const char* language) {
    harness.app.controls()->activate(
        QStringLiteral("selectCharacter"),
        QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size())));
    harness.settle();
    harness.app.controls()->activate(QString::fromLatin1(language));
    harness.settle();
  }

  // Every visible text, field text and picture below `root`, each with where it stands in the
  // window, sorted by place.
  static QStringList shown(QQuickItem* root) {
    QStringList lines;
    collect(root, lines);
    lines.sort();
    return lines;
  }

  static void collect(QQuickItem* item, QStringList& lines) {
    if (!item || !item->isVisible()) return;
    const char* value = item->inherits("QQuickText") || item->inherits("QQuickTextInput") ? "text"
                        : item->inherits("QQuickImage")                                   ? "source"
                                                                                          : nullptr;
    if (value) {
      const QPointF at = item->mapToScene(QPointF(0, 0));
      lines << QStringLiteral("%1,%2 %3x%4 %5")
                   .arg(qRound(at.y()), 5)
                   .arg(qRound(at.x()), 5)
                   .arg(qRound(item->width()))
                   .arg(qRound(item->height()))
                   .arg(item->property(value).toString());
    }
    for (QQuickItem* child : item->childItems()) collect(child, lines);
  }

  static QStringList shownParts(testing::FrameHarness& harness) {
    QStringList lines;
    for (const char* part : {"optionsPanel", "gearColumn", "appBarTitle", "versionBox"})
      lines << QString::fromLatin1(part) << shown(harness.item(QString::fromLatin1(part)));
    return lines;
  }

  testing::TempPreferences travelled;
};

TEST_F(Switches, AfterSwitchingBackAndForthTheWindowShowsWhatAFreshWindowShows) {
  auto window = open(travelled);
  ASSERT_NE(window, nullptr);
  struct Stop {
    std::string_view character;
    const char* language;
  };
  // Characters of other weapons, sets and options, through every language and back.
  for (const Stop& stop : {Stop{"hutao", "selectSimplifiedChinese"},
                           Stop{"ayaka", "selectJapanese"}, Stop{"raiden", "selectEnglish"},
                           Stop{"nahida", "selectJapanese"}, Stop{"diy", "selectSimplifiedChinese"},
                           Stop{"zhongli", "selectEnglish"}, Stop{"hutao", "selectJapanese"}}) {
    goTo(*window, stop.character, stop.language);
    // A fresh window goes to the same character and language at once and takes the build as it
    // stands (a character switch keeps what the new character can use, such as the weapon).
    const testing::TempPreferences direct;
    auto fresh = open(direct);
    ASSERT_NE(fresh, nullptr);
    goTo(*fresh, stop.character, stop.language);
    MyHomePageState& home = *fresh->app.home();
    home.textControllers() = window->app.home()->textControllers();
    home.change([&] { home.state() = window->app.home()->state(); });
    fresh->settle();
    const QStringList travelledLines = shownParts(*window);
    EXPECT_GT(travelledLines.size(), 100);
    EXPECT_EQ(travelledLines, shownParts(*fresh)) << stop.character << " in " << stop.language;
    window->screenshot(QStringLiteral("switched_to_%1_%2")
                           .arg(QString::fromUtf8(stop.character.data(),
                                                  static_cast<qsizetype>(stop.character.size())),
                                QString::fromLatin1(stop.language)));
  }
}

}  // namespace
}  // namespace lumvarro
