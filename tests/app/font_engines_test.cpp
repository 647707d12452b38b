// Forgetting the font engines no text draws with: a CJK face drawn once and let go of
// stays mapped in Qt's font cache until then, and is unmapped after; a face a live
// text still draws with keeps drawing, the window is not told that the fonts changed
// (it would lay out and draw every text again), and the blank font used to make Qt
// forget is not left among the families.

#include "app/memory/font_engines.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTextLayout>
#include <memory>

namespace lumvarro {
namespace {

// Kilobytes of the process's memory mapped from files whose name holds `name` (Linux).
double mappedKilobytesOf(const QByteArray& name) {
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly)) return -1;
  double kilobytes = 0;
  bool inFile = false;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() >= 6 && fields[0].contains('-'))
      inFile = fields[5].contains(name);
    else if (inFile && line.startsWith("Rss:") && fields.size() >= 2)
      kilobytes += fields[1].toDouble();
  }
  return kilobytes;
}

QFont cjkFont(int pixelSize) {
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(pixelSize);
  return font;
}

TEST(FontEngines, FacesNoTextDrawsWithAreUnmapped) {
  if (!QFile::exists(QStringLiteral("/proc/self/smaps")))
    GTEST_SKIP() << "mapped files are read from /proc";
  if (QFontInfo(cjkFont(14)).family() != QStringLiteral("Noto Sans CJK SC"))
    GTEST_SKIP() << "no CJK face installed";
  const QString chinese = QString::fromUtf8("骨直画角色天赋武器圣遗物");
  forgetFontEnginesNotInUse();  // what earlier tests drew
  ASSERT_EQ(mappedKilobytesOf("NotoSansCJK"), 0);

  EXPECT_GT(QFontMetrics(cjkFont(17)).horizontalAdvance(chinese), 0);
  ASSERT_GT(mappedKilobytesOf("NotoSansCJK"), 0) << "the face was never mapped";
  QSignalSpy told(qApp, &QGuiApplication::fontDatabaseChanged);
  forgetFontEnginesNotInUse();
  EXPECT_EQ(mappedKilobytesOf("NotoSansCJK"), 0);
  EXPECT_EQ(told.count(), 0);

  // A text laid out with the face keeps it, and measures as before.
  auto layout = std::make_unique<QTextLayout>(chinese, cjkFont(17));
  layout->beginLayout();
  QTextLine line = layout->createLine();
  line.setLineWidth(10000);
  layout->endLayout();
  const qreal width = line.naturalTextWidth();
  ASSERT_GT(width, 0);
  forgetFontEnginesNotInUse();
  EXPECT_GT(mappedKilobytesOf("NotoSansCJK"), 0);
  EXPECT_NEAR(QFontMetricsF(cjkFont(17)).horizontalAdvance(chinese), width, 0.5);
  layout.reset();
  forgetFontEnginesNotInUse();
  EXPECT_EQ(mappedKilobytesOf("NotoSansCJK"), 0);

  EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Lumvarro Blank")));
}

}  // namespace
}  // namespace lumvarro
