/*
 * Checks how a card becomes a file: the proposed name, the suffix put on a chosen path, the PNG
 * encoding and the starting folder. Each function is called directly, without a window.
 */
#include "dialogs/card/card_file.h"

#include <gtest/gtest.h>

#include <QColor>

#include "qstring_print.h"

namespace lumvarro::card {
namespace {

TEST(CardFile, NameIsKeyDateTimeAndPng) {
  const QDateTime when(QDate(2023, 1, 31), QTime(9, 30, 15));
  EXPECT_EQ(cardFileName(QStringLiteral("ganyu"), when), "ganyu20230131093015.png");
  // Two saves in one second propose one name.
  EXPECT_EQ(cardFileName(QStringLiteral("ganyu"), when.addMSecs(900)),
            cardFileName(QStringLiteral("ganyu"), when));
}

TEST(CardFile, ChosenPathsEndInPng) {
  // An existing .png counts in either case and is kept; any other ending stays and gets .png after
  // it, so card.jpg becomes card.jpg.png.
  const std::vector<std::pair<QString, QString>> cases{
      {QStringLiteral("/p/card.png"), QStringLiteral("/p/card.png")},
      {QStringLiteral("/p/card.PNG"), QStringLiteral("/p/card.PNG")},
      {QStringLiteral("/p/card"), QStringLiteral("/p/card.png")},
      {QStringLiteral("/p/card.jpg"), QStringLiteral("/p/card.jpg.png")},
  };
  for (const auto& [chosen, written] : cases)
    EXPECT_EQ(withPngSuffix(chosen), written) << chosen.toStdString();
}

TEST(CardFile, PicturesAreEncodedAsPng) {
  QImage picture(4, 3, QImage::Format_ARGB32);
  picture.fill(QColor(10, 20, 30));
  const auto bytes = pngBytes(picture);
  // Stops here on a failed encoding, since the lines below dereference the result.
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->startsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(QImage::fromData(*bytes, "PNG").pixelColor(2, 1), QColor(10, 20, 30));
  EXPECT_FALSE(pngBytes(QImage()));
}

TEST(CardFile, ThePicturesFolderIsNeverTheRoot) {
  // The folder differs between machines, so only unusable answers are ruled out.
  EXPECT_NE(picturesFolder(), QStringLiteral("/"));
  EXPECT_FALSE(picturesFolder().isEmpty());
}

}  // namespace
}  // namespace lumvarro::card
