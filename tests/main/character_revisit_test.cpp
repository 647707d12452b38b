// A character shown again takes the window's items as they stand: every list updates its rows in
// place, so the revisit makes no Qt Quick item and destroys none.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QStringList>
#include <vector>

#include "frame_harness.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

// Every item under `root`, at any depth.
void collectItems(QQuickItem* root, std::vector<QPointer<QQuickItem>>& items) {
  for (QQuickItem* child : root->childItems()) {
    items.emplace_back(child);
    collectItems(child, items);
  }
}

// Names an item for a failure message: its type, its object name and its parent's type.
QString describe(const QQuickItem* item) {
  const QQuickItem* parent = item->parentItem();
  return QString::fromLatin1(item->metaObject()->className()) + u'"' + item->objectName() +
         QStringLiteral("\" in ") +
         (parent ? QString::fromLatin1(parent->metaObject()->className()) + u'"' +
                       parent->objectName() + u'"'
                 : QStringLiteral("nothing"));
}

class CharacterRevisit : public ::testing::Test {
 protected:
  void show(const QString& character) {
    harness.app.controls()->activate(QStringLiteral("selectCharacter"), character);
    harness.settle();
    // Delegates given up are deleted later: let them go before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    harness.settle();
  }

  testing::TempPreferences temp;
  testing::FrameHarness harness{temp.path()};
};

// Two characters of different weapons, elements, damage blocks and option rows: the revisit of the
// first swaps every panel's rows back, and every one of them is updated where it stands.
TEST_F(CharacterRevisit, ShowingACharacterAgainMakesAndDestroysNoItem) {
  ASSERT_TRUE(harness.show(1600, 1000));
  show(QStringLiteral("hutao"));
  show(QStringLiteral("raiden"));

  std::vector<QPointer<QQuickItem>> before;
  collectItems(harness.window->contentItem(), before);
  QSet<const QQuickItem*> known;
  QStringList names;
  for (const QPointer<QQuickItem>& item : before) {
    known.insert(item.data());
    names.append(describe(item.data()));
  }

  show(QStringLiteral("hutao"));
  ASSERT_EQ(harness.app.home()->state().character, "hutao");

  QStringList destroyed;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i].isNull()) destroyed.append(names.at(static_cast<qsizetype>(i)));
  std::vector<QPointer<QQuickItem>> after;
  collectItems(harness.window->contentItem(), after);
  QStringList created;
  for (const QPointer<QQuickItem>& item : after)
    if (!known.contains(item.data())) created.append(describe(item.data()));
  EXPECT_TRUE(destroyed.isEmpty())
      << destroyed.size() << " destroyed: " << destroyed.join(QStringLiteral("; ")).toStdString();
  EXPECT_TRUE(created.isEmpty()) << created.size()
                                 << " made: " << created.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
}  // namespace lumvarro
