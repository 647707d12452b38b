#pragma once
// The options panel of the panel column: six expandable tiles, each drawn from its tables on
// a redraw that moved one of its inputs; a tile tells QML only the rows and header values that
// differ from those shown.
// Controls call their handlers by name; a text field reports its text here, which keeps it in the
// field's controller and runs the field's handler.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "app/view_model.h"
#include "screen/layout/options/option_inputs.h"
#include "screen/layout/options/option_tile.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {

class HandlerRegistry;
class MyHomePageState;

namespace options {

// The six tiles in order: "Character", "Weapon", "Artifact", "Usual Buffs", "Manual Adjusts",
// "diy".
const std::vector<OptionTileDef>& optionTiles();

class OptionTileModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the options column.")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(bool startsExpanded READ startsExpanded CONSTANT)
  Q_PROPERTY(QColor chipColor READ chipColor NOTIFY chipColorChanged)
  Q_PROPERTY(lumvarro::results::RowListModel* rows READ rows CONSTANT)
 public:
  OptionTileModel(const OptionTileDef& def, MyHomePageState& home, HandlerRegistry& handlers,
                  QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr);

  // A field's new text: what the field admits is kept in its controller and given to its
  // handler, inside one change step.
  Q_INVOKABLE void type(int row, const QString& text);

  QString title() const { return tile_.title; }
  bool shown() const { return tile_.shown; }
  bool startsExpanded() const { return def_.startsExpanded; }
  QColor chipColor() const { return chipColor_; }
  results::RowListModel* rows() { return &rows_; }

 Q_SIGNALS:
  void changed();  // the title or whether the tile shows
  // Apart from the title: another character's theme recolours every chip and leaves the title,
  // another language the reverse.
  void chipColorChanged();

 private:
  const OptionTileDef& def_;
  MyHomePageState& home_;
  HandlerRegistry& handlers_;
  TileInputs inputs_;            // what tile_ was built from
  CharacterRows characterRows_;  // the tile's rows of the character last shown
  OptionTileFaces tile_;
  QColor chipColor_;
  bool built_ = false;
  results::RowListModel rows_{optionRoleNames()};
};

}  // namespace options

class OptionsColumn : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QList<QObject*> tiles READ tiles CONSTANT)
 public:
  OptionsColumn(MyHomePageState& home, HandlerRegistry& handlers, QObject* parent = nullptr);
  ~OptionsColumn() override;

  void refresh(const BuildState& state, const Translator& tr) override;
  ViewSources sources() const override { return kBuildBesideEnemyDefence; }

  QString title() const { return title_; }
  QList<QObject*> tiles() const;
  options::OptionTileModel* tile(int index) {
    return tiles_.at(static_cast<std::size_t>(index)).get();
  }

 Q_SIGNALS:
  void changed();

 private:
  MyHomePageState& home_;
  QString title_;
  std::vector<std::unique_ptr<options::OptionTileModel>> tiles_;
};

}  // namespace lumvarro
