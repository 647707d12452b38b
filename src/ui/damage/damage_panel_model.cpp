#include "ui/damage/damage_panel_model.h"

#include "app/i18n/translator.h"

namespace lumvarro::damage {
namespace {

QList<QByteArray> sectionRoles() {
  return {"group", "startsExpanded", "header", "body", "gapAfter"};
}

const std::vector<PanelEntry> kNoEntries;

}  // namespace

results::RoleValues toRoles(const PanelEntry& entry, const results::DamageCaptions& captions) {
  results::RoleValues row{entry.isBar};
  row.append(results::toRoles(entry.row, captions));
  row.append(results::toRoles(entry.bar));
  row.append(entry.valueCaption);
  row.append(entry.valueText);
  return row;
}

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
  DamagePanel next = buildDamagePanel(state, tr, titleKey_, blocks_, common_, dmgScale_);

  // Another block: the old sections go, so their groups do not stay expanded.
  if (built_ && next.character != panel_.character) {
    sections_.replaceRows({});
    panel_.sections.clear();
  }
  // Rows are compared with the rows shown, which hold the captions they were shown with.
  const results::DamageCaptions captions = results::damageCaptions(tr);
  const bool sameCaptions = built_ && captions == captions_;
  built_ = true;

  std::vector<results::RoleValues> sections;
  sections.reserve(next.sections.size());
  for (std::size_t i = 0; i < next.sections.size(); ++i) {
    const PanelSection& section = next.sections[i];
    const PanelSection* shown =
        sameCaptions && i < panel_.sections.size() ? &panel_.sections[i] : nullptr;
    results::RowListModel* header = listAt(headers_, i);
    results::RowListModel* body = listAt(bodies_, i);
    results::showRows(*header, shown ? shown->header : kNoEntries, section.header, captions);
    results::showRows(*body, shown ? shown->body : kNoEntries, section.body, captions);
    sections.push_back({section.group, section.startsExpanded,
                        QVariant::fromValue<QObject*>(header), QVariant::fromValue<QObject*>(body),
                        section.gapAfter});
  }
  sections_.replaceRows(std::move(sections));
  captions_ = captions;
  const bool retitled = next.title != panel_.title;
  panel_ = std::move(next);
  if (retitled) emit titleChanged();
  const bool wasShown = shown_;
  shown_ = !panel_.sections.empty();
  if (shown_ != wasShown) emit shownChanged();
}

}  // namespace lumvarro::damage
