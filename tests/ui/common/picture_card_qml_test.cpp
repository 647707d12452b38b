// A picture card draws its picture once, at the size it shows at: never first at the picture's own
// size, before the layout around it has placed it.

#include <gtest/gtest.h>

#include <QFile>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

#include "qml_window.h"

namespace lumvarro {
namespace {

constexpr char kPictureCardWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    required property url pictureSource

    width: 300
    height: 200
    visible: true

    Row {
        spacing: 10

        PictureCard {
            objectName: "card"
            boxSize: 50
            picture: ({"source": pictureSource, "letters": "", "color": "grey"})
        }
    }
}
)";

// The picture readings Qt makes while it lives, from the messages of its logging category
// "qt.quick.image": one "<address> ... QImageReader size ... -> scSize <size>" line per reading.
class PictureReadings {
 public:
  PictureReadings() {
    readings_.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.quick.image.debug=true"));
    previous_ = qInstallMessageHandler(&PictureReadings::note);
  }
  ~PictureReadings() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
  }
  PictureReadings(const PictureReadings&) = delete;
  PictureReadings& operator=(const PictureReadings&) = delete;

  static QStringList of(const QString& path) {
    QStringList found;
    std::copy_if(readings_.begin(), readings_.end(), std::back_inserter(found),
                 [&](const QString& line) { return line.contains(path); });
    return found;
  }

 private:
  static void note(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArrayView(context.category) == "qt.quick.image") {
      if (message.contains(u"QImageReader size")) readings_ << message;
      return;
    }
    previous_(type, context, message);
  }

  static inline QStringList readings_;
  static inline QtMessageHandler previous_ = nullptr;
};

TEST(PictureCard, DrawsItsPictureOnceAtTheSizeItShows) {
  // A picture of its own, 64 x 64, that no other test has read.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("picture.svg"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" )"
               R"(height="64"><circle cx="32" cy="32" r="30" fill="#2196f3"/></svg>)");
  }
  PictureReadings readings;
  testing::QmlWindow window(kPictureCardWindow, {{"pictureSource", QUrl::fromLocalFile(path)}});
  ASSERT_NE(window.window(), nullptr);
  QQuickItem* card = window.item(QStringLiteral("card"));
  ASSERT_NE(card, nullptr);
  QQuickItem* image = window.item(QStringLiteral("image"), card);
  ASSERT_NE(image, nullptr);

  EXPECT_EQ(image->property("status").toInt(), 1);  // QQuickImageBase::Ready
  EXPECT_EQ(image->size(), QSizeF(38, 38));
  const QStringList read = PictureReadings::of(QStringLiteral("picture.svg"));
  ASSERT_EQ(read.size(), 1) << read.join(u'\n').toStdString();
  EXPECT_TRUE(read.first().contains(u"scSize QSize(38, 38)")) << read.first().toStdString();
}

}  // namespace
}  // namespace lumvarro
