// The widget set-up, app icon and toolbox pages without a window: what they load, store, send and
// show.

#include <gtest/gtest.h>

#include <QFile>

#include "app/i18n/translator.h"
#include "app/messages/message_host.h"
#include "app/services/app_settings.h"
#include "app/services/credential_store.h"
#include "app/services/preferences.h"
#include "frame_harness.h"
#include "pages/device/app_icon_page_model.h"
#include "pages/device/app_widget_page_state.h"
#include "pages/device/website_page_model.h"
#include "qstring_print.h"
#include "recording_channels.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

// Holds the page state's services as plain members, so a test can prepare stored values or
// failures beforehand and inspect them afterwards. The page is declared last and is therefore
// destroyed first, while the services it uses still exist.
class WidgetPage : public ::testing::Test {
 protected:
  // Call this after setting up preferences, credentials and platform, since the page picks up
  // stored values while it opens. A second call replaces the page with a new one, and references
  // from the first call then dangle.
  AppWidgetPageState& open() {
    // The services are given by position, so this order must match the fields of the Services
    // struct.
    page = std::make_unique<AppWidgetPageState>(AppWidgetPageState::Services{
        preferences, credentials, channel, opener, messages, tr, settings, platform});
    page->fetchserverstaus();
    return *page;
  }

  testing::TempPreferences temp;
  Preferences preferences{temp.path()};
  MemoryCredentialStore credentials;
  QStringList calls;
  testing::RecordingWidgetChannel channel{calls};
  QList<QUrl> opened;
  testing::RecordingUrlOpener opener{opened};
  Translator tr;
  MessageHost messages{tr};
  ServiceSettings settings = ServiceSettings::load();
  PlatformFacts platform;
  std::unique_ptr<AppWidgetPageState> page;
};

// The server is stored as its index in text form, so CN becomes "0".
TEST_F(WidgetPage, FirstOpeningShowsAnEmptyCookieAndCnAndSaveStoresThemOnTheDesktop) {
  AppWidgetPageState& state = open();
  EXPECT_EQ(state.cookieText(), "");
  EXPECT_EQ(state.serverCaption(), "CN");
  state.save();
  EXPECT_EQ(preferences.string(QStringLiteral("server")), QStringLiteral("0"));
  // The fallback "none" tells a cookie stored as empty text from one that was not stored at all; a
  // plain value() would return an empty string for both.
  EXPECT_EQ(credentials.values.value(QStringLiteral("cookie"), QStringLiteral("none")), "");
  EXPECT_TRUE(calls.isEmpty());  // the desktop has no widget to hand them to
  EXPECT_TRUE(messages.shown());
  EXPECT_EQ(messages.text(),
            "Saved. This platform has no home-screen widget to hand the cookie to.");
}

// One stored index takes three forms here: "3" in the preferences, Euro as the caption, and
// os_euro as the id sent to the widget.
TEST_F(WidgetPage, OnIosSaveHandsTheCookieThenTheServerToTheWidgetAndCloses) {
  platform.ios = true;
  preferences.setString(QStringLiteral("server"), QStringLiteral("3"));
  credentials.values.insert(QStringLiteral("cookie"), QStringLiteral("ltuid=1; ltoken=abc"));
  AppWidgetPageState& state = open();
  EXPECT_EQ(state.serverCaption(), "Euro");
  EXPECT_EQ(state.cookieText(), "ltuid=1; ltoken=abc");
  bool closed = false;
  QObject::connect(&state, &AppWidgetPageState::closeRequested, [&] { closed = true; });
  state.save();
  // Both calls land in one list, so comparing the whole list checks their order as well as their
  // content, and that nothing else was sent.
  EXPECT_EQ(calls,
            (QStringList{"setAppWidgetCookie ltuid=1; ltoken=abc", "setAppWidgetServer os_euro"}));
  EXPECT_TRUE(closed);
  EXPECT_EQ(preferences.string(QStringLiteral("server")), QStringLiteral("3"));
}

// The valid indexes run from 0 to 5. The loop tries one past the end, one below the start, a word,
// an empty text and a fraction, and each must fall back to 0; "5" then shows that the last entry
// is still accepted.
TEST_F(WidgetPage, AStoredServerOutsideTheListSelectsTheFirst) {
  for (const char* stored : {"6", "-1", "x", "", "2.5"}) {
    preferences.setString(QStringLiteral("server"), QString::fromLatin1(stored));
    // The page is opened anew for each value, because a page that is already open would keep the
    // choice it loaded before.
    EXPECT_EQ(open().serverIndex(), 0) << stored;
  }
  preferences.setString(QStringLiteral("server"), QStringLiteral("5"));
  EXPECT_EQ(open().serverCaption(), "CHT");
}

