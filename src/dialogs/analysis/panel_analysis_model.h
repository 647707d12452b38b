#pragma once
// The panel-analysis dialog's model: built from the build when the dialog opens (and again on a
// redraw while it is open); a tap on a card closes it with "user1".

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>

#include "app/view_model.h"
#include "dialogs/analysis/panel_analysis_view.h"

namespace lumvarro {
class MyHomePageState;
}

namespace lumvarro::analysis {

class PanelAnalysisModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the panel analysis.")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
  Q_PROPERTY(QVariantList legend READ legend NOTIFY changed)
 public:
  explicit PanelAnalysisModel(MyHomePageState& home, QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr) override;

  // Builds the cards from the build as it stands and asks the QML to show the dialog.
  void open();
  // showSimpleDialogC's result: a tap on a card closes with "user1", which redraws the screen.
  Q_INVOKABLE void chooseCard();
  // The dialog closed without a result (a tap outside it, the back action).
  Q_INVOKABLE void dismissed() { shown_ = false; }

  QString title() const { return view_.title; }
  QVariantList cards() const { return cards_; }
  QVariantList legend() const { return legend_; }
  const PanelAnalysisView& view() const { return view_; }
  bool shown() const { return shown_; }

 Q_SIGNALS:
  void changed();
  void openRequested();
  void closeRequested();

 private:
  void rebuild(const BuildState& state, const Translator& tr);

  MyHomePageState& home_;
  bool shown_ = false;
  PanelAnalysisView view_;
  QVariantList cards_;
  QVariantList legend_;
};

}  // namespace lumvarro::analysis
