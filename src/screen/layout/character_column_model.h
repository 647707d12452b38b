#pragma once
// The character column: name plate with the element emblem, the portrait, and the sliders of
// the character level, the three talent levels and the constellation.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <string_view>
#include <vector>

#include "app/view_model.h"
#include "ui/common/picture.h"
#include "ui/common/slider_row.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::layout {

struct CharacterColumn {
  QString name;       // the character key, translated
  Picture emblem;     // the element's emblem
  Picture portrait;   // monogram on the character's theme colour
  QColor background;  // the theme colour's light shade
  std::vector<SliderRow> sliders;

  bool operator==(const CharacterColumn&) const = default;
};

// elementIcons: the emblem of an element key ("cryo", ..., "dendro", and "diy"), or "".
std::string_view elementIcon(std::string_view element);

CharacterColumn buildCharacterColumn(const BuildState& s, const Translator& tr);

class CharacterColumnModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the input cards.")
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QVariantMap emblem READ emblem NOTIFY changed)
  Q_PROPERTY(QStringList emblems READ emblems CONSTANT)
  Q_PROPERTY(QVariantMap portrait READ portrait NOTIFY changed)
  Q_PROPERTY(QColor background READ background NOTIFY changed)
  Q_PROPERTY(lumvarro::results::RowListModel* sliders READ sliders CONSTANT)
 public:
  explicit CharacterColumnModel(QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr) override;
  ViewSources sources() const override { return kBuildBesideEnemyDefence; }

  QString name() const { return column_.name; }
  QVariantMap emblem() const { return toVariant(column_.emblem); }
  // Every element's emblem, so the card can hold them all decoded.
  QStringList emblems() const;
  QVariantMap portrait() const { return toVariant(column_.portrait); }
  QColor background() const { return column_.background; }
  results::RowListModel* sliders() { return &sliders_; }
  const CharacterColumn& column() const { return column_; }

 Q_SIGNALS:
  void changed();

 private:
  CharacterColumn column_;
  results::RowListModel sliders_{kSliderRoles};
};

}  // namespace lumvarro::layout
