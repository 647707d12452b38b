// The app as a player runs it: the real main window with the real platform services (Qt Quick
// file dialogs, the clipboard), every button of the action row pressed, every dialog opened and
// closed again. The test main fails on any QML warning; only the real parts prove that every QML
// module the app needs is installed.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/dialog_routes.h"
#include "app/record/record_writer.h"
#include "app/server_notices.h"
#include "app/services/user_folders.h"
#include "app/theme/contrast.h"
#include "loopback_http_server.h"
#include "main/app_context.h"
#include "record_app_fixture.h"
#include "temp_preferences.h"

namespace lumvarro::testing {
namespace {

using Response = LoopbackHttpServer::Response;

// Every object below `root` (QObject children and child items) whose class inherits `className`.
void collect(QObject* root, const char* className, QSet<QObject*>& seen, QList<QObject*>& found) {
  if (seen.contains(root)) return;
  seen.insert(root);
  if (root->inherits(className)) found.append(root);
  for (QObject* child : root->children()) collect(child, className, seen, found);
  if (auto* item = qobject_cast<QQuickItem*>(root))
    for (QQuickItem* child : item->childItems()) collect(child, className, seen, found);
}

QList<QObject*> allOf(QQuickWindow* window, const char* className) {
  QSet<QObject*> seen;
  QList<QObject*> found;
  collect(window, className, seen, found);
  collect(window->contentItem(), className, seen, found);
  return found;
}

void settle(int rounds = 10) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(10);
  }
}

// Closes every open dialog and popup of the window; returns how many were open.
int closeEverythingOpen(QQuickWindow* window) {
  int open = 0;
  for (QObject* dialog : allOf(window, "QQuickAbstractDialog")) {
    if (!dialog->property("visible").toBool()) continue;
    ++open;
    QMetaObject::invokeMethod(dialog, "reject");
  }
  settle();
  for (QObject* popup : allOf(window, "QQuickPopup")) {
    if (!popup->property("visible").toBool()) continue;
    ++open;
    QMetaObject::invokeMethod(popup, "close");
  }
  settle(30);  // let closing transitions end
  return open;
}

bool fromOurFiles(QObject* object) {
  const QQmlContext* context = qmlContext(object);
  return context != nullptr && context->baseUrl().toString().contains(u"/Lumvarro/");
}

// The app on the loopback server's settings and a token, with its real file dialogs and
// clipboard, in its main window.
struct PlayerRun : RecordAppFixture {
  FrameHarness harness{preferences.path()};
  QQuickWindow* window = nullptr;

  bool start(int width, int height) {
    if (!harness.show(width, height)) return false;
    window = harness.window;
    return true;
  }
  AppContext* operator->() { return &harness.app; }

  QObject* named(const QString& name) const {
    for (QObject* object : allOf(window, "QObject"))
      if (object->objectName() == name) return object;
    return nullptr;
  }

  void press(const QString& button) {
    QObject* found = named(QStringLiteral("action_") + button);
    ASSERT_NE(found, nullptr) << button.toStdString();
    QMetaObject::invokeMethod(found, "clicked");
    settle();
  }
};

// "Export Data" opens Qt Quick's save dialog in the documents folder; a full path typed under
// "File name" is where the build goes, and the success is reported.
TEST(PlayerRun, AFullPathTypedIntoTheSaveDialogIsWhereTheBuildGoes) {
  PlayerRun run;
  ASSERT_TRUE(run.start(1280, 800));
  run.press(QStringLiteral("exportBuildFile"));
  QObject* dialog = run.named(QStringLiteral("textSaveDialog"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }));
  EXPECT_EQ(dialog->property("currentFolder").toUrl(),
            QUrl::fromLocalFile(userFolder(QStandardPaths::DocumentsLocation)));
  settle(30);
  QObject* field = run.named(QStringLiteral("fileNameTextField"));
  ASSERT_NE(field, nullptr);
  QTemporaryDir elsewhere;
  const QString typed = elsewhere.filePath(QStringLiteral("typed.txt"));
  field->setProperty("text", typed);
  QMetaObject::invokeMethod(field, "editingFinished");
  QMetaObject::invokeMethod(field, "accepted");
  settle(30);
  if (dialog->property("visible").toBool()) QMetaObject::invokeMethod(dialog, "accept");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(typed); }))
      << run->home()->messages()->text().toStdString();
  EXPECT_EQ(run->home()->messages()->text(), QStringLiteral("Build exported to ") + typed);
  closeEverythingOpen(run.window);
}

