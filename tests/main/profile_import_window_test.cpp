/*
 * Drives the profile import dialog inside the real main window, with a loopback server giving the
 * answers a test has routed for a UID. A test builds an ImportWindow, routes an answer, sets the
 * UID by typing, by link or directly on the model, then presses the import button and waits for
 * icons, a hint or an error message. The checks read both the QML items, found by object name, and
 * the app objects behind them. A route has to be in place before the press that requests it, and
 * the window has to be checked for null before any helper is used.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <nlohmann/json.hpp>

#include "main/app_entry.h"
#include "qstring_print.h"
#include "record_app_fixture.h"

namespace lumvarro::testing {
namespace {

// The request path for UID 812345678, trailing slash included. A test that routes this path has to
// give the dialog that same UID, or its answer is not the one requested.
const QString kPath = QStringLiteral("/api/uid/812345678/");

// The realistic answer of the import tests, with its fourth-artifact gap filled: eight icons.
QByteArray answerWithEightIcons() {
  // The data file is located from this source file's path as compiled, so the source tree has to
  // be present when the test runs.
  QFile file(
      QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../import/data/profile_answer.json"));
  // An unreadable file gives an empty body instead of a failure here. If the icons do not appear
  // in the tests below, check this path first.
  if (!file.open(QIODevice::ReadOnly)) return {};
  nlohmann::json answer = nlohmann::json::parse(file.readAll().toStdString());
  // The second character gets a copy of the first one's equipment list; the rest of the answer
  // stays as it is in the file.
  answer["avatarInfoList"][1]["equipList"] = answer["avatarInfoList"][0]["equipList"];
  return QByteArray::fromStdString(answer.dump());
}

// With `delayMs` the answer is held back, which lets a test close the dialog while the request is
// still under way.
LoopbackHttpServer::Response answer(const QByteArray& body, int delayMs = 0) {
  return {200, body, {{"Content-Type", "application/json"}}, false, delayMs};
}

// Sends real key events, one per character, to the window. They reach whichever item has the
// active focus, so the field has to be focused first; unlike setting `text`, this puts the field's
// input rules to work.
void typeText(QWindow* window, const char* text) {
  for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
}

// The main window of the whole app, with the import dialog's parts found by name.
struct ImportWindow {
  // Members are destroyed in reverse order, so the engine and the QML it loaded go before the
  // fixture that started the app. Keep the fixture declared first.
  RecordAppFixture f;
  AppContext* app = nullptr;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;

  // A fatal assertion cannot be used in a constructor, so a failed load leaves `window` null and
  // each test asserts on it first. The helpers below use `window` without checking it.
  ImportWindow() {
    app = &f.start();
    window = app->loadMainWindow(engine);
    if (!window) return;
    window->resize(1000, 800);
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
  }
  // Gives null while no item has the name. Tests use this to wait for parts that are created
  // later, such as the icons.
  QQuickItem* item(const QString& name) const {
    return findItem(window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                        : window->contentItem(),
                    name);
  }
  // A Qt Quick popup is a QObject but not an item, so item() cannot find the dialog itself, only
  // the items inside it.
  QObject* dialog() const { return window->findChild<QObject*>(QStringLiteral("importDialog")); }
  // `opened` turns true once the enter transition has ended, while `visible` stays true until the
  // exit transition has ended. During either transition both dialogOpen() and dialogClosed() are
  // therefore false, and waiting for one of them waits for the dialog to come to rest.
  bool dialogOpen() const { return dialog() && dialog()->property("opened").toBool(); }
  bool dialogClosed() const { return dialog() && !dialog()->property("visible").toBool(); }
  // Invokes the item's `clicked` by name, without a mouse event, so position, overlap and the
  // enabled state play no part. A failed assertion in here leaves only this helper; the calling
  // test goes on.
  void click(const QString& name) {
    QQuickItem* target = item(name);
    ASSERT_NE(target, nullptr) << name.toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(target, "clicked"));
  }
  void openFromActionRow() {
    click(QStringLiteral("action_openProfileImport"));
    ASSERT_TRUE(RecordAppFixture::waitFor([this] { return dialogOpen(); }));
  }
  void close() {
    QMetaObject::invokeMethod(dialog(), "close");
    ASSERT_TRUE(RecordAppFixture::waitFor([this] { return dialogClosed(); }));
  }
  // A missing item reads as an empty string, so a comparison with the expected words fails instead
  // of crashing.
  QString text(const QString& name) const {
    QQuickItem* found = item(name);
    return found ? found->property("text").toString() : QString();
  }
  // The ATK figure of the main screen's Basic Panel.
  QString atkSummary() const {
    // The summary is looked up inside its block, so that an item of the same name elsewhere in the
    // window is not taken for it.
    QQuickItem* block = item(QStringLiteral("atkBlock"));
    QQuickItem* summary = block ? findItem(block, QStringLiteral("summary")) : nullptr;
    return summary ? summary->property("text").toString() : QString();
  }
  void screenshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grabWindow().save(QDir(folder).filePath(name + QStringLiteral(".png")));
  }
};

TEST(ProfileImportWindow, FromTheActionRowToTheMainScreensFigures) {
  ImportWindow w;
  ASSERT_NE(w.window, nullptr);
  w.f.server.route(kPath, answer(answerWithEightIcons()));
  w.openFromActionRow();
  EXPECT_EQ(w.dialog()->property("title").toString(), "Import from uid");
  EXPECT_TRUE(w.text("helpText").startsWith("Uid begins with 2 or 5 are not supported."));
  EXPECT_FALSE(w.item("hint")->isVisible());

  QQuickItem* field = w.item(QStringLiteral("uidField"));
  ASSERT_NE(field, nullptr);
  field->forceActiveFocus();
  // Only the digits get through: 8, 1 and 2 stay, the letter and the hyphen are dropped.
  typeText(w.window, "8a1-2");
  EXPECT_EQ(field->property("text").toString(), "812");
  // Three digits are there already and eight more are typed; the field holds ten, so the final 0
  // is lost. The backspace then leaves the nine digits that `kPath` is routed for.
  typeText(w.window, "34567890");  // the eleventh digit is refused
  EXPECT_EQ(field->property("text").toString(), "8123456789");
  QTest::keyClick(w.window, Qt::Key_Backspace);
  EXPECT_EQ(w.app->profileImport()->importuid(), "812345678");
  w.screenshot(QStringLiteral("import_dialog_empty_en"));

  // Taken before the import, because the wait after the tap looks for any change from this text.
  const QString atkBefore = w.atkSummary();
  w.click(QStringLiteral("importButton"));
  // Icons are numbered from 0, so number 7 is the eighth, and its presence means the whole row is
  // there.
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.item("profileIcon7") != nullptr; }));
  QList<LoopbackHttpServer::Request> profileRequests;
  for (const auto& request : w.f.server.requests())
    if (request.pathAndQuery.startsWith("/api/uid/")) profileRequests << request;
  // One press makes exactly one profile request. Other requests of the app are filtered out above.
  ASSERT_EQ(profileRequests.size(), 1);
  EXPECT_EQ(profileRequests.first().pathAndQuery, kPath);
  EXPECT_EQ(profileRequests.first().headers.value("user-agent"), "Lumvarro2.6linux");
  EXPECT_EQ(w.text("secondsLeft"), "100");
  EXPECT_TRUE(w.item("hint")->isVisible());
  QTest::qWait(600);  // the button has shrunk into its badge
  w.screenshot(QStringLiteral("import_dialog_icons_en"));

  QQuickItem* icon = w.item(QStringLiteral("profileIcon0"));
  ASSERT_NE(icon, nullptr);
  // Tapping the first icon loads that character into the build, and the theme follows: both are
  // checked below along with the ATK figure.
  ASSERT_TRUE(QMetaObject::invokeMethod(icon, "tapped"));
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.atkSummary() != atkBefore; }));
  EXPECT_EQ(w.app->home()->state().character, "hutao");
  EXPECT_EQ(w.app->theme()->themeId(), 4);
  EXPECT_TRUE(w.dialogOpen());  // the dialog stays open for further taps

  // Closing the dialog ends its count-down; a reopened one starts idle, with the icons.
  QPointer<QObject> countdown =
      w.item(QStringLiteral("importButton"))->property("countdown").value<QObject*>();
  // The pointer has to be set at this point; if it were null from the start, the wait below would
  // pass without proving that closing destroyed the count-down.
  ASSERT_FALSE(countdown.isNull());
  w.close();
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return countdown.isNull(); }));
  w.openFromActionRow();
  EXPECT_EQ(w.item("importButton")->property("countdown").value<QObject*>()->property("busy"),
            false);
  // The icons and the UID outlive the dialog's closing, although the count-down does not.
  EXPECT_NE(w.item("profileIcon7"), nullptr);
  EXPECT_EQ(w.text("uidField"), "812345678");
}

TEST(ProfileImportWindow, AnAnswerAfterClosingUpdatesTheSlotsAndTouchesNoDialog) {
  ImportWindow w;
  ASSERT_NE(w.window, nullptr);
  // The 400 ms delay leaves time for close() to see the dialog fully closed before the answer
  // arrives.
  w.f.server.route(kPath, answer(answerWithEightIcons(), 400));
  w.app->profileImport()->setUid("812345678");
  w.openFromActionRow();
  w.click(QStringLiteral("importButton"));
  w.close();
  // Waits on the import model, not on an icon item, because the dialog is closed when the answer
  // comes.
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.app->profileImport()->iconsShown(); }));
  EXPECT_TRUE(w.dialogClosed());
  EXPECT_FALSE(w.app->home()->messages()->shown());  // "Loading....." hidden

  // The same sequence with a failure: with the dialog closed, the message has to appear in the
  // main screen's bar.
  w.f.server.route(kPath, {500, {}, {}, false, 300});
  w.openFromActionRow();
  w.click(QStringLiteral("importButton"));
  w.close();
  ASSERT_TRUE(RecordAppFixture::waitFor(
      [&] { return w.app->home()->messages()->text() == "Failed to get 500"; }));
  EXPECT_TRUE(w.item("messageBar")->isVisible());  // on the main screen
}

TEST(ProfileImportWindow, DeepLinkClosesOtherDialogsAndOpensTheImport) {
  ImportWindow w;
  ASSERT_NE(w.window, nullptr);
  w.app->home()->dialogs().open(dialog_names::weaponPicker);
  QObject* picker = w.window->findChild<QObject*>(QStringLiteral("weaponPicker"));
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return picker->property("opened").toBool(); }));
  // The capitals are deliberate input: the link has to be recognised whatever the case of its
  // scheme, host and path.
  w.app->record()->deepLinks()->handleUniLink(
      QStringLiteral("Brenwick://App/Import?uid=600000002"));
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.dialogOpen(); }));
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return !picker->property("visible").toBool(); }));
  EXPECT_EQ(w.text("uidField"), "600000002");

  // With the import dialog itself open and counting down: it opens again, idle, with the new UID.
  w.f.server.route(QStringLiteral("/api/uid/600000002/"), {200, {}, {}, true});
  w.click(QStringLiteral("importButton"));
  w.app->record()->deepLinks()->handleUniLink(QStringLiteral("brenwick://app/import?uid=5"));
  // A fixed wait, because the dialog is open already: waiting for dialogOpen() could succeed at
  // once, before the link has had its effect.
  QTest::qWait(500);
  EXPECT_TRUE(w.dialogOpen());
  EXPECT_EQ(w.text("uidField"), "5");
  QQuickItem* button = w.item(QStringLiteral("importButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->property("countdown").value<QObject*>()->property("busy"), false);
}

TEST(ProfileImportWindow, TheImportLinkGivenOnTheCommandLineOpensTheDialogWithItsUid) {
  ImportWindow w;
  ASSERT_NE(w.window, nullptr);
  // The list has the form of a command line, with the program name first and the link after it.
  const auto link = launchLinkFrom(
      {QStringLiteral("lumvarro"), QStringLiteral("brenwick://app/import?uid=123456789")});
  ASSERT_TRUE(link.has_value());
  w.app->followLaunchLink(*link);
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.dialogOpen(); }));
  EXPECT_EQ(w.text("uidField"), "123456789");
}

// Scene coordinates also show a move of the dialog or of any other ancestor, which the item's own
// x and y would not. A missing item gives (-1, -1).
QPointF scenePosition(QQuickItem* item) {
  return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
}

TEST(ProfileImportWindow, FieldAndButtonStayWhereTheyAreWhileMessagesAndIconsComeAndGo) {
  ImportWindow w;
  ASSERT_NE(w.window, nullptr);
  w.f.server.route(kPath, {404, {}, {}, false});
  w.app->profileImport()->setUid("812345678");
  w.openFromActionRow();
  QTest::qWait(300);  // the opening transition
  QQuickItem* field = w.item(QStringLiteral("uidField"));
  QQuickItem* button = w.item(QStringLiteral("importButton"));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(button, nullptr);
  // The baseline for every later comparison, taken once the dialog has come to rest.
  const QPointF fieldAt = scenePosition(field);
  const QPointF buttonAt = scenePosition(button);

  w.click(QStringLiteral("importButton"));
  ASSERT_TRUE(RecordAppFixture::waitFor(
      [&] { return w.app->home()->messages()->text() == "Failed to get 404"; }));
  QTest::qWait(100);
  // The failure shows inside the dialog, under its controls, and not on the main screen.
  QQuickItem* inDialog = w.item(QStringLiteral("importMessageBar"));
  ASSERT_NE(inDialog, nullptr);
  EXPECT_TRUE(inDialog->isVisible());
  EXPECT_FALSE(w.item(QStringLiteral("messageBar"))->isVisible());
  EXPECT_GE(scenePosition(inDialog).y(),
            scenePosition(w.item("helpText")).y() + w.item("helpText")->height());
  EXPECT_EQ(scenePosition(field), fieldAt);
  EXPECT_EQ(scenePosition(button).y(), buttonAt.y());  // it shrinks sideways into its badge
  w.screenshot(QStringLiteral("import_dialog_error_en"));

  // Dismissed with its "×": gone, and still nothing moved.
  QQuickItem* dismiss = findItem(inDialog, QStringLiteral("messageDismiss"));
  // Searched for inside the dialog's own bar, so that the main screen's bar cannot supply the
  // button.
  ASSERT_NE(dismiss, nullptr);
  ASSERT_TRUE(QMetaObject::invokeMethod(dismiss, "clicked"));
  QTest::qWait(50);
  EXPECT_FALSE(w.app->home()->messages()->shown());
  EXPECT_EQ(scenePosition(field), fieldAt);

  w.f.server.route(kPath, answer(answerWithEightIcons()));
  w.click(QStringLiteral("importButton"));
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.item("profileIcon7") != nullptr; }));
  QTest::qWait(100);
  EXPECT_EQ(scenePosition(field), fieldAt);
  EXPECT_EQ(scenePosition(button).y(), buttonAt.y());  // it shrinks sideways into its badge

  // The error does not follow the player out of the dialog.
  w.f.server.route(kPath, {500, {}, {}, false});
  w.click(QStringLiteral("importButton"));
  ASSERT_TRUE(RecordAppFixture::waitFor(
      [&] { return w.app->home()->messages()->text() == "Failed to get 500"; }));
  w.close();
  // Checked with no further wait, so the error has to be cleared by the time the dialog has
  // closed. A failure that arrives after closing is different: it does show on the main screen.
  EXPECT_FALSE(w.app->home()->messages()->shown());
  EXPECT_FALSE(w.item(QStringLiteral("messageBar"))->isVisible());
}

TEST(ProfileImportWindow, AProfileThatShowsNoCharactersSaysSo) {
  ImportWindow w;
  ASSERT_NE(w.window, nullptr);
  // A hidden showcase: the player's info and no characters.
  w.f.server.route(kPath, answer(R"({"playerInfo":{"nickname":"Someone","level":60}})"));
  w.app->profileImport()->setUid("812345678");
  for (const char* language : {"en", "zh", "ja"}) {
    w.app->translator()->setLanguage(QString::fromLatin1(language));
    // Undoes the 1600 by 1000 size that the previous language's pass ended with.
    w.window->resize(1000, 800);
    w.openFromActionRow();
    w.click(QStringLiteral("importButton"));
    ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.app->profileImport()->hintShown(); }));
    QTest::qWait(100);
    EXPECT_TRUE(w.item("hint")->isVisible());
    // The hint item also accompanies the icons after a successful import; here it carries the
    // explanation, and the icon row stays hidden.
    EXPECT_EQ(w.text("hint"), w.app->translator()->translate(
                                  QStringLiteral("This profile shows no characters to import")));
    EXPECT_FALSE(w.item("icons")->isVisible());
    // The comparison above accepts whatever the translator returns, so the English wording is also
    // checked literally.
    if (std::string_view(language) == "en") {
      EXPECT_EQ(w.text("hint"), "This profile shows no characters to import");
    }
    w.screenshot(QStringLiteral("import_dialog_hidden_profile_") + language);
    w.window->resize(1600, 1000);
    QTest::qWait(100);
    w.screenshot(QStringLiteral("import_dialog_hidden_profile_1600_") + language);
    w.close();
  }
}

TEST(ProfileImportWindow, Screenshots) {
  for (const char* language : {"en", "zh", "ja"}) {
    // A new window for each language, so that no UID or icons from the previous pass show in the
    // picture of the empty dialog.
    ImportWindow w;
    ASSERT_NE(w.window, nullptr);
    w.app->translator()->setLanguage(QString::fromLatin1(language));
    w.f.server.route(QStringLiteral("/api/uid/700000001/"), {200, {}, {}, true});
    w.f.server.route(QStringLiteral("/api/uid/600000001/"), {503, {}, {}, false});
    w.f.server.route(kPath, answer(answerWithEightIcons()));
    w.openFromActionRow();
    QTest::qWait(300);
    w.screenshot(QStringLiteral("import_dialog_empty_") + language);
    w.app->profileImport()->setUid("600000001");
    w.click(QStringLiteral("importButton"));
    // Looks only for the status code, because the words around it may differ by language.
    ASSERT_TRUE(RecordAppFixture::waitFor(
        [&] { return w.app->home()->messages()->text().contains("503"); }));
    QTest::qWait(100);
    w.screenshot(QStringLiteral("import_dialog_error_") + language);
    w.close();
    w.openFromActionRow();
    w.app->profileImport()->setUid("700000001");
    w.click(QStringLiteral("importButton"));
    QTest::qWait(700);
    w.screenshot(QStringLiteral("import_dialog_counting_") + language);
    // The UID is changed and the button pressed again without closing the dialog, so this import
    // follows directly on the one pictured counting down.
    w.app->profileImport()->setUid("812345678");
    w.click(QStringLiteral("importButton"));
    ASSERT_TRUE(RecordAppFixture::waitFor([&] { return w.item("profileIcon7") != nullptr; }));
    QTest::qWait(100);
    w.screenshot(QStringLiteral("import_dialog_icons_") + language);
    w.window->resize(1600, 1000);
    QTest::qWait(100);
    w.screenshot(QStringLiteral("import_dialog_icons_1600_") + language);
  }
}

}  // namespace
}  // namespace lumvarro::testing