// The choice lives in the page state until save().
TEST_F(WidgetPage, TheWheelChoosesAtOnceButStoresNothingBeforeSave) {
  AppWidgetPageState& state = open();
  state.onServerWheelChanged(2);
  EXPECT_EQ(state.serverCaption(), "Asia");
  state.onServerWheelChanged(1);
  // Going back to 0 after another choice shows that the first entry counts as a real selection and
  // is not taken for "nothing chosen".
  state.onServerWheelChanged(0);
  EXPECT_EQ(state.serverCaption(), "CN");
  state.onServerWheelChanged(9);  // no such entry: nothing changes
  EXPECT_EQ(state.serverIndex(), 0);
  // The key must be absent altogether. A stored "0" would also read as CN and hide an early write.
  EXPECT_FALSE(preferences.string(QStringLiteral("server")).has_value());
}

TEST_F(WidgetPage, TheCookieGoesToTheCredentialStoreAndNeverToThePreferencesFile) {
  AppWidgetPageState& state = open();
  state.setCookieText(QStringLiteral("secret-cookie-value"));
  state.save();
  EXPECT_EQ(credentials.values.value(QStringLiteral("cookie")), "secret-cookie-value");
  // The raw bytes of the file are searched, so the cookie would be found under any key, not just
  // the expected one.
  QFile file(temp.path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("secret-cookie-value"));
}

// A cookie with a control character would be stored cut short: it is refused, with a message in
// the player's language, and nothing is stored or handed over.
TEST_F(WidgetPage, ACookieWithAControlCharacterIsRefused) {
  // Set to iOS so that the empty call list means something: on the desktop a save hands nothing
  // over in any case.
  platform.ios = true;
  AppWidgetPageState& state = open();
  for (const QString& cookie :
       {QStringLiteral("abc") + QChar(u'\0') + QStringLiteral("def"), QStringLiteral("abc\ndef")}) {
    state.setCookieText(cookie);
    state.save();
    // Checks for the key itself, because an empty cookie is a valid value that save() does store.
    EXPECT_FALSE(credentials.values.contains(QStringLiteral("cookie")));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(messages.text(),
              "Error: The cookie holds a control character, so it was not saved. Please paste it "
              "again.");
  }
}

// The cookie write decides whether the rest of save() goes on: when it fails, the widget gets
// neither cookie nor server, and the page stays open so the player can try again.
TEST_F(WidgetPage, AFailedCookieWriteShowsAnErrorAndHandsNothingOver) {
  platform.ios = true;
  // This text is the store's own reason. The message shown is a fixed sentence and does not repeat
  // it.
  credentials.failure = QStringLiteral("no credential store answers");
  AppWidgetPageState& state = open();
  bool closed = false;
  QObject::connect(&state, &AppWidgetPageState::closeRequested, [&] { closed = true; });
  state.save();
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_FALSE(closed);
  EXPECT_EQ(messages.text(), "Error: The cookie could not be saved.");
}

TEST_F(WidgetPage, WithoutAKeyringThePlayerIsToldPlainlyInTheirLanguage) {
  credentials.failure =
      QStringLiteral("Failed to execute child process \"dbus-launch\" (No such file or directory)");
  // The kind, not the wording of the failure, selects the keyring message. The raw text names
  // dbus-launch, which must not reach the player.
  credentials.failureKind = CredentialFailure::noKeyring;
  AppWidgetPageState& state = open();
  state.save();
  EXPECT_EQ(messages.text(), "Error: No keyring is running, so the cookie was not saved");
  tr.setLanguage(QStringLiteral("zh"));
  // Saving again raises the message a second time, now in Chinese.
  state.save();
  EXPECT_EQ(messages.text(), "错误：没有正在运行的密钥环，因此未保存 Cookie");
  EXPECT_FALSE(messages.text().contains(QStringLiteral("dbus")));
}

TEST_F(WidgetPage, CookieHelpOpensTheMakersCookiePage) {
  open().openCookieHelp();
  ASSERT_EQ(opened.size(), 1);
  // The expected address is built from the loaded settings, so the test holds for whatever base
  // address they contain.
  EXPECT_EQ(opened.first(), joined(settings.websiteUrl, QStringLiteral("/cookie.html")));
}

