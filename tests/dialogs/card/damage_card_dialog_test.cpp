// The damage card on the real window, offscreen: opened from the speed dial, the note kept across
// openings, and the card saved through a stand-in file dialog into a temporary folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialog_routes.h"
#include "app/services/file_dialogs.h"
#include "dialogs/card/card_file.h"
#include "frame_harness.h"
#include "qstring_print.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

// Answers a save dialog with `answer` (at once, or when told to with `deferred`), and keeps what it
// was asked.
struct StandInFileDialogs : FileDialogs {
  std::optional<QString> answer;
  QList<std::optional<QString>> answers;  // taken first, one per dialog, before `answer`
  bool deferred = false;
  Done waiting;
  QString folder;
  QString suggestedName;
  int asked = 0;

  void chooseSavePath(const QString&, const QString&, Done done) override { done(std::nullopt); }
  void chooseTextFile(const QString&, Done done) override { done(std::nullopt); }
  void chooseImageSavePath(const QString& inFolder, const QString& name, Done done) override {
    ++asked;
    folder = inFolder;
    suggestedName = name;
    if (deferred)
      waiting = std::move(done);
    else
      done(answers.isEmpty() ? answer : answers.takeFirst());
  }
};

class DamageCardDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    AppOptions options;
    options.systemLocale = QLocale(QLocale::English);
    options.record.fileDialogs = files;
    harness = std::make_unique<testing::FrameHarness>(temp.path(), std::move(options));
    ASSERT_TRUE(harness->show(1000, 1300));  // low enough to show "Save Card"
  }
  card::DamageCardModel& model() { return *harness->app.damageCard()->dialog(); }
  QObject* dialog() const {
    return harness->window->findChild<QObject*>(QStringLiteral("damageCardDialog"));
  }
  bool opened() const {
    QObject* found = harness->window->findChild<QObject*>(QStringLiteral("damageCardDialog"));
    return found && QQmlProperty::read(found, "opened").toBool();
  }
  void openFromSpeedDial() {
    harness->click(harness->item(QStringLiteral("speedDialButton")));
    QTest::qWait(300);
    harness->app.controls()->activate(QStringLiteral("showSimpleDialogP"));
    QTest::qWait(300);
    harness->settle();
  }
  void tapOutside() {
    QTest::mouseClick(harness->window, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::qWait(300);
    harness->settle();
  }
  QQuickItem* named(const char* name) const { return harness->item(QString::fromLatin1(name)); }
  bool saveAndWait() {
    harness->click(named("saveCardButton"));
    return testing::waitFor([this] { return !model().saving(); });
  }

  static QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene({0, 0, item->width(), item->height()});
  }
  // The message lies inside the card's area and covers neither the note nor "Save Card".
  void expectOverTheCardOnly(const QQuickItem* bar) const {
    const QRectF place = sceneRect(bar);
    EXPECT_TRUE(sceneRect(named("damageCardArea")).adjusted(-0.5, -0.5, 0.5, 0.5).contains(place));
    for (const char* control : {"cardNoteField", "saveCardButton"})
      EXPECT_FALSE(place.intersects(sceneRect(named(control)))) << control;
  }

  testing::TempPreferences temp;
  std::shared_ptr<StandInFileDialogs> files = std::make_shared<StandInFileDialogs>();
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(DamageCardDialog, TheNoteIsCutToFiftyAndKeptAcrossOpenings) {
  openFromSpeedDial();
  ASSERT_TRUE(opened());
  harness->app.home()->setLabel(QStringLiteral("before"));
  harness->settle();

  QQuickItem* field = named("cardNoteField");
  ASSERT_NE(field, nullptr);
  harness->click(field);
  for (int i = 0; i < 60; ++i) QTest::keyClick(harness->window, Qt::Key_N);
  harness->settle();
  EXPECT_EQ(model().note(), QString(50, QLatin1Char('n')));
  model().setNote(QString(49, QLatin1Char('x')) + QStringLiteral("yz"));
  EXPECT_EQ(model().note().size(), 50);

  tapOutside();
  EXPECT_FALSE(opened());
  EXPECT_EQ(harness->app.home()->labelText(), "before");  // closing does not redraw

  openFromSpeedDial();
  ASSERT_TRUE(opened());
  EXPECT_EQ(QQmlProperty::read(named("cardNoteField"), "text").toString(), model().note());
}

