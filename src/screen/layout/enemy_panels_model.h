#pragma once
// The "EnemyResistance Panel" (enemy type and the eight resistances) and the "EnemyDefence Panel"
// (enemy level and the DEF reduction).

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <array>
#include <optional>
#include <vector>

#include "app/view_model.h"
#include "ui/common/choice.h"
#include "ui/common/slider_row.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::layout {

struct ResistanceColumn {
  QString label;
  QColor color;
  QString value;

  bool operator==(const ResistanceColumn&) const = default;
};

struct EnemyPanels {
  QString resistanceTitle;
  QString enemyTypeLabel;
  std::vector<Choice> enemies;  // every enemy type, in table order
  int enemyIndex = -1;          // -1: the stored type is not in the table
  QString enemyName;            // the chosen enemy's name, "" for none
  std::vector<ResistanceColumn> resistances;
  QString defenceTitle;
  SliderRow level;
  SliderRow reduction;  // caption shows the total reduction, the slider the player's part

  bool operator==(const EnemyPanels&) const = default;
};

// What the enemy panels are made from, read without composing a text: the language, the enemy's
// type and level, the DEF input and total reduction, and the eight resistances. Equal readings
// make equal panels, so a change that moves none of them builds nothing.
struct EnemyReadings {
  QString language;
  std::array<int, 12> numbers{};

  bool operator==(const EnemyReadings&) const = default;
};

EnemyReadings readEnemy(const BuildState& s, const Translator& tr);
EnemyPanels buildEnemyPanels(const BuildState& s, const Translator& tr);

inline const results::RoleTable<ResistanceColumn> kResistanceRoles{
    {"label", results::member<&ResistanceColumn::label>},
    {"color", results::member<&ResistanceColumn::color>},
    {"value", results::member<&ResistanceColumn::value>},
};
results::RoleValues toRoles(const ResistanceColumn& column);

class EnemyPanelsModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the input cards.")
  Q_PROPERTY(QString resistanceTitle READ resistanceTitle NOTIFY changed)
  Q_PROPERTY(QString enemyTypeLabel READ enemyTypeLabel NOTIFY changed)
  Q_PROPERTY(lumvarro::results::RowListModel* enemies READ enemies CONSTANT)
  Q_PROPERTY(int enemyIndex READ enemyIndex NOTIFY changed)
  Q_PROPERTY(QString enemyName READ enemyName NOTIFY changed)
  Q_PROPERTY(lumvarro::results::RowListModel* resistances READ resistances CONSTANT)
  Q_PROPERTY(QString defenceTitle READ defenceTitle NOTIFY changed)
  Q_PROPERTY(QVariantMap level READ level NOTIFY levelChanged)
  Q_PROPERTY(QVariantMap reduction READ reduction NOTIFY reductionChanged)
 public:
  explicit EnemyPanelsModel(QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr) override;

  QString resistanceTitle() const { return panels_.resistanceTitle; }
  QString enemyTypeLabel() const { return panels_.enemyTypeLabel; }
  results::RowListModel* enemies() { return &enemies_; }
  int enemyIndex() const { return panels_.enemyIndex; }
  QString enemyName() const { return panels_.enemyName; }
  results::RowListModel* resistances() { return &resistances_; }
  QString defenceTitle() const { return panels_.defenceTitle; }
  QVariantMap level() const { return toVariant(panels_.level); }
  QVariantMap reduction() const { return toVariant(panels_.reduction); }
  const EnemyPanels& panels() const { return panels_; }

 Q_SIGNALS:
  // Each part tells its own change: another enemy level redraws the level's slider alone.
  void changed();  // the titles and the enemy type
  void levelChanged();
  void reductionChanged();

 private:
  std::optional<EnemyReadings> read_;  // the readings the panels shown were built from
  EnemyPanels panels_;
  results::RowListModel enemies_{kChoiceRoles};
  results::RowListModel resistances_{kResistanceRoles};
};

}  // namespace lumvarro::layout
