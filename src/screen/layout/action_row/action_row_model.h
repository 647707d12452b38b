#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <utility>

#include "app/view_model.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {

class FrameController;
class MyHomePageState;
class RecordChannels;

// The action row: six buttons that move the build in and out, and the two bar-scale sliders.
class ActionRowModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  // Each button: {label, icon, action}, in the row's order.
  Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)
  // The same buttons as a row list: another language gives the buttons their texts in place.
  Q_PROPERTY(lumvarro::results::RowListModel* buttonRows READ buttonRows CONSTANT)
  Q_PROPERTY(QString statScaleLabel READ statScaleLabel NOTIFY changed)
  Q_PROPERTY(QString dmgScaleLabel READ dmgScaleLabel NOTIFY changed)
  Q_PROPERTY(int statScale READ statScale NOTIFY scalesChanged)
  Q_PROPERTY(int dmgScale READ dmgScale NOTIFY scalesChanged)
 public:
  ActionRowModel(MyHomePageState& home, RecordChannels& channels, FrameController& controls,
                 QObject* parent = nullptr);

  void refresh(const BuildState& state, const Translator& tr) override;

  // Runs a button's action by its name ("importBuildFile", ..., "saveBuild").
  Q_INVOKABLE void activate(const QString& action);
  Q_INVOKABLE void changeStatScale(double value);
  Q_INVOKABLE void changeDmgScale(double value);

  QVariantList buttons() const { return buttons_; }
  results::RowListModel* buttonRows() { return &buttonRows_; }
  QString statScaleLabel() const { return statScaleLabel_; }
  QString dmgScaleLabel() const { return dmgScaleLabel_; }
  int statScale() const;
  int dmgScale() const;

 Q_SIGNALS:
  void changed();
  void scalesChanged();

 private:
  MyHomePageState& home_;
  RecordChannels& channels_;
  FrameController& controls_;
  QVariantList buttons_;
  results::RowListModel buttonRows_{results::kEntryRoles};
  QString statScaleLabel_;
  QString dmgScaleLabel_;
  QString textsLanguage_;             // the language of the buttons and captions
  std::pair<int, int> scales_{0, 0};  // stat and damage scale as last told
};

}  // namespace lumvarro
