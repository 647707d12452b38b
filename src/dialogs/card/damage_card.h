#pragma once
// The damage card: its dialog model, opened by name through the dialog routes.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <string_view>
#include <vector>

#include "dialogs/card/damage_card_model.h"

namespace lumvarro {

class FileDialogs;

class DamageCard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(lumvarro::card::DamageCardModel* dialog READ dialog CONSTANT)
 public:
  DamageCard(MyHomePageState& home, FileDialogs& files, QObject* parent = nullptr);
  ~DamageCard() override;

  card::DamageCardModel* dialog() { return &dialog_; }
  // The English texts the damage card shows.
  static std::vector<std::string_view> texts();

 private:
  MyHomePageState& home_;
  card::DamageCardModel dialog_;
};

}  // namespace lumvarro