TEST(AppIconPage, TilesInOrderAndATapSendsTheIconNameOnIosOnly) {
  Translator tr;
  QStringList calls;
  testing::RecordingAppIconChannel channel{calls};
  PlatformFacts platform;
  AppIconPageModel model(tr, channel, platform);
  QStringList names;
  for (const QVariant& icon : model.icons()) names << icon.toMap().value("iconName").toString();
  EXPECT_EQ(names, (QStringList{"icon1", "icon2", "icon3", "icon4"}));
  // Dropping the first three characters turns "qrc:/..." into ":/...", the form in which QFile
  // opens a resource.
  EXPECT_TRUE(QFile::exists(model.icons().first().toMap().value("image").toString().mid(3)));

  model.setLauncherIcon(QStringLiteral("icon3"));
  EXPECT_TRUE(calls.isEmpty());
  // The flag changes after the model was built and the next tap obeys it, so the model must look
  // at the shared PlatformFacts at each tap and not keep a copy.
  platform.ios = true;
  model.setLauncherIcon(QStringLiteral("icon3"));
  // Tapping the same icon twice sends it twice; repeated names are not filtered out.
  model.setLauncherIcon(QStringLiteral("icon3"));
  EXPECT_EQ(calls, (QStringList{"changeIcon icon3", "changeIcon icon3"}));
}

TEST(WebsitePage, PictureWidthsFollowTheWindowHeightAndButtonsOpenTheSites) {
  Translator tr;
  ServiceSettings settings;
  // Each entry pairs the address of a site with the address of its picture. The .test addresses
  // are made up, which keeps the test independent of the real settings.
  settings.toolboxSites = {{{QUrl("https://db.test"), QUrl("https://db.test/a.png")},
                            {QUrl("https://wish.test"), QUrl("https://wish.test/b.png")},
                            {QUrl("https://stats.test/"), QUrl("https://stats.test/c.png")}}};
  settings.wishCounterName = QStringLiteral("Wish.test");
  QList<QUrl> opened;
  testing::RecordingUrlOpener opener{opened};
  WebsitePageModel model(settings, tr, opener);
  model.setWindowHeight(800);
  const QVariantList tabs = model.tabs();
  ASSERT_EQ(tabs.size(), 3);
  EXPECT_EQ(tabs[0].toMap().value("pictureWidth").toDouble(), 700);
  EXPECT_EQ(tabs[1].toMap().value("pictureWidth").toDouble(), 400);
  EXPECT_EQ(tabs[2].toMap().value("pictureWidth").toDouble(), 400);
  // 60 less 100 would be -40, so the width is held at 0.
  model.setWindowHeight(60);  // the first rule would give a negative width
  EXPECT_EQ(model.tabs()[0].toMap().value("pictureWidth").toDouble(), 0);

  for (int tab = 0; tab < 3; ++tab) model.openSite(tab);
  EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://db.test"), QUrl("https://wish.test"),
                                 QUrl("https://stats.test/index/")}));
}

TEST(WebsitePage, LabelsFollowTheLanguageExceptTheSiteNames) {
  Translator tr;
  ServiceSettings settings;
  settings.wishCounterName = QStringLiteral("Wish.test");
  QList<QUrl> opened;
  testing::RecordingUrlOpener opener{opened};
  WebsitePageModel model(settings, tr, opener);
  // Reads the model afresh on each call, so it can be used before and after the language changes.
  // The list holds the title at 0, then label and button label for each tab: 1 and 2, 3 and 4, 5
  // and 6.
  const auto labels = [&model] {
    QStringList list{model.title()};
    for (const QVariant& tab : model.tabs())
      list << tab.toMap().value("label").toString() << tab.toMap().value("buttonLabel").toString();
    return list;
  };
  const QStringList english = labels();
  EXPECT_EQ(english,
            (QStringList{"Genshin toolbox", "Genshin Wiki", "Amber project", "Wish Counter",
                         "Wish.test", "Abyss Statistics", "Akasha Database"}));
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("ja")));
  const QStringList japanese = labels();
  // Indexes 2 and 4 are left out because they are the site names on the first two buttons, which
  // stay the same in Japanese and are checked below.
  for (int i : {0, 1, 3, 5, 6}) EXPECT_NE(japanese[i], english[i]) << english[i].toStdString();
  EXPECT_EQ(japanese[2], "Amber project");
  EXPECT_EQ(japanese[4], "Wish.test");
}

}  // namespace
}  // namespace lumvarro
