#pragma once
// The panel analysis: its dialog model, refreshed with the main screen and opened by name through
// the dialog routes.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <string_view>
#include <vector>

#include "dialogs/analysis/panel_analysis_model.h"

namespace lumvarro {

class PanelAnalysis : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(lumvarro::analysis::PanelAnalysisModel* dialog READ dialog CONSTANT)
 public:
  explicit PanelAnalysis(MyHomePageState& home, QObject* parent = nullptr);
  ~PanelAnalysis() override;

  analysis::PanelAnalysisModel* dialog() { return &dialog_; }
  // The English texts the panel analysis shows.
  static std::vector<std::string_view> texts();

 private:
  MyHomePageState& home_;
  analysis::PanelAnalysisModel dialog_;
};

}  // namespace lumvarro
