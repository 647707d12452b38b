#include "app/messages/message_host.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <set>

#include "app/i18n/translator.h"
#include "app/theme/contrast.h"
#include "app/theme/material_colors.h"

namespace lumvarro {
namespace {

struct HostFixture {
  Translator tr;
  MessageHost host{tr};
  HostFixture() { tr.setLanguage(QStringLiteral("en")); }
};

double contrastWithWhite(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double l =
      0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  return 1.05 / (l + 0.05);
}

// A message's colour says what it tells, whatever the theme: a success is never the red of an
// error in a red theme. Every bar keeps white text readable.
TEST(MessageHost, EachKindHasItsOwnColour) {
  HostFixture f;
  MessageHost& host = f.host;
  host.showError(QStringLiteral("bad record"));
  EXPECT_EQ(host.text(), QStringLiteral("Error: bad record"));
  EXPECT_EQ(host.kind(), MessageKind::error);
  EXPECT_EQ(host.color(), material::color(material::Swatch::red, 900));
  EXPECT_EQ(host.actionText(), QStringLiteral("×"));

  host.showProgress();
  EXPECT_EQ(host.text(), QStringLiteral("Loading....."));
  EXPECT_EQ(host.color(), material::color(material::Swatch::blue));

  host.showSuccess(QStringLiteral("Saved"));
  EXPECT_EQ(host.kind(), MessageKind::success);
  EXPECT_EQ(host.color(), material::color(material::Swatch::green, 800));
  EXPECT_EQ(host.barColor(), host.color());  // readable as it is
  host.dismiss();
  EXPECT_FALSE(host.shown());
  host.dismiss();  // nothing shown: nothing happens
  EXPECT_FALSE(host.shown());

  std::set<QRgb> colours;
  for (const MessageKind kind :
       {MessageKind::error, MessageKind::progress, MessageKind::success, MessageKind::neutral}) {
    host.show(QStringLiteral("a word"), kind, MessageHost::kShortMs);
    colours.insert(host.color().rgb());
    EXPECT_GE(contrastWithWhite(host.barColor()), 4.5);
  }
  EXPECT_EQ(colours.size(), 4u);
}

// A message may carry an action: its button runs it once and the message goes.
TEST(MessageHost, AnActionRunsOnceAndHidesItsMessage) {
  HostFixture f;
  MessageHost& host = f.host;
  int runs = 0;
  host.show(QStringLiteral("Saved"), MessageKind::success, MessageHost::kShortMs,
            {QStringLiteral("Show"), [&] { ++runs; }});
  EXPECT_EQ(host.actionLabel(), QStringLiteral("Show"));
  host.runAction();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(host.shown());
  EXPECT_EQ(host.actionLabel(), QString());
  host.runAction();  // nothing shown: nothing runs
  EXPECT_EQ(runs, 1);

  // The next message has no action unless it brings its own.
  host.show(QStringLiteral("Saved"), MessageKind::success, MessageHost::kShortMs,
            {QStringLiteral("Show"), [&] { ++runs; }});
  host.showError(QStringLiteral("later"));
  EXPECT_EQ(host.actionLabel(), QString());
  host.runAction();
  EXPECT_EQ(runs, 1);
}

TEST(MessageHost, AMessageBelongsToTheDialogInFrontAndGoesWithIt) {
  HostFixture f;
  MessageHost& host = f.host;
  host.showError(QStringLiteral("on the main screen"));
  EXPECT_EQ(host.place(), MessageHost::kMainPlace);

  host.dialogOpened(QStringLiteral("importDialog"));
  host.showProgress();
  EXPECT_EQ(host.place(), QStringLiteral("importDialog"));
  host.dialogOpened(QStringLiteral("shareLinkDialog"));  // a second dialog over the first
  host.showSuccess(QStringLiteral("Copied"));
  EXPECT_EQ(host.place(), QStringLiteral("shareLinkDialog"));
  host.dialogClosed(QStringLiteral("importDialog"));  // not the message's dialog: it stays
  EXPECT_TRUE(host.shown());
  host.dialogClosed(QStringLiteral("shareLinkDialog"));
  EXPECT_FALSE(host.shown());
  EXPECT_EQ(host.place(), QString());

  // An answer that comes after its dialog closed shows on the main screen.
  host.showError(QStringLiteral("late"));
  EXPECT_EQ(host.place(), MessageHost::kMainPlace);
}

TEST(MessageHost, LoadingStaysUntilTheAnswerHidesIt) {
  HostFixture f;
  f.host.showProgress();
  QTest::qWait(MessageHost::kShortMs + 300);
  EXPECT_TRUE(f.host.shown());
  EXPECT_EQ(f.host.text(), QStringLiteral("Loading....."));
  f.host.dismiss();
  EXPECT_FALSE(f.host.shown());
}

TEST(MessageHost, WhiteTextOnEveryBarReadsAtFourAndAHalfToOne) {
  using material::Swatch;
  for (const Swatch swatch : {Swatch::red, Swatch::blue, Swatch::lightGreen, Swatch::grey,
                              Swatch::yellow, Swatch::indigo}) {
    const QColor given = material::color(swatch);
    const QColor bar = fillUnderWhiteText(given);
    EXPECT_GE(contrastWithWhite(bar), 4.5) << given.name().toStdString();
    EXPECT_NEAR(bar.hueF(), given.hueF(), 0.01) << given.name().toStdString();
  }
  // A colour that reads already is kept as it is.
  const QColor indigo = material::color(Swatch::indigo);
  EXPECT_EQ(fillUnderWhiteText(indigo), indigo);
}

}  // namespace
}  // namespace lumvarro
