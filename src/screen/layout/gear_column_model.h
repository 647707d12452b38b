#pragma once
// The gear column: the weapon card, the two set cards and the five artifact cards.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/view_model.h"
#include "ui/common/choice.h"
#include "ui/common/picture.h"
#include "ui/common/slider_row.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::layout {

struct WeaponCard {
  Picture picture;                 // the weapon type's silhouette; a placeholder for an unknown key
  QString name;                    // the weapon's translated name (the key itself when unknown)
  std::vector<SliderRow> sliders;  // level, refinement

  bool operator==(const WeaponCard&) const = default;
};

struct SetCard {
  QString side;  // "A" or "B"
  Picture picture;
  QString name;     // the set's translated name (the key itself when unknown)
  QString caption;  // "2 set", translated

  bool operator==(const SetCard&) const = default;
};

struct ArtifactCard {
  int slot = 0;  // 1 flower .. 5 circlet
  Picture icon;
  QString title;
  QString fixedMainStat;  // flower and plume; "" where a drop-down chooses
  QString mainStatHandler;
  std::vector<Choice> mainStatItems;
  int mainStatIndex = -1;          // -1: the stored code is not in the list
  QString mainStatText;            // the chosen item's text, "" for none
  std::vector<SliderRow> sliders;  // star, level
  QStringList summary;             // the sub-stat lines, or the single hint

  bool operator==(const ArtifactCard&) const = default;
};

struct GearColumn {
  WeaponCard weapon;
  std::array<SetCard, 2> sets;
  std::vector<ArtifactCard> artifacts;

  bool operator==(const GearColumn&) const = default;
};

// What the gear column is made from, read without composing a text: the language, the weapon and
// set keys, and the numbers its cards show (weapon level and refinement, then per slot its star,
// level, main stat and each sub stat's switch and value). Equal readings make an equal column, so
// a change that moves none of them (the character's level, a team buff, the enemy) builds nothing.
struct GearReadings {
  QString language;
  std::string weapon;
  std::string setA;
  std::string setB;
  std::vector<double> numbers;

  bool operator==(const GearReadings&) const = default;
};

GearReadings readGear(const BuildState& s, const Translator& tr);
// Adds the numbers the artifact cards show, slot by slot.
void readArtifactCards(const BuildState& s, std::vector<double>& numbers);

WeaponCard buildWeaponCard(const BuildState& s, const Translator& tr);
std::array<SetCard, 2> buildSetCards(const BuildState& s, const Translator& tr);
std::vector<ArtifactCard> buildArtifactCards(const BuildState& s, const Translator& tr);
// The sub-stat lines of a slot in their fixed order, or the hint when none is on.
QStringList subStatSummary(const BuildState& s, const Translator& tr, int slot);

inline const results::RoleTable<SetCard> kSetCardRoles{
    {"side", results::member<&SetCard::side>},
    {"picture", [](const SetCard& card) { return toVariant(card.picture); }},
    {"name", results::member<&SetCard::name>},
    {"caption", results::member<&SetCard::caption>},
};
results::RoleValues toRoles(const SetCard& card);
// The main-stat drop-down items of each artifact card (by slot, 1 to 5) as lists of their own:
// a card's row names its list, which takes new texts (another language) in place, so the
// drop-down keeps its items instead of making them anew.
using MainStatLists = std::vector<std::unique_ptr<results::RowListModel>>;
// The list of a card's main-stat items, or none.
QObject* mainStatItems(const ArtifactCard& card, const MainStatLists& lists);
inline const results::RoleTable<ArtifactCard, MainStatLists> kArtifactCardRoles{
    {"slot", results::member<&ArtifactCard::slot>},
    {"icon", [](const ArtifactCard& card) { return toVariant(card.icon); }},
    {"title", results::member<&ArtifactCard::title>},
    {"fixedMainStat", results::member<&ArtifactCard::fixedMainStat>},
    {"mainStatHandler", results::member<&ArtifactCard::mainStatHandler>},
    {"mainStatItems",
     [](const ArtifactCard& card, const MainStatLists& lists) {
       return QVariant::fromValue(mainStatItems(card, lists));
     }},
    {"mainStatIndex", results::member<&ArtifactCard::mainStatIndex>},
    {"mainStatText", results::member<&ArtifactCard::mainStatText>},
    {"star", [](const ArtifactCard& card) { return toVariant(card.sliders.at(0)); }},
    {"level", [](const ArtifactCard& card) { return toVariant(card.sliders.at(1)); }},
    {"summary", [](const ArtifactCard& card) { return card.summary.join(u'\n'); }},
};
results::RoleValues toRoles(const ArtifactCard& card, const MainStatLists& lists);

class GearColumnModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the input cards.")
  Q_PROPERTY(QVariantMap weaponPicture READ weaponPicture NOTIFY weaponPictureChanged)
  Q_PROPERTY(QString weaponName READ weaponName NOTIFY weaponNameChanged)
  Q_PROPERTY(QStringList weaponSilhouettes READ weaponSilhouettes CONSTANT)
  Q_PROPERTY(lumvarro::results::RowListModel* weaponSliders READ weaponSliders CONSTANT)
  Q_PROPERTY(lumvarro::results::RowListModel* sets READ sets CONSTANT)
  Q_PROPERTY(lumvarro::results::RowListModel* artifacts READ artifacts CONSTANT)
 public:
  explicit GearColumnModel(QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr) override;
  ViewSources sources() const override { return kBuildBesideEnemyDefence; }

  QVariantMap weaponPicture() const { return toVariant(column_.weapon.picture); }
  QString weaponName() const { return column_.weapon.name; }
  // The picture of every weapon type: the weapon card keeps each decoded, so that a weapon of
  // another type shows without decoding its picture again.
  QStringList weaponSilhouettes() const;
  results::RowListModel* weaponSliders() { return &weaponSliders_; }
  results::RowListModel* sets() { return &sets_; }
  results::RowListModel* artifacts() { return &artifacts_; }
  const GearColumn& column() const { return column_; }

 Q_SIGNALS:
  // Each only when its own value changed: another language renames the weapon and leaves its
  // picture, and an artifact's change leaves both.
  void weaponPictureChanged();
  void weaponNameChanged();

 private:
  std::optional<GearReadings> read_;  // the readings the column shown was built from
  GearColumn column_;
  results::RowListModel weaponSliders_{kSliderRoles};
  results::RowListModel sets_{kSetCardRoles};
  results::RowListModel artifacts_{kArtifactCardRoles};
  MainStatLists mainStatLists_;
};

}  // namespace lumvarro::layout
