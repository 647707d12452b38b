// The enemy's level and DEF input reach only what they alter: the damage panels and the enemy
// panels follow the two sliders; the stat panels, the options column and the character and gear
// cards are not refreshed for them, and would show nothing else if they were.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QMetaProperty>

#include "../../dialogs/views_agree.h"
#include "engine/tables/characters.h"
#include "home_fixture.h"
#include "screen/handlers/frame_controls.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/damage/damage_panels.h"
#include "screen/layout/input_cards.h"
#include "screen/layout/options/options_column.h"
#include "screen/layout/stat_panels.h"

namespace lumvarro {
namespace {

void describe(const QVariant& value, QStringList& out, int depth);

// Everything an object shows QML, depth first: each property's value, the objects it holds, and
// every role of every row of a list model.
void describe(const QObject* object, QStringList& out, int depth) {
  if (!object || depth > 6) return;
  const QMetaObject* meta = object->metaObject();
  for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
    out << QString::fromLatin1(meta->property(i).name());
    describe(meta->property(i).read(object), out, depth + 1);
  }
  if (const auto* model = qobject_cast<const QAbstractItemModel*>(object)) {
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int row = 0; row < model->rowCount(); ++row)
      for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        describe(model->data(model->index(row, 0), role.key()), out, depth + 1);
  }
}

void describe(const QVariant& value, QStringList& out, int depth) {
  if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
    describe(value.value<QObject*>(), out, depth);
  } else if (value.canConvert<QList<QObject*>>() && value.metaType().id() != QMetaType::QString) {
    for (const QObject* item : value.value<QList<QObject*>>()) describe(item, out, depth);
  } else if (value.metaType().id() == QMetaType::QVariantMap) {
    const QVariantMap map = value.toMap();
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
      out << entry.key();
      describe(entry.value(), out, depth);
    }
  } else if (value.metaType().id() == QMetaType::QVariantList) {
    for (const QVariant& item : value.toList()) describe(item, out, depth);
  } else {
    out << value.toString();
  }
}

class EnemyDefenceReach : public ::testing::Test {
 protected:
  EnemyDefenceReach() {
    f.registry.addTable(handlers::inputCardHandlers());
    for (const auto table : handlers::optionHandlerTables()) f.registry.addTable(table);
  }

  // What the models the enemy's DEF does not reach show.
  QStringList shownElsewhere() {
    QStringList out;
    for (const QObject* model :
         std::initializer_list<const QObject*>{&stats, &options, cards.character(), cards.gear()})
      describe(model, out, 0);
    return out;
  }

  testing::HomeFixture f;
  InputCards cards{f.home};
  StatPanels stats{f.home};
  OptionsColumn options{f.home, f.registry};
  DamagePanels damage{f.home};
};

// For random builds of every character: a full refresh after another enemy level and DEF input
// shows the same stat panels, options and cards as before.
TEST_F(EnemyDefenceReach, NothingButDamageAndTheEnemyFollowsTheEnemysDefence) {
  testing::RandomBuilds builds(20261215);
  for (const CharacterRow& character : characterTable) {
    SCOPED_TRACE(character.key);
    handlers::selectCharacter(f.home, character.key);
    f.nextFrame();
    f.home.change([&] { f.home.state() = builds.next(character.key); });
    f.nextFrame();
    const QStringList before = shownElsewhere();
    const int reduction = f.home.state().enemydefinput;
    f.home.change([&] {
      f.home.state().enemylv = f.home.state().enemylv > 50 ? 1 : 100;
      f.home.state().enemydefinput = reduction > 50 ? 0 : 90;
    });
    f.nextFrame();
    EXPECT_EQ(shownElsewhere(), before);
  }
}

TEST_F(EnemyDefenceReach, TheEnemySlidersRedrawTheDamage) {
  handlers::selectCharacter(f.home, "hutao");
  f.nextFrame();
  const QStringList elsewhere = shownElsewhere();
  QStringList damageBefore;
  describe(&damage, damageBefore, 0);

  for (const auto& [handler, value] : {std::pair{"setEnemylv", 20}, {"setEnemydefinput", 60}}) {
    ASSERT_TRUE(f.registry.invoke(QString::fromLatin1(handler), value));
    f.nextFrame();
  }
  EXPECT_EQ(f.home.state().enemylv, 20);
  EXPECT_EQ(f.home.state().defreductiontotal, 60);
  QStringList damageAfter;
  describe(&damage, damageAfter, 0);
  EXPECT_NE(damageAfter, damageBefore);
  EXPECT_EQ(shownElsewhere(), elsewhere);

  // Any other store reaches them all again.
  ASSERT_TRUE(f.registry.invoke(QStringLiteral("setLevel"), 0));
  f.nextFrame();
  EXPECT_NE(shownElsewhere(), elsewhere);
}

}  // namespace
}  // namespace lumvarro
