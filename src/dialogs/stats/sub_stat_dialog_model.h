#pragma once
// The sub-stat dialog of one artifact slot: ten rows, each a switch, the stat's text with its
// value, two arrows and a slider. Every change is stored at once and redraws the main screen; a
// row whose value is set by its arrows or slider is switched on. Where the limit of four refuses
// that, nothing of the build changes: neither the switch nor the value.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <vector>

#include "app/view_model.h"
#include "ui/gear/sub_stats.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {
class MyHomePageState;
}

namespace lumvarro::stats {

struct SubStatRow {
  bool on = false;
  QString text;  // "ATK%:5.8"
  double value = 0;
  double max = 0;
  QString label;       // the value's text, the slider's label
  double keyStep = 0;  // how far an arrow key moves the slider: the row's step

  bool operator==(const SubStatRow&) const = default;
};

std::vector<SubStatRow> buildSubStatRows(const BuildState& s, const Translator& tr, int slot);

inline const results::RoleTable<SubStatRow> kSubStatRoles{
    {"on", results::member<&SubStatRow::on>},
    {"text", results::member<&SubStatRow::text>},
    {"value", results::member<&SubStatRow::value>},
    {"max", results::member<&SubStatRow::max>},
    {"label", results::member<&SubStatRow::label>},
    {"keyStep", results::member<&SubStatRow::keyStep>},
};
results::RoleValues toRoles(const SubStatRow& row);

class SubStatDialogModel : public QObject, public DialogViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the input cards.")
  Q_PROPERTY(int slot READ slot NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString stepHint READ stepHint NOTIFY changed)
  Q_PROPERTY(lumvarro::results::RowListModel* rows READ rows CONSTANT)
 public:
  explicit SubStatDialogModel(MyHomePageState& home, QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr) override;

  // Shows the dialog of slot 1 (flower) .. 5 (circlet) with the build as it stands.
  Q_INVOKABLE void open(int slot);
  // Told by the QML when the dialog has closed: redraws leave the rows alone.
  Q_INVOKABLE void dialogClosed() { closed(); }

  // The row's controls; `row` counts the dialog's rows from 0. An arrow pressed with Shift held
  // takes the row's large step. An arrow or the slider also switches the row on, and changes
  // nothing where four other rows are on.
  Q_INVOKABLE void switchRow(int row, bool on);
  Q_INVOKABLE void stepUp(int row);
  Q_INVOKABLE void stepDown(int row);
  void stepUp(int row, StepSize size);
  void stepDown(int row, StepSize size);
  Q_INVOKABLE void slide(int row, double position);
  // A press on the row outside its controls: only the main screen redraws.
  Q_INVOKABLE void pressRow(int row);

  int slot() const { return slot_; }
  QString title() const { return title_; }
  QString stepHint() const { return stepHint_; }
  results::RowListModel* rows() { return &rows_; }

 Q_SIGNALS:
  void changed();
  void openRequested();

 private:
  // Runs one arrow step of a row in the dialog's own step, then redraws the main screen.
  void stepRow(int row, void (*step)(BuildState&, int slot, SubStat stat, StepSize size),
               StepSize size);
  // A row the player sets counts: its switch goes on. False, and the player told why, where four
  // switches of the slot are on already: the row's value must then stay as it is.
  bool switchOnSetRow(SubStat stat);
  void tellFourAtMost();
  // The dialog's own redraw.
  void rebuild();
  // The main screen's redraw, handed the row's value text.
  void redrawMainScreen(SubStat stat);

  MyHomePageState& home_;
  int slot_ = 1;
  int shownSlot_ = 0;  // the slot the title and rows were last told for
  QString title_;
  QString stepHint_;
  std::vector<SubStatRow> shownRows_;
  results::RowListModel rows_{kSubStatRoles};
};

}  // namespace lumvarro::stats
