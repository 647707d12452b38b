#pragma once
// A damage panel as QML reads it: the title and a list of sections, each with a list of header
// rows and a list of body rows. Rows that stay in place are updated where they stand, so their
// bars animate, and only the rows that differ from those shown are converted and told to QML.
// Another character's block reuses the rows in place too (its delegates stay); only its groups
// fold back to their starting state. Whether a group is expanded is held here, not in QML. The
// body rows of a folded group, which have no delegates, are not made: the group makes them from
// the build they were figured for as it opens.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/view_model.h"
#include "ui/damage/damage_rows.h"
#include "ui/damage/entry_roles.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::damage {

// One section as its delegate reads it: a refresh that leaves the sections as they are tells
// their list nothing, and converts nothing for it.
struct SectionRow {
  bool group = false;
  bool startsExpanded = false;
  bool expanded = false;
  QObject* header = nullptr;
  QObject* body = nullptr;
  double gapAfter = 0;

  bool operator==(const SectionRow&) const = default;
};
inline const results::RoleTable<SectionRow> kSectionRoles{
    {"group", results::member<&SectionRow::group>},
    {"startsExpanded", results::member<&SectionRow::startsExpanded>},
    {"expanded", results::member<&SectionRow::expanded>},
    {"header", results::member<&SectionRow::header>},
    {"body", results::member<&SectionRow::body>},
    {"gapAfter", results::member<&SectionRow::gapAfter>},
};
results::RoleValues toRoles(const SectionRow& row);

class DamagePanelModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Damage panels are made by the damage column.")
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  // False while the panel has no row for the current character.
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(lumvarro::results::RowListModel* sections READ sections CONSTANT)
 public:
  DamagePanelModel(std::string_view titleKey, std::span<const DamageBlock> blocks,
                   std::span<const DamageRowDef> common = {}, QObject* parent = nullptr);
  ~DamagePanelModel() override;

  // The damage-bar scale (1 to 10) the next refresh draws with.
  void setDmgScale(int dmgScale) { dmgScale_ = dmgScale; }

  void refresh(const BuildState& state, const Translator& tr) override;
  // Opens or folds the group of section `section`; a folded group's body rows are not made.
  Q_INVOKABLE void setExpanded(int section, bool expanded);

  QString title() const { return panel_.title; }
  bool shown() const { return shown_; }
  results::RowListModel* sections() { return &sections_; }
  // The panel as last built.
  const DamagePanel& panel() const { return panel_; }

 Q_SIGNALS:
  void titleChanged();
  void shownChanged();

 private:
  results::RowListModel* listAt(std::vector<std::unique_ptr<results::RowListModel>>& lists,
                                std::size_t index);
  // Tells QML the sections of the panel as built, with their expanded states.
  void showSections();
  // Whether the body rows of `section` are shown: those of an expanded group.
  static bool bodyOpen(const PanelSection& section, bool expanded);

  std::string_view titleKey_;
  std::span<const DamageBlock> blocks_;
  std::span<const DamageRowDef> common_;
  int dmgScale_ = results::kDefaultDmgScale;
  DamagePanel panel_;
  TitleMemo titles_;
  // The build, translator and bar scale the unmade body rows of panel_ were figured with, kept
  // while any is left: a group that opens makes its rows from them. The translator is the one
  // refresh() was given, which outlives the model.
  std::optional<BuildState> figuredFor_;
  const Translator* figuredIn_ = nullptr;
  int figuredScale_ = results::kDefaultDmgScale;
  results::DamageCaptions captions_;
  QString captionsLanguage_;  // the language of captions_
  bool built_ = false;
  bool shown_ = true;
  results::RowListModel sections_;
  std::vector<std::unique_ptr<results::RowListModel>> headers_;
  std::vector<std::unique_ptr<results::RowListModel>> bodies_;
  std::vector<bool> expanded_;  // per section, as shown
  // Per section: its body list holds the body rows of panel_ as built with captions_. Only the
  // bodies shown are kept so; a folded group's body is brought up to date as it opens.
  std::vector<bool> bodyCurrent_;
  std::vector<SectionRow> shownSections_;
};

}  // namespace lumvarro::damage
