// The main window as players see it, in every language at a narrow and a wide window: no text of
// ours is cut short, and the screenshots are written for a person to look at.

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <algorithm>
#include <functional>

#include "app/i18n/translator.h"
#include "frame_harness.h"
#include "temp_preferences.h"

namespace lumvarro::testing {
namespace {

void visibleTexts(QQuickItem* item, QList<QQuickItem*>& found) {
  if (!item->isVisible() || item->opacity() == 0) return;
  if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
      qmlContext(item) != nullptr && qmlContext(item)->baseUrl().toString().contains(u"/Lumvarro/"))
    found.append(item);
  for (QQuickItem* child : item->childItems()) visibleTexts(child, found);
}

// Every visible item of that name.
void named(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
  if (!item->isVisible()) return;
  if (item->objectName() == name) found.append(item);
  for (QQuickItem* child : item->childItems()) named(child, name, found);
}

QList<QQuickItem*> named(const FrameHarness& harness, const char* name) {
  QList<QQuickItem*> found;
  named(harness.window->contentItem(), QString::fromLatin1(name), found);
  return found;
}

// The nearest ancestor that clips, or nullptr where a strip that scrolls sideways comes first
// (what it hides can be scrolled into view).
QQuickItem* clippingAncestor(QQuickItem* item) {
  for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
    if (up->inherits("QQuickFlickable") &&
        up->property("contentWidth").toReal() > up->width() + 0.5)
      return nullptr;
    if (up->clip()) return up;
  }
  return nullptr;
}

qreal sceneRight(QQuickItem* item, qreal width) {
  return item->mapToScene({width, 0}).x();
}

// Where the drawn text ends, in window coordinates.
qreal drawnRight(QQuickItem* text) {
  const qreal width = text->width();
  const qreal content = text->property("contentWidth").toReal();
  const qreal padding = text->property("leftPadding").toReal();
  const int alignment = text->property("effectiveHorizontalAlignment").toInt();
  const qreal start = alignment == Qt::AlignRight     ? width - content
                      : alignment == Qt::AlignHCenter ? (width - content) / 2
                                                      : padding;
  return sceneRight(text, start + content);
}

// The item among `item` and its ancestors that has a child item named `name`.
QQuickItem* nearestWithChild(QQuickItem* item, const QString& name) {
  for (QQuickItem* up = item; up != nullptr; up = up->parentItem())
    if (QQuickItem* found = up->findChild<QQuickItem*>(name)) return found;
  return nullptr;
}

void expectNothingCutOrOverlapping(const FrameHarness& harness, const QList<QQuickItem*>& texts) {
  // A text is drawn whole: not past the edge of a box that clips it.
  for (QQuickItem* text : texts) {
    QQuickItem* clip = clippingAncestor(text);
    if (clip == nullptr) continue;
    EXPECT_LE(drawnRight(text), sceneRight(clip, clip->width()) + 0.5)
        << "cut: " << text->property("text").toString().toStdString();
  }
  // A slider caption keeps to one line and ends before its slider.
  for (QQuickItem* caption : named(harness, "caption")) {
    const QString text = caption->property("text").toString();
    EXPECT_EQ(caption->property("lineCount").toInt(), 1) << text.toStdString();
    QQuickItem* slider = nearestWithChild(caption, QStringLiteral("slider"));
    ASSERT_NE(slider, nullptr) << text.toStdString();
    EXPECT_LE(drawnRight(caption), slider->mapToScene({0, 0}).x() + 0.5) << text.toStdString();
  }
  // Artifact rows stay readable: never shrunk below three quarters of their size.
  for (int slot = 1; slot <= 5; ++slot) {
    for (QQuickItem* row : named(harness, QStringLiteral("artifactRow%1").arg(slot).toLatin1())) {
      EXPECT_GE(row->property("factor").toReal(), 0.75) << "artifact row " << slot;
    }
  }
  // A drop-down shows its whole text.
  for (QQuickItem* dropDown : named(harness, "mainStat")) {
    QObject* content = dropDown->property("contentItem").value<QObject*>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->inherits("QQuickText"));
    EXPECT_FALSE(content->property("truncated").toBool())
        << content->property("text").toString().toStdString();
  }
}

