#include "ui/damage/damage_panel_model.h"

#include <algorithm>

#include "app/i18n/translator.h"
#include "ui/damage/entry_roles.h"

namespace lumvarro::damage {
namespace {

const std::vector<PanelEntry> kNoEntries;

}  // namespace

results::RoleValues toRoles(const SectionRow& row) {
  return kSectionRoles.values(row);
}

DamagePanelModel::DamagePanelModel(std::string_view titleKey, std::span<const DamageBlock> blocks,
                                   std::span<const DamageRowDef> common, QObject* parent)
    : QObject(parent),
      titleKey_(titleKey),
      blocks_(blocks),
      common_(common),
      sections_(kSectionRoles) {
  // Sections and rows come and go with the character: their delegates are kept for the next.
  sections_.keepSpareRows();
}

DamagePanelModel::~DamagePanelModel() = default;

results::RowListModel* DamagePanelModel::listAt(
    std::vector<std::unique_ptr<results::RowListModel>>& lists, std::size_t index) {
  while (lists.size() <= index) {
    lists.push_back(std::make_unique<results::RowListModel>(entryRoles()));
    lists.back()->keepSpareRows();
  }
  return lists[index].get();
}

void DamagePanelModel::refresh(const BuildState& state, const Translator& tr) {
  // Another block: its groups start as its table says; the rows stay and change in place.
  const DamageBlock* block = blockOf(state, blocks_);
  const bool anotherBlock =
      built_ && (block ? block->character : std::string_view{}) != panel_.character;
  if (anotherBlock) expanded_.clear();
  // The body rows of a folded group are made as it opens, from the build they were figured for.
  const auto bodyMade = [this](std::size_t section, bool startsExpanded) {
    return section < expanded_.size() ? expanded_[section] : startsExpanded;
  };
  DamagePanel next =
      buildDamagePanel(state, tr, titleKey_, blocks_, common_, dmgScale_, &titles_, bodyMade);
  const bool unmade = std::any_of(next.sections.begin(), next.sections.end(),
                                  [](const PanelSection& s) { return !s.unmadeBody.empty(); });
  if (unmade) {
    figuredFor_ = state;
    figuredIn_ = &tr;
    figuredScale_ = dmgScale_;
  }

  // Rows are compared with the rows shown, which hold the captions they were shown with; the
  // captions are looked up once per language.
  const bool sameLanguage = built_ && tr.language() == captionsLanguage_;
  const results::DamageCaptions captions = sameLanguage ? captions_ : results::damageCaptions(tr);
  const bool sameCaptions = built_ && captions == captions_;
  built_ = true;

  for (std::size_t i = 0; i < next.sections.size(); ++i) {
    const PanelSection& section = next.sections[i];
    if (i >= expanded_.size()) expanded_.push_back(section.startsExpanded);
    const PanelSection* shown =
        sameCaptions && i < panel_.sections.size() ? &panel_.sections[i] : nullptr;
    results::showRows(*listAt(headers_, i), shown ? shown->header : kNoEntries, section.header,
                      captions);
    listAt(bodies_, i);
    if (i >= bodyCurrent_.size()) bodyCurrent_.push_back(false);
    // The body of a folded group has no delegates: its rows are brought up to date as it opens.
    if (!bodyOpen(section, expanded_[i])) {
      bodyCurrent_[i] = false;
      continue;
    }
    results::showRows(*bodies_[i], shown && bodyCurrent_[i] ? shown->body : kNoEntries,
                      section.body, captions);
    bodyCurrent_[i] = true;
  }
  expanded_.resize(next.sections.size());
  captions_ = captions;
  captionsLanguage_ = tr.language();
  const bool retitled = next.title != panel_.title;
  panel_ = std::move(next);
  showSections();
  if (retitled) Q_EMIT titleChanged();
  const bool wasShown = shown_;
  shown_ = !panel_.sections.empty();
  if (shown_ != wasShown) Q_EMIT shownChanged();
}

void DamagePanelModel::setExpanded(int section, bool expanded) {
  if (section < 0 || static_cast<std::size_t>(section) >= expanded_.size()) return;
  const auto at = static_cast<std::size_t>(section);
  expanded_[at] = expanded;
  // The body's rows first, so its delegates are made with the values they show.
  PanelSection& opened = panel_.sections[at];
  if (bodyOpen(opened, expanded) && !bodyCurrent_[at]) {
    if (!opened.unmadeBody.empty())
      makeBody(*figuredFor_, *figuredIn_, opened, figuredScale_, &titles_);
    results::showRows(*bodies_[at], kNoEntries, opened.body, captions_);
    bodyCurrent_[at] = true;
  }
  showSections();
}

bool DamagePanelModel::bodyOpen(const PanelSection& section, bool expanded) {
  return section.group && expanded;
}

void DamagePanelModel::showSections() {
  std::vector<SectionRow> sections;
  sections.reserve(panel_.sections.size());
  for (std::size_t i = 0; i < panel_.sections.size(); ++i) {
    const PanelSection& section = panel_.sections[i];
    sections.push_back({section.group, section.startsExpanded, bodyOpen(section, expanded_[i]),
                        headers_[i].get(), bodies_[i].get(), section.gapAfter});
  }
  results::showRows(sections_, shownSections_, sections);
  shownSections_ = std::move(sections);
}

}  // namespace lumvarro::damage