TEST_F(DamageCardDialog, SavesTheWholeCardAsPngWhileItIsShownSmaller) {
  QTemporaryDir folder;
  const QString chosen = folder.filePath(QStringLiteral("my card"));  // ".png" is added
  files->answer = chosen;
  openFromSpeedDial();
  ASSERT_TRUE(opened());
  QTest::qWait(1000);
  harness->screenshot(QStringLiteral("damage_card_dialog_1000"));
  QQuickItem* area = named("damageCardArea");
  ASSERT_NE(area, nullptr);
  EXPECT_LT(area->width(), 1090);  // the card is scaled down to this window
  const QRectF cardBefore = area->mapRectToScene({0, 0, area->width(), area->height()});

  ASSERT_TRUE(saveAndWait());
  EXPECT_EQ(files->asked, 1);
  EXPECT_EQ(files->folder, card::picturesFolder());
  EXPECT_NE(files->folder, QStringLiteral("/"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ganyu\\d{8}\\d{6}\\.png$"))
                  .match(files->suggestedName)
                  .hasMatch())
      << files->suggestedName.toStdString();

  QFile file(chosen + QStringLiteral(".png"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
  const QImage picture = QImage::fromData(bytes, "PNG");
  const qreal ratio = harness->window->effectiveDevicePixelRatio();
  EXPECT_EQ(picture.size(), QSize(qRound(1090 * ratio), qRound(800 * ratio)));
  // Not blank: the card's colour in a corner and the lighter boxes inside it.
  EXPECT_EQ(picture.pixelColor(1, 1), model().cardColour());
  EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() * 3 / 4),
            model().cardColour());
  EXPECT_TRUE(harness->app.home()->messages()->text().contains(chosen));
  // "Card saved" shows in the dialog, over the card's bottom, not behind the dialog.
  harness->settle();
  QQuickItem* inDialog = named("damageCardMessageBar");
  ASSERT_NE(inDialog, nullptr);
  EXPECT_TRUE(inDialog->isVisible());
  EXPECT_FALSE(named("messageBar")->isVisible());
  expectOverTheCardOnly(inDialog);
  // It takes no room: the card keeps its size and place.
  EXPECT_EQ(area->mapRectToScene({0, 0, area->width(), area->height()}), cardBefore);
  harness->screenshot(QStringLiteral("damage_card_saved_1000"));
  tapOutside();
  EXPECT_FALSE(harness->app.home()->messages()->shown());  // it went with the dialog
}

// The card takes all the dialog's height the note and "Save Card" leave, with no room kept below
// them for a message, and keeps its width and place while one shows.
TEST_F(DamageCardDialog, TheCardKeepsItsWidthWithAndWithoutAMessage) {
  for (const QSize size : {QSize(800, 600), QSize(1000, 800), QSize(1280, 800)}) {
    SCOPED_TRACE(size.width());
    harness->resize(size.width(), size.height());
    harness->app.home()->dialogs().open(dialog_names::damageCard, 0);
    ASSERT_TRUE(testing::waitFor([this] { return opened(); }));
    harness->settle();
    QQuickItem* area = named("damageCardArea");
    ASSERT_NE(area, nullptr);
    const QRectF card = sceneRect(area);
    const QRectF frame = sceneRect(QQmlProperty::read(dialog(), "background").value<QQuickItem*>());
    EXPECT_NEAR(frame.height(), size.height() - 32, 0.5);  // as tall as the window allows
    EXPECT_NEAR(frame.bottom() - sceneRect(named("saveCardButton")).bottom(),
                QQmlProperty::read(dialog(), "bottomPadding").toReal(), 0.5);

    harness->app.home()->messages()->showError(
        QStringLiteral("the card could not be written to /home/player/Pictures/a folder with a "
                       "long name/ganyu20261218103000.png"));
    harness->settle();
    QQuickItem* bar = named("damageCardMessageBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(sceneRect(area), card);
    expectOverTheCardOnly(bar);
    harness->screenshot(
        QStringLiteral("damage_card_message_%1x%2").arg(size.width()).arg(size.height()));
    harness->app.home()->messages()->dismiss();
    harness->settle();
    EXPECT_EQ(sceneRect(area), card);
    QMetaObject::invokeMethod(dialog(), "close");
    ASSERT_TRUE(testing::waitFor([this] { return !opened(); }));
  }
}

TEST_F(DamageCardDialog, AFailedWriteShowsAnErrorAndClaimsNothing) {
  QTemporaryDir folder;
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // Permissions do not hold back the superuser; a virtual file system does.
  const QString target = QFileInfo(folder.path()).isWritable()
                             ? QStringLiteral("/proc/lumvarro-card.png")
                             : folder.filePath(QStringLiteral("card.png"));
  files->answer = target;
  openFromSpeedDial();
  ASSERT_TRUE(saveAndWait());
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(harness->app.home()->messages()->text().startsWith(QStringLiteral("Error: ")))
      << harness->app.home()->messages()->text().toStdString();
  EXPECT_TRUE(opened());  // the dialog stays as it was
  QFile::setPermissions(folder.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(DamageCardDialog, APressWhileASaveWaitsIsIgnored) {
  QTemporaryDir folder;
  files->deferred = true;
  openFromSpeedDial();
  harness->click(named("saveCardButton"));
  ASSERT_TRUE(testing::waitFor([this] { return files->asked == 1; }));
  harness->click(named("saveCardButton"));
  QTest::qWait(200);
  EXPECT_EQ(files->asked, 1);
  EXPECT_TRUE(model().saving());
  files->waiting(std::nullopt);  // cancelled: nothing written, nothing said
  EXPECT_FALSE(model().saving());
  EXPECT_FALSE(harness->app.home()->messages()->shown());
}

// A save goes only to a regular file or a new name: a FIFO, a device, a folder or no name at all
// is refused with a message and left as it was.
TEST_F(DamageCardDialog, SavingRefusesTargetsThatAreNoRegularFile) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath(QStringLiteral("pipe.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    const char* what;
    QString target;
  } cases[] = {{"FIFO", fifo},
               {"device", QStringLiteral("/dev/null")},
               {"folder", folder.path()},
               {"no name", QString()}};
  openFromSpeedDial();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files->answer = c.target;
    ASSERT_TRUE(saveAndWait());
    EXPECT_TRUE(harness->app.home()->messages()->text().startsWith(QStringLiteral("Error: ")))
        << harness->app.home()->messages()->text().toStdString();
  }
  EXPECT_FALSE(QFileInfo(fifo).isFile());
  EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral(".png")));
  EXPECT_FALSE(QFile::exists(QStringLiteral(".png")));
}

// A name typed without ".png" whose picture file exists is offered again under its full name, so
// the dialog asks before that file is replaced; cancelling then leaves it as it was.
TEST_F(DamageCardDialog, AnExistingPictureIsNotReplacedWithoutAsking) {
  QTemporaryDir folder;
  QFile existing(folder.filePath(QStringLiteral("mine.png")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("keep");
  existing.close();
  files->answers = {folder.filePath(QStringLiteral("mine")), std::nullopt};
  openFromSpeedDial();
  ASSERT_TRUE(saveAndWait());
  EXPECT_EQ(files->asked, 2);
  EXPECT_EQ(files->folder, folder.path());
  EXPECT_EQ(files->suggestedName, QStringLiteral("mine.png"));
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), "keep");
  existing.close();

  files->asked = 0;
  files->answers = {folder.filePath(QStringLiteral("mine")), existing.fileName()};  // confirmed
  ASSERT_TRUE(saveAndWait());
  EXPECT_EQ(files->asked, 2);
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_TRUE(existing.readAll().startsWith("\x89PNG"));
}

// With the app's own file dialogs: "Save Card" opens the PNG save dialog in the pictures folder
// with the proposed name, and the chosen file is written.
TEST(DamageCardRealDialogs, SaveCardOpensTheSaveDialogAndWritesTheChosenFile) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1000, 1300));
  harness.app.controls()->activate(QStringLiteral("showSimpleDialogP"));
  QTest::qWait(300);
  harness.settle();
  harness.click(harness.item(QStringLiteral("saveCardButton")));
  QObject* saveDialog = harness.window->findChild<QObject*>(QStringLiteral("imageSaveDialog"));
  ASSERT_NE(saveDialog, nullptr);
  ASSERT_TRUE(testing::waitFor([saveDialog] { return saveDialog->property("visible").toBool(); }));
  EXPECT_EQ(saveDialog->property("currentFolder").toUrl(),
            QUrl::fromLocalFile(card::picturesFolder()));
  QTest::qWait(300);
  harness.screenshot(QStringLiteral("damage_card_save_dialog"));
  const QString proposed = saveDialog->property("selectedFile").toUrl().fileName();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ganyu\\d{14}\\.png$")).match(proposed).hasMatch())
      << proposed.toStdString();

  QTemporaryDir folder;
  const QString chosen = folder.filePath(QStringLiteral("card.png"));
  harness.app.record()->qmlFileDialogs()->chosen(QUrl::fromLocalFile(chosen));  // as "Save" does
  QMetaObject::invokeMethod(saveDialog, "close");
  harness.settle();
  EXPECT_FALSE(harness.app.damageCard()->dialog()->saving());
  EXPECT_EQ(QImage(chosen).size().width(),
            qRound(1090 * harness.window->effectiveDevicePixelRatio()));
}