bool visible(QObject* object) {
  return object != nullptr && object->property("visible").toBool();
}

// A link that arrives while a file dialog is open closes the dialog through the dialog itself, as
// a cancel: Import Data and Export Data open their dialogs again afterwards.
TEST(PlayerRun, ALinkWhileAFileDialogIsOpenLeavesImportAndExportWorking) {
  PlayerRun run;
  ASSERT_TRUE(run.start(1280, 800));
  run.press(QStringLiteral("importBuildFile"));
  QObject* openDialog = run.named(QStringLiteral("textOpenDialog"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return visible(openDialog); }));
  settle(30);

  run->followLaunchLink(QStringLiteral("brenwick://app/import?uid=812345678"));
  settle(30);
  EXPECT_FALSE(visible(openDialog));
  EXPECT_GE(closeEverythingOpen(run.window), 1);  // the import the link opened

  for (const char* button : {"importBuildFile", "exportBuildFile"}) {
    SCOPED_TRACE(button);
    run.press(QString::fromLatin1(button));
    const QString dialog = QString::fromLatin1(
        std::string_view(button) == "importBuildFile" ? "textOpenDialog" : "textSaveDialog");
    EXPECT_TRUE(QTest::qWaitFor([&] { return visible(run.named(dialog)); }));
    settle(30);
    EXPECT_GE(closeEverythingOpen(run.window), 1);
  }
}

// Qt's file dialog writes its own words and the file filters in the app's language, also after a
// switch of language while the app runs.
TEST(PlayerRun, TheFileDialogSpeaksTheAppsLanguage) {
  PlayerRun run;
  ASSERT_TRUE(run.start(1280, 800));
  const struct {
    const char* language;
    QStringList words;
    const char* filter;
  } cases[] = {{"ja", {"ファイル名", "フィルター"}, "テキストファイル (*.txt)"},
               {"zh", {"文件名", "筛选"}, "文本文件 (*.txt)"},
               {"en", {"File name", "Filter"}, "Text files (*.txt)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    run->translator()->setLanguage(QString::fromLatin1(c.language));
    settle();
    run.press(QStringLiteral("exportBuildFile"));  // the save dialog shows both words
    QObject* dialog = run.named(QStringLiteral("textSaveDialog"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(dialog); }));
    settle(30);
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              QStringList{QString::fromUtf8(c.filter)});
    QStringList shown;
    for (QObject* text : allOf(run.window, "QQuickText"))
      if (visible(text)) shown << text->property("text").toString();
    for (const QString& word : c.words) EXPECT_TRUE(shown.contains(word)) << word.toStdString();
    if (std::string_view(c.language) == "ja")
      run.harness.screenshot(QStringLiteral("file_dialog_ja"));
    closeEverythingOpen(run.window);
  }
}

