#pragma once
// A picker dialog: a title over a list of options, each a picture and a name; choosing one
// applies it to the build and closes the dialog with "user1".

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "app/view_model.h"
#include "ui/common/picture.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {
class MyHomePageState;
}

namespace lumvarro::stats {

struct PickerOption {
  QString key;
  QString name;
  layout::Picture picture;

  bool operator==(const PickerOption&) const = default;
};

struct Picker {
  QString title;
  std::vector<PickerOption> options;

  bool operator==(const Picker&) const = default;
};

// "Select Weapon:": the weapons of the character's weapon type ("diy": of every type).
Picker buildWeaponPicker(const BuildState& s, const Translator& tr);
// "Select Artifact 2-Set A:" or "...B:": the 25 sets, the same for every build.
Picker buildSetPicker(const Translator& tr, std::string_view side);

inline const results::RoleTable<PickerOption> kPickerOptionRoles{
    {"key", results::member<&PickerOption::key>},
    {"name", results::member<&PickerOption::name>},
    {"picture", [](const PickerOption& option) { return layout::toVariant(option.picture); }},
};
results::RoleValues toRoles(const PickerOption& option);

class PickerModel : public QObject, public DialogViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the input cards.")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(lumvarro::results::RowListModel* options READ options CONSTANT)
 public:
  using Build = std::function<Picker(const BuildState&, const Translator&)>;
  using Apply = std::function<void(BuildState&, std::string_view key)>;

  PickerModel(MyHomePageState& home, Build build, Apply apply, QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr) override;

  // Rebuilds the list from the build as it stands and asks the QML to show the dialog.
  Q_INVOKABLE void open();
  // Applies the option at `index`, hands "user1" to the main screen and closes the dialog.
  Q_INVOKABLE void choose(int index);
  // Told by the QML when the dialog has closed, chosen or not: redraws leave the list alone.
  Q_INVOKABLE void dialogClosed() { closed(); }

  QString title() const { return picker_.title; }
  results::RowListModel* options() { return &options_; }
  const Picker& picker() const { return picker_; }

 Q_SIGNALS:
  void changed();
  void openRequested();
  void closeRequested();

 private:
  MyHomePageState& home_;
  Build build_;
  Apply apply_;
  Picker picker_;
  results::RowListModel options_{kPickerOptionRoles};
};

}  // namespace lumvarro::stats