// The card holds 30 boxes while no buff is active and 29 (no notice) while one is.
TEST_F(DamageCardDialog, TheCardDropsTheNoticeWhileABuffIsActive) {
  openFromSpeedDial();
  QQuickItem* boxes = named("cardBoxes");
  ASSERT_NE(boxes, nullptr);
  EXPECT_EQ(QQmlProperty::read(boxes, "count").toInt(), 30);
  tapOutside();
  ASSERT_TRUE(harness->app.handlers()->invoke(QStringLiteral("setBennetqOn"), true));
  harness->settle();
  openFromSpeedDial();
  EXPECT_EQ(QQmlProperty::read(named("cardBoxes"), "count").toInt(), 29);
}

// The dialog in the three languages at the window sizes players have: it stands inside the window
// with "Save Card" in view, the card scaled down as a whole (never up, its proportions kept) where
// the window is smaller than the card, and at its full size where there is room.
TEST_F(DamageCardDialog, FitsTheWindowWithSaveCardInViewInThreeLanguages) {
  harness->app.controls()->activate(QStringLiteral("selectCharacter"), QStringLiteral("keqing"));
  model().setNote(QStringLiteral("C2R1 <b>not bold</b>"));
  for (const char* language : {"selectEnglish", "selectSimplifiedChinese", "selectJapanese"}) {
    harness->app.controls()->activate(QString::fromLatin1(language));
    for (const QSize size :
         {QSize(1000, 800), QSize(1280, 800), QSize(1600, 1000), QSize(1920, 1080)}) {
      SCOPED_TRACE(size.width());
      harness->resize(size.width(), size.height());
      openFromSpeedDial();
      ASSERT_TRUE(opened());
      const QRectF window(0, 0, size.width(), size.height());
      QQuickItem* save = named("saveCardButton");
      EXPECT_TRUE(window.contains(save->mapRectToScene({0, 0, save->width(), save->height()})));
      QQuickItem* area = named("damageCardArea");
      const QRectF card = area->mapRectToScene({0, 0, area->width(), area->height()});
      EXPECT_TRUE(window.contains(card));
      EXPECT_LE(area->width(), 1090);
      EXPECT_NEAR(area->height() / area->width(), 800.0 / 1090.0, 0.001);
      EXPECT_EQ(area->width() == 1090, size.width() == 1920);
      QTest::qWait(300);
      harness->screenshot(QStringLiteral("damage_card_dialog_%1_%2x%3")
                              .arg(harness->app.translator()->language())
                              .arg(size.width())
                              .arg(size.height()));
      tapOutside();
    }
  }
}