// In Japanese the drawer's notice and version lines wrap inside the drawer instead of running
// off its edge.
TEST(PlayerRun, TheDrawersNoticeAndVersionLinesStayInsideItInJapanese) {
  PlayerRun run;
  run.server.route(QStringLiteral("/api/version"),
                   Response{200, R"({"data":{"attributes":{"version":"9.9"}}})", {}, false});
  run.server.route(
      QStringLiteral("/api/notificaiton"),
      Response{200,
               R"({"data":{"attributes":{"emergencyjp":"メンテナンスのお知らせ：明日の午前十時から)"
               R"(午後三時まで、共有ビルドとおすすめ動画は表示されません。","historyjp":"履歴"}}})",
               {},
               false});
  ASSERT_TRUE(run.start(1280, 800));
  run->translator()->setLanguage(QStringLiteral("ja"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return run->home()->state().updateavailable; }));
  QObject* drawer = run.named(QStringLiteral("drawer"));
  QMetaObject::invokeMethod(drawer, "open");
  settle(40);
  auto* drawerItem = qobject_cast<QQuickItem*>(drawer->property("contentItem").value<QObject*>());
  ASSERT_NE(drawerItem, nullptr);
  const qreal right = drawerItem->mapToScene(QPointF(drawerItem->width(), 0)).x();
  int lines = 0;
  for (QObject* found : allOf(run.window, "QQuickText")) {
    if (found->objectName() != u"drawerSubtitle" || !visible(found)) continue;
    auto* line = qobject_cast<QQuickItem*>(found);
    ++lines;
    SCOPED_TRACE(line->property("text").toString().toStdString());
    EXPECT_FALSE(line->property("truncated").toBool());
    EXPECT_LE(line->property("contentWidth").toReal(), line->width());
    EXPECT_LE(line->mapToScene(QPointF(line->width(), 0)).x(), right + 0.5);
  }
  EXPECT_EQ(lines, 2);  // the notice and the version line
  run.harness.screenshot(QStringLiteral("drawer_ja"));
  closeEverythingOpen(run.window);
}

TEST(PlayerRun, EveryActionButtonAndDialogOpensAndClosesWithoutWarnings) {
  PlayerRun run;
  run.server.route(QStringLiteral("/api/dbuilds/"),
                   Response{200, R"({"data":{"id":"7"}})", {}, false});
  ASSERT_TRUE(run.start(1280, 800));

  // The file dialogs are Qt Quick's own: each press opens one, which the player cancels.
  for (const char* button : {"importBuildFile", "exportBuildFile"}) {
    SCOPED_TRACE(button);
    run.press(QString::fromLatin1(button));
    EXPECT_GE(closeEverythingOpen(run.window), 1);
  }

  QGuiApplication::clipboard()->setText(
      QString::fromStdString(record::recordText(BuildState{})).replace("\"ganyu\"", "\"hutao\""));
  run.press(QStringLiteral("pasteBuild"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return run->home()->state().character == "hutao"; }));

  run.press(QStringLiteral("saveBuild"));
  EXPECT_EQ(run->preferences().stringList(RecordChannels::kItemsKey)->size(), 1);

  run.press(QStringLiteral("shareBuild"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return run->record()->channels()->shareDialogOpen(); }));
  settle(30);
  EXPECT_GE(closeEverythingOpen(run.window), 1);

  run.press(QStringLiteral("openProfileImport"));
  closeEverythingOpen(run.window);

  // Every stat-entry dialog, the notifications dialog and the drawer.
  const std::pair<const char*, int> dialogs[] = {{dialog_names::weaponPicker, 0},
                                                 {dialog_names::setPickerA, 0},
                                                 {dialog_names::setPickerB, 0},
                                                 {dialog_names::subStats, 1},
                                                 {dialog_names::subStats, 5}};
  for (const auto& [name, argument] : dialogs) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(run->home()->dialogs().open(name, argument));
    settle(30);
    EXPECT_GE(closeEverythingOpen(run.window), 1);
  }
  run->record()->notices()->showSimpleDialogN();
  settle(30);
  EXPECT_GE(closeEverythingOpen(run.window), 1);
  QMetaObject::invokeMethod(run.named(QStringLiteral("drawer")), "open");
  settle(30);
  EXPECT_GE(closeEverythingOpen(run.window), 1);
}