struct LayoutCase {
  const char* language;
  int width;
};

class LayoutWidths : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutWidths, NoTextOfOursIsCutShort) {
  TempPreferences temp;
  FrameHarness harness(temp.path());
  harness.app.translator()->setLanguage(QString::fromLatin1(GetParam().language));
  ASSERT_TRUE(harness.show(GetParam().width, 1000));
  harness.settle();

  QList<QQuickItem*> texts;
  visibleTexts(harness.window->contentItem(), texts);
  EXPECT_GT(texts.size(), 30);
  for (QQuickItem* text : texts) {
    EXPECT_FALSE(text->property("truncated").toBool() && text->property("elide").toInt() != 0)
        << qmlContext(text)->baseUrl().toString().toStdString() << ": "
        << text->property("text").toString().toStdString();
  }
  expectNothingCutOrOverlapping(harness, texts);
  harness.screenshot(QStringLiteral("layout_%1_%2")
                         .arg(QString::fromLatin1(GetParam().language))
                         .arg(GetParam().width));
}

TEST(MainStatDropDown, TheOpenListShowsEveryItemWhole) {
  for (const char* language : {"en", "zh", "ja"}) {
    SCOPED_TRACE(language);
    TempPreferences temp;
    FrameHarness harness(temp.path());
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    ASSERT_TRUE(harness.show(1000, 1000));
    const QList<QQuickItem*> dropDowns = named(harness, "mainStat");
    ASSERT_EQ(dropDowns.size(), 3);
    for (QQuickItem* dropDown : dropDowns) {
      auto* popup = dropDown->property("popup").value<QObject*>();
      ASSERT_NE(popup, nullptr);
      QMetaObject::invokeMethod(popup, "open");
      harness.settle();
      auto* list = popup->property("contentItem").value<QQuickItem*>();
      ASSERT_NE(list, nullptr);
      QList<QQuickItem*> items;
      std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && item->isVisible()) items.append(item);
        for (QQuickItem* child : item->childItems()) walk(child);
      };
      walk(list);
      EXPECT_GE(items.size(), 5);
      if (dropDown == dropDowns.last())
        harness.screenshot(QStringLiteral("main_stat_list_") + QString::fromLatin1(language));
      for (QQuickItem* item : items)
        EXPECT_FALSE(item->property("truncated").toBool())
            << item->property("text").toString().toStdString();
      QMetaObject::invokeMethod(popup, "close");
      harness.settle();
    }
  }
}

TEST(MessageBar, AnErrorMessageCoversNoControl) {
  for (const QSize size : {QSize(1000, 800), QSize(1600, 1000)}) {
    SCOPED_TRACE(size.width());
    TempPreferences temp;
    FrameHarness harness(temp.path());
    ASSERT_TRUE(harness.show(size.width(), size.height()));
    harness.app.home()->messages()->showError(
        QStringLiteral("the saved builds could not be written"));
    harness.settle();
    QQuickItem* bar = harness.item(QStringLiteral("messageBar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    const qreal barTop = bar->mapToScene({0, 0}).y();

    // Scrolled to its end, the page shows its last controls above the message.
    auto* body = harness.item(QStringLiteral("body"));
    ASSERT_NE(body, nullptr);
    body->setProperty("contentY",
                      std::max(0.0, body->property("contentHeight").toReal() - body->height()));
    harness.settle();
    for (const char* name : {"action_saveBuild", "statScaleSlider", "dmgScaleSlider"}) {
      QQuickItem* control = harness.item(QString::fromLatin1(name));
      ASSERT_NE(control, nullptr) << name;
      const qreal bottom = control->mapToScene({0, control->height()}).y();
      EXPECT_LE(bottom, barTop) << name;
    }
    harness.screenshot(QStringLiteral("message_bar_") + QString::number(size.width()));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutWidths,
                         ::testing::Values(LayoutCase{"en", 1000}, LayoutCase{"en", 1600},
                                           LayoutCase{"zh", 1000}, LayoutCase{"zh", 1600},
                                           LayoutCase{"ja", 1000}, LayoutCase{"ja", 1600}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" +
                                  std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace lumvarro::testing
