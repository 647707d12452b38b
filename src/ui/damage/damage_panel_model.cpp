#include "ui/damage/damage_panel_model.h"

#include <algorithm>

#include "app/i18n/translator.h"
#include "ui/damage/entry_cells.h"
#include "ui/results/element_colors.h"
#include "ui/results/figure_width.h"

namespace lumvarro::damage {
namespace {

QList<QByteArray> sectionRoles() {
  return {"group", "startsExpanded", "expanded", "header", "body", "gapAfter"};
}

const std::vector<PanelEntry> kNoEntries;

// How a change of an entry's role may wait while the entry lies out of view: not at all (it may
// change the entry's size), always (a colour, a bar's width, which its strip cuts), or where the
// text (a figure, or a title or label holding one) is drawn exactly as wide. The bars of a damage
// row and of a bar row take the changes they missed at once as the row comes into view
// (DamageRowFace, StatBarRowFace).
enum class OutOfView { tells, waits, waitsAsWide };

struct WaitingRole {
  const char* role;
  OutOfView change;
};
constexpr WaitingRole kWaitingRoles[] = {
    {"title", OutOfView::waitsAsWide},        {"label", OutOfView::waitsAsWide},
    {"titleColor", OutOfView::waits},         {"nonCritTextColor", OutOfView::waits},
    {"expectedTextColor", OutOfView::waits},  {"critTextColor", OutOfView::waits},
    {"valueColor", OutOfView::waits},         {"nonCritText", OutOfView::waitsAsWide},
    {"expectedText", OutOfView::waitsAsWide}, {"critText", OutOfView::waitsAsWide},
    {"valueText", OutOfView::waitsAsWide},    {"nonCritColor", OutOfView::waits},
    {"expectedColor", OutOfView::waits},      {"critColor", OutOfView::waits},
    {"nonCritWidth", OutOfView::waits},       {"expectedWidth", OutOfView::waits},
    {"critWidth", OutOfView::waits},          {"barColor", OutOfView::waits},
    {"barWidth", OutOfView::waits},
};

// A change an entry out of view keeps back: one that leaves its size as it is, so nothing else
// moves while it waits.
bool waitsOutOfView(int column, const QVariant& shown, const QVariant& fresh) {
  static const std::vector<OutOfView> byColumn = [] {
    const QList<QByteArray> roles = entryRoles();
    std::vector<OutOfView> changes(static_cast<std::size_t>(roles.size()), OutOfView::tells);
    for (const WaitingRole& waiting : kWaitingRoles)
      changes[static_cast<std::size_t>(roles.indexOf(waiting.role))] = waiting.change;
    return changes;
  }();
  switch (byColumn[static_cast<std::size_t>(column)]) {
    case OutOfView::tells:
      return false;
    case OutOfView::waits:
      return true;
    case OutOfView::waitsAsWide:
      return results::drawsAsWideAs(shown.toString(), fresh.toString());
  }
  return false;
}

// Each role of an entry that another build may change (all but the captions, which stand while
// the language does): whether its value moved between two entries, and its value.
struct ChangingRole {
  const char* role;
  bool (*moved)(const PanelEntry& shown, const PanelEntry& fresh);
  QVariant (*value)(const PanelEntry& entry);
};

template <std::size_t k>
bool textMoved(const PanelEntry& shown, const PanelEntry& fresh) {
  return shown.row.texts[k] != fresh.row.texts[k];
}
template <std::size_t k>
QVariant textOf(const PanelEntry& entry) {
  return entry.row.texts[k];
}
template <std::size_t k>
bool colourMoved(const PanelEntry& shown, const PanelEntry& fresh) {
  return shown.row.colours[k] != fresh.row.colours[k];
}
template <std::size_t k>
QVariant colourOf(const PanelEntry& entry) {
  return entry.row.colours[k];
}
// The figures are written in the bars' colours, darkened where needed.
template <std::size_t k>
QVariant textColourOf(const PanelEntry& entry) {
  return results::readableText(entry.row.colours[k]);
}
template <std::size_t k>
bool widthMoved(const PanelEntry& shown, const PanelEntry& fresh) {
  return shown.row.widths[k] != fresh.row.widths[k];
}
template <std::size_t k>
QVariant widthOf(const PanelEntry& entry) {
  return results::drawnWidth(entry.row.widths[k]);
}

const ChangingRole kChangingRoles[] = {
    {"isBar", [](const PanelEntry& a, const PanelEntry& b) { return a.isBar != b.isBar; },
     [](const PanelEntry& e) { return QVariant(e.isBar); }},
    {"title", [](const PanelEntry& a, const PanelEntry& b) { return a.row.title != b.row.title; },
     [](const PanelEntry& e) { return QVariant(e.row.title); }},
    {"titleColor",
     [](const PanelEntry& a, const PanelEntry& b) { return a.row.titleColor != b.row.titleColor; },
     [](const PanelEntry& e) { return QVariant(results::readableText(e.row.titleColor)); }},
    {"nonCritText", textMoved<0>, textOf<0>},
    {"expectedText", textMoved<1>, textOf<1>},
    {"critText", textMoved<2>, textOf<2>},
    {"nonCritColor", colourMoved<0>, colourOf<0>},
    {"expectedColor", colourMoved<1>, colourOf<1>},
    {"critColor", colourMoved<2>, colourOf<2>},
    {"nonCritWidth", widthMoved<0>, widthOf<0>},
    {"expectedWidth", widthMoved<1>, widthOf<1>},
    {"critWidth", widthMoved<2>, widthOf<2>},
    {"nonCritTextColor", colourMoved<0>, textColourOf<0>},
    {"expectedTextColor", colourMoved<1>, textColourOf<1>},
    {"critTextColor", colourMoved<2>, textColourOf<2>},
    {"label", [](const PanelEntry& a, const PanelEntry& b) { return a.bar.label != b.bar.label; },
     [](const PanelEntry& e) { return QVariant(e.bar.label); }},
    {"barColor",
     [](const PanelEntry& a, const PanelEntry& b) { return a.bar.colour != b.bar.colour; },
     [](const PanelEntry& e) { return QVariant(e.bar.colour); }},
    {"barWidth",
     [](const PanelEntry& a, const PanelEntry& b) { return a.bar.width != b.bar.width; },
     [](const PanelEntry& e) { return QVariant(results::drawnWidth(e.bar.width)); }},
    {"valueColor",
     [](const PanelEntry& a, const PanelEntry& b) { return a.bar.colour != b.bar.colour; },
     [](const PanelEntry& e) { return QVariant(results::readableText(e.bar.colour)); }},
    {"valueCaption",
     [](const PanelEntry& a, const PanelEntry& b) { return a.valueCaption != b.valueCaption; },
     [](const PanelEntry& e) { return QVariant(e.valueCaption); }},
    {"valueText",
     [](const PanelEntry& a, const PanelEntry& b) { return a.valueText != b.valueText; },
     [](const PanelEntry& e) { return QVariant(e.valueText); }},
};

}  // namespace

results::RowListModel::CellChanges entryChanges(const PanelEntry& shown, const PanelEntry& fresh,
                                                const results::DamageCaptions&) {
  static const std::vector<int> columns = [] {
    const QList<QByteArray> roles = entryRoles();
    std::vector<int> at;
    for (const ChangingRole& changing : kChangingRoles)
      at.push_back(static_cast<int>(roles.indexOf(changing.role)));
    return at;
  }();
  results::RowListModel::CellChanges changes;
  for (std::size_t i = 0; i < std::size(kChangingRoles); ++i) {
    const ChangingRole& changing = kChangingRoles[i];
    if (changing.moved(shown, fresh)) changes.append({columns[i], changing.value(fresh)});
  }
  return changes;
}

results::RoleValues toRoles(const PanelEntry& entry, const results::DamageCaptions& captions) {
  static const qsizetype kRoleCount = entryRoles().size();
  results::RoleValues row;
  row.reserve(kRoleCount);
  row.emplaceBack(entry.isBar);
  results::appendRoles(row, entry.row, captions);
  results::appendRoles(row, entry.bar);
  row.emplaceBack(entry.valueCaption);
  row.emplaceBack(entry.valueText);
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
      sections_(sectionRoles()) {
  // Sections and rows come and go with the character: their delegates are kept for the next.
  sections_.keepSpareRows();
}

DamagePanelModel::~DamagePanelModel() = default;

results::RowListModel* DamagePanelModel::listAt(
    std::vector<std::unique_ptr<results::RowListModel>>& lists, std::size_t index) {
  while (lists.size() <= index) {
    lists.push_back(std::make_unique<results::RowListModel>(entryRoles()));
    lists.back()->keepSpareRows();
    lists.back()->letChangesWait(waitsOutOfView);
    lists.back()->showThroughCells([] { return new EntryCells; });
  }
  return lists[index].get();
}

void DamagePanelModel::noteTexts(const BuildState& state, const Translator& tr,
                                 QStringList& texts) {
  const DamagePanel panel = buildDamagePanel(state, tr, titleKey_, blocks_, common_, dmgScale_);
  texts.append(panel.title);
  const auto note = [&](const std::vector<PanelEntry>& entries) {
    for (const PanelEntry& entry : entries) {
      if (entry.isBar)
        texts.append({entry.bar.label, entry.valueCaption});
      else
        texts.append(entry.row.title);
    }
  };
  // A folded group shows its header rows alone.
  for (const PanelSection& section : panel.sections) {
    note(section.header);
    if (bodyOpen(section, section.startsExpanded)) note(section.body);
  }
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
    results::showChangedRows(*listAt(headers_, i), shown ? shown->header : kNoEntries,
                             section.header, entryChanges, captions);
    listAt(bodies_, i);
    if (i >= bodyCurrent_.size()) bodyCurrent_.push_back(false);
    // The body of a folded group has no delegates: its rows are brought up to date as it opens.
    if (!bodyOpen(section, expanded_[i])) {
      bodyCurrent_[i] = false;
      continue;
    }
    results::showChangedRows(*bodies_[i], shown && bodyCurrent_[i] ? shown->body : kNoEntries,
                             section.body, entryChanges, captions);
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