TEST(PlayerRun, TextFromOutsideIsShownAsPlainText) {
  PlayerRun run;
  const QByteArray pixel = run.server.baseUrl().toString().toUtf8() + "/pixel.png";
  const QByteArray image = "<img src=\\\"" + pixel + "\\\">";
  run.server.route(QStringLiteral("/api/version"),
                   Response{200, R"({"data":{"attributes":{"version":"2.6"}}})", {}, false});
  run.server.route(
      QStringLiteral("/api/notificaiton"),
      Response{200,
               R"({"data":{"attributes":{"emergencyen":")" + image +
                   R"(<a href=\"javascript:alert(1)\">link</a>","historyen":")" + image + "\"}}}",
               {},
               false});
  ASSERT_TRUE(run.start(1280, 800));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !run->home()->state().emergencytext.empty(); }));

  // A record whose character is markup: the error message quotes it.
  QGuiApplication::clipboard()->setText(QStringLiteral(R"({"character":"<img src=\")") +
                                        QString::fromUtf8(pixel) + "\">\"}");
  run.press(QStringLiteral("pasteBuild"));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return run->home()->messages()->text().startsWith("Error: "); }));
  QMetaObject::invokeMethod(run.named(QStringLiteral("drawer")), "open");
  run->record()->notices()->showSimpleDialogN();
  settle(50);

  // Every text item of our own files draws plain text, whatever it holds.
  int texts = 0;
  for (const char* type : {"QQuickText", "QQuickTextEdit"}) {
    for (QObject* text : allOf(run.window, type)) {
      if (!fromOurFiles(text)) continue;
      ++texts;
      EXPECT_EQ(text->property("textFormat").toInt(), 0)
          << qmlContext(text)->baseUrl().toString().toStdString() << " "
          << text->property("text").toString().left(80).toStdString();
    }
  }
  EXPECT_GT(texts, 50);
  for (const auto& request : run.server.requests())
    EXPECT_NE(request.pathAndQuery, QStringLiteral("/pixel.png"));
  closeEverythingOpen(run.window);
}

// The file picked in Qt Quick's open dialog reads on its highlight, in a pale theme (Ganyu) and a
// dark one (Ayato): its name and icon on the row's fill.
TEST(PlayerRun, ThePickedFileOfTheOpenDialogReads) {
  PlayerRun run;
  ASSERT_TRUE(run.start(1280, 800));
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("ganyu.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const int theme : {0, 10}) {
    SCOPED_TRACE(theme);
    run->theme()->setThemeId(theme);
    settle(30);
    run.press(QStringLiteral("importBuildFile"));
    QObject* dialog = run.named(QStringLiteral("textOpenDialog"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(dialog); }));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    QObject* list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      list = run.named(QStringLiteral("fileDialogListView"));
      return list && list->property("count").toInt() == 1;
    }));
    list->setProperty("currentIndex", 0);
    settle(30);
    auto* row = qobject_cast<QQuickItem*>(run.named(QStringLiteral("fileDialogDelegate0")));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->property("highlighted").toBool());
    auto* fill = row->property("background").value<QQuickItem*>();
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(fill->isVisible());
    QStringList names;
    for (QObject* text : allOf(run.window, "QQuickText")) {
      if (!visible(text) || text->property("text").toString() != QStringLiteral("ganyu.txt"))
        continue;
      names << text->property("text").toString();
      const QColor colour = text->property("color").value<QColor>();
      const QColor background = fill->property("color").value<QColor>();
      EXPECT_GE(contrastRatio(colour, background), kReadableContrast)
          << colour.name().toStdString() << " on " << background.name().toStdString();
    }
    EXPECT_EQ(names.size(), 1);
    run.harness.screenshot(QStringLiteral("file_dialog_picked_%1").arg(theme));
    closeEverythingOpen(run.window);
  }
}

}  // namespace
}  // namespace lumvarro::testing
