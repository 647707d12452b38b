// The change step's redraw refreshes a view model only when one of its sources changed: the build,
// the language, the theme, the window width; a dialog's model only while its dialog is open.

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "app/view_model.h"
#include "home_fixture.h"

namespace lumvarro {
namespace {

// Counts its refreshes; its sources are given, or the default ones.
class CountingModel : public StateViewModel {
 public:
  CountingModel() = default;
  explicit CountingModel(ViewSources sources) : sources_(sources) {}

  void refresh(const BuildState& state, const Translator& tr) override {
    ++refreshes;
    seenLevel = state.level;
    seenTitle = tr.translate(QStringLiteral("Basic Panel"));
  }
  ViewSources sources() const override { return sources_.value_or(StateViewModel::sources()); }

  int refreshes = 0;
  int seenLevel = 0;
  QString seenTitle;

 private:
  std::optional<ViewSources> sources_;
};

class CountingDialog : public DialogViewModel {
 public:
  void refresh(const BuildState&, const Translator&) override { ++refreshes; }
  void open() { opened(); }
  void close() { closed(); }

  int refreshes = 0;
};

class ViewModelRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    for (StateViewModel* model :
         std::initializer_list<StateViewModel*>{&byDefault, &themeOnly, &widthOnly, &dialog})
      fixture.home.addViewModel(model);
    redraw();  // the first redraw refreshes every model but a closed dialog's
  }
  void redraw() {
    fixture.home.change();
    testing::HomeFixture::nextFrame();
  }

  testing::HomeFixture fixture;
  CountingModel byDefault;
  CountingModel themeOnly{ViewSource::theme};
  CountingModel widthOnly{ViewSource::windowWidth};
  CountingDialog dialog;
};

TEST_F(ViewModelRefresh, TheFirstRedrawRefreshesEveryModelButAClosedDialogs) {
  EXPECT_EQ(byDefault.refreshes, 1);
  EXPECT_EQ(themeOnly.refreshes, 1);
  EXPECT_EQ(widthOnly.refreshes, 1);
  EXPECT_EQ(dialog.refreshes, 0);
}

TEST_F(ViewModelRefresh, AModelThatSaysNothingFollowsTheBuildAndTheLanguage) {
  fixture.home.change([&] { fixture.home.state().level = 42; });
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(byDefault.refreshes, 2);
  EXPECT_EQ(byDefault.seenLevel, 42);
  EXPECT_EQ(themeOnly.refreshes, 1);
  EXPECT_EQ(widthOnly.refreshes, 1);

  fixture.translator.setLanguage(QStringLiteral("zh"));
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(byDefault.refreshes, 3);
  EXPECT_EQ(byDefault.seenTitle, fixture.translator.translate(QStringLiteral("Basic Panel")));
  EXPECT_NE(byDefault.seenTitle, "Basic Panel");
  EXPECT_EQ(themeOnly.refreshes, 1);
}

// A change step that stores only the enemy's level or DEF input reaches the models that read the
// whole build, and open dialogs, but not one that leaves the enemy's DEF out.
TEST_F(ViewModelRefresh, TheEnemysDefenceAloneReachesOnlyTheModelsThatReadIt) {
  CountingModel notEnemy{{ViewSource::build, ViewSource::language}};
  fixture.home.addViewModel(&notEnemy);
  redraw();
  dialog.open();
  fixture.home.change([&] { fixture.home.state().enemylv = 12; }, ViewSource::enemyDefence);
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(byDefault.refreshes, 3);
  EXPECT_EQ(dialog.refreshes, 1);
  EXPECT_EQ(notEnemy.refreshes, 1);
  EXPECT_EQ(themeOnly.refreshes, 1);

  redraw();
  EXPECT_EQ(notEnemy.refreshes, 2);
  fixture.home.removeViewModel(&notEnemy);
}

TEST_F(ViewModelRefresh, ThemeAndWindowWidthReachOnlyTheModelsThatReadThem) {
  fixture.theme.setThemeId(fixture.theme.themeId() == 3 ? 4 : 3);
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(themeOnly.refreshes, 2);
  EXPECT_EQ(widthOnly.refreshes, 1);

  const int redraws = fixture.home.redrawCount();
  fixture.home.setWindowWidth(1000);  // at once, and no redraw
  EXPECT_EQ(widthOnly.refreshes, 2);
  fixture.home.setWindowWidth(1000);
  EXPECT_EQ(widthOnly.refreshes, 2);
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(fixture.home.redrawCount(), redraws);
  EXPECT_EQ(themeOnly.refreshes, 2);
}

TEST_F(ViewModelRefresh, ADialogsModelIsRefreshedOnlyWhileItsDialogIsOpen) {
  redraw();
  EXPECT_EQ(dialog.refreshes, 0);
  dialog.open();
  redraw();
  EXPECT_EQ(dialog.refreshes, 1);
  dialog.close();
  redraw();
  EXPECT_EQ(dialog.refreshes, 1);
  EXPECT_EQ(byDefault.refreshes, 4);
}

TEST_F(ViewModelRefresh, AModelAddedLaterIsRefreshedOnTheNextRedraw) {
  CountingModel late{ViewSource::theme};
  fixture.home.addViewModel(&late);
  redraw();  // a build change, which `late` does not read: refreshed as it is new
  EXPECT_EQ(late.refreshes, 1);
  redraw();
  EXPECT_EQ(late.refreshes, 1);
  fixture.home.removeViewModel(&late);
}

TEST_F(ViewModelRefresh, TheProbeSeesEachRefreshStartAndEnd) {
  struct Probe : RefreshProbe {
    QStringList calls;
    void refreshStarted() override { calls << "start"; }
    void refreshFinished() override { calls << "end"; }
  } probe;
  fixture.home.setRefreshProbe(&probe);
  redraw();
  fixture.home.setRefreshProbe(nullptr);
  redraw();
  EXPECT_EQ(probe.calls, QStringList({"start", "end"}));
}

}  // namespace
}  // namespace lumvarro