// Saved cards of five characters in English and Chinese, kept in $LUMVARRO_SCREENSHOTS when it
// names a folder: they are what players share.
TEST_F(DamageCardDialog, SavedCardsOfFiveCharacters) {
  QTemporaryDir temporary;
  const QString shots = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
  const QDir folder(shots.isEmpty() ? temporary.path() : shots);
  QDir().mkpath(folder.path());
  for (const char* language : {"selectEnglish", "selectSimplifiedChinese"}) {
    harness->app.controls()->activate(QString::fromLatin1(language));
    for (const char* character : {"ganyu", "raiden", "nilou", "wanderer", "dehya"}) {
      harness->app.controls()->activate(QStringLiteral("selectCharacter"),
                                        QString::fromLatin1(character));
      harness->settle();
      const QString path = folder.filePath(
          QStringLiteral("saved_card_%1_%2.png")
              .arg(QString::fromLatin1(character), harness->app.translator()->language()));
      QFile::remove(path);
      files->answer = path;
      openFromSpeedDial();
      ASSERT_TRUE(saveAndWait());
      EXPECT_EQ(QImage(path).width(), qRound(1090 * harness->window->effectiveDevicePixelRatio()))
          << character;
      tapOutside();
    }
  }
}

}  // namespace
}  // namespace lumvarro
