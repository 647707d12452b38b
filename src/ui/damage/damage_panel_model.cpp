#include "ui/damage/damage_panel_model.h"

#include "app/i18n/translator.h"

namespace lumvarro::damage {
namespace {

QList<QByteArray> sectionRoles() {
  return {"group", "startsExpanded", "header", "body", "gapAfter"};
}

std::vector<results::RoleValues> entryValues(const std::vector<PanelEntry>& entries,
                                             const results::DamageCaptions& captions) {
  std::vector<results::RoleValues> values;
  values.reserve(entries.size());
  for (const PanelEntry& entry : entries) {
    results::RoleValues row{entry.isBar};
    row.append(results::toRoles(entry.row, captions));
    row.append(results::toRoles(entry.bar));
    row.append(entry.valueCaption);
    row.append(entry.valueText);
    values.push_back(std::move(row));
  }
  return values;
}

}  // namespace

QList<QByteArray> entryRoles() {
  QList<QByteArray> roles{"isBar"};
  roles.append(results::damageRowRoles());
  roles.append(results::statBarRowRoles());
  roles.append({"valueCaption", "valueText"});
  return roles;
}

DamagePanelModel::DamagePanelModel(std::string_view titleKey, std::span<const DamageBlock> blocks,
                                   std::span<const DamageRowDef> common, QObject* parent)
    : QObject(parent),
      titleKey_(titleKey),
      blocks_(blocks),
      common_(common),
      sections_(sectionRoles()) {}

DamagePanelModel::~DamagePanelModel() = default;

results::RowListModel* DamagePanelModel::listAt(
    std::vector<std::unique_ptr<results::RowListModel>>& lists, std::size_t index) {
  while (lists.size() <= index)
    lists.push_back(std::make_unique<results::RowListModel>(entryRoles()));
  return lists[index].get();
}

void DamagePanelModel::refresh(const BuildState& state, const Translator& tr) {
  const QString oldTitle = panel_.title;
  panel_ = buildDamagePanel(state, tr, titleKey_, blocks_, common_, dmgScale_);

  // Another block: the old sections go, so their groups do not stay expanded.
  if (built_ && panel_.character != shownCharacter_) sections_.replaceRows({});
  built_ = true;
  shownCharacter_ = panel_.character;

  const results::DamageCaptions captions = results::damageCaptions(tr);
  std::vector<results::RoleValues> sections;
  sections.reserve(panel_.sections.size());
  for (std::size_t i = 0; i < panel_.sections.size(); ++i) {
    const PanelSection& section = panel_.sections[i];
    results::RowListModel* header = listAt(headers_, i);
    results::RowListModel* body = listAt(bodies_, i);
    header->replaceRows(entryValues(section.header, captions));
    body->replaceRows(entryValues(section.body, captions));
    sections.push_back({section.group, section.startsExpanded,
                        QVariant::fromValue<QObject*>(header), QVariant::fromValue<QObject*>(body),
                        section.gapAfter});
  }
  sections_.replaceRows(std::move(sections));
  if (panel_.title != oldTitle) emit titleChanged();
  const bool wasShown = shown_;
  shown_ = !panel_.sections.empty();
  if (shown_ != wasShown) emit shownChanged();
}

}  // namespace lumvarro::damage
