/*
 * Lets the player edit the sub-stats of one artifact slot and keeps the shown rows in step with
 * the build. open() picks the slot; a switch, an arrow or the slider then changes the build
 * through the home state, after which rebuild() refreshes the rows and redrawMainScreen() hands on
 * the row's value text. Arrows and slider first pass switchOnSetRow(), which can refuse them.
 */
#include "dialogs/stats/sub_stat_dialog_model.h"

#include <QGuiApplication>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/my_home_page_state.h"
#include "dialogs/stats/stat_dialog_texts.h"

namespace lumvarro::stats {
namespace {

// statOfRow() indexes the array unchecked, so the row controls test their number here first.
bool validRow(int row) {
  return row >= 0 && row < static_cast<int>(kDialogOrder.size());
}

SubStat statOfRow(int row) {
  return kDialogOrder[static_cast<std::size_t>(row)];
}

// The step of an arrow pressed now: large while Shift is held.
StepSize heldStepSize() {
  return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? StepSize::large
                                                                          : StepSize::single;
}

}  // namespace

std::vector<SubStatRow> buildSubStatRows(const BuildState& s, const Translator& tr, int slot) {
  std::vector<SubStatRow> rows;
  for (const SubStat stat : kDialogOrder) {
    const SubStatDef& info = defOf(stat);
    const QString value = QString::fromStdString(valueText(s, slot, stat));
    rows.push_back(
        {isOn(s, slot, stat),
         translated(tr, info.name) +
             QString::fromUtf8(info.suffix.data(), static_cast<qsizetype>(info.suffix.size())) +
             value,
         valueOf(s, slot, stat), info.max, value, stepOf(stat)});
  }
  return rows;
}

results::RoleValues toRoles(const SubStatRow& row) {
  return kSubStatRoles.values(row);
}

SubStatDialogModel::SubStatDialogModel(MyHomePageState& home, QObject* parent)
    : QObject(parent), home_(home) {}

void SubStatDialogModel::refresh(const BuildState& state, const Translator& tr) {
  std::vector<SubStatRow> fresh = buildSubStatRows(state, tr, slot_);
  // showRows takes the old rows beside the new ones, so shownRows_ may be replaced only
  // afterwards.
  results::showRows(rows_, shownRows_, fresh);
  shownRows_ = std::move(fresh);
  QString title = translated(tr, stat_dialog_texts::setArtifactStats);
  // The rows are handled before this return because a value can change while title and slot stay
  // the same. shownSlot_ starts at 0, which open() refuses as a slot, so the first refresh gets
  // past this test and signals.
  if (title == title_ && slot_ == shownSlot_) return;
  title_ = std::move(title);
  stepHint_ = translated(tr, stat_dialog_texts::stepHint);
  shownSlot_ = slot_;
  Q_EMIT changed();
}

void SubStatDialogModel::open(int slot) {
  // A slot out of range opens nothing and leaves slot_ as it was.
  if (slot < 1 || slot > kSlotCount) return;
  slot_ = slot;
  opened();
  rebuild();
  Q_EMIT openRequested();
}

void SubStatDialogModel::switchRow(int row, bool on) {
  if (!validRow(row)) return;
  if (!switchSubStat(home_.state(), slot_, statOfRow(row), on)) {
    // The only refusal of a known row: a fifth switch turned on.
    tellFourAtMost();
    return;
  }
  rebuild();
  redrawMainScreen(statOfRow(row));
}

void SubStatDialogModel::stepUp(int row) {
  stepUp(row, heldStepSize());
}

void SubStatDialogModel::stepDown(int row) {
  stepDown(row, heldStepSize());
}

void SubStatDialogModel::stepUp(int row, StepSize size) {
  stepRow(row, &stats::stepUp, size);
}

void SubStatDialogModel::stepDown(int row, StepSize size) {
  stepRow(row, &stats::stepDown, size);
}

void SubStatDialogModel::slide(int row, double position) {
  // Both tests come before the value is written, so a refused switch leaves the value alone, with
  // the message already shown.
  if (!validRow(row) || !switchOnSetRow(statOfRow(row))) return;
  slideSubStat(home_.state(), slot_, statOfRow(row), position);
  rebuild();
  redrawMainScreen(statOfRow(row));
}

void SubStatDialogModel::pressRow(int row) {
  if (validRow(row)) redrawMainScreen(statOfRow(row));
}

void SubStatDialogModel::stepRow(int row, void (*step)(BuildState&, int, SubStat, StepSize),
                                 StepSize size) {
  if (!validRow(row) || !switchOnSetRow(statOfRow(row))) return;
  step(home_.state(), slot_, statOfRow(row), size);
  rebuild();
  redrawMainScreen(statOfRow(row));
}

bool SubStatDialogModel::switchOnSetRow(SubStat stat) {
  // A row that is on skips switchSubStat() by the short circuit. With four rows on, a step on one
  // of those four still works, and only a fifth row is refused.
  if (isOn(home_.state(), slot_, stat) || switchSubStat(home_.state(), slot_, stat, true))
    return true;
  tellFourAtMost();
  return false;
}

void SubStatDialogModel::tellFourAtMost() {
  home_.messages()->show(translated(home_.translator(), stat_dialog_texts::fourSubStatsAtMost),
                         MessageKind::error, MessageHost::kShortMs);
}

void SubStatDialogModel::rebuild() {
  refresh(home_.state(), home_.translator());
}

void SubStatDialogModel::redrawMainScreen(SubStat stat) {
  // The text is read from the build here, so a caller must store its change first.
  home_.setLabel(QString::fromStdString(valueText(home_.state(), slot_, stat)));
}

}  // namespace lumvarro::stats
