#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <span>

#include "ui/handlers/handler_shapes.h"

namespace lumvarro {

class MyHomePageState;

// The named handlers of the main screen's controls, looked up by name and run inside the change
// step. Each module adds its table of handler defs.
class HandlerRegistry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
 public:
  explicit HandlerRegistry(MyHomePageState& home, QObject* parent = nullptr);

  void addTable(std::span<const handlers::HandlerDef> table);
  const handlers::HandlerDef* find(const QString& name) const;

  // Runs the named handler with its control's reported value; false for an unknown name.
  Q_INVOKABLE bool invoke(const QString& name, const QVariant& reported = {});
  // A slider handler's range for its control: from, to and stepSize (0 without divisions).
  Q_INVOKABLE QVariantMap slider(const QString& name) const;

 private:
  MyHomePageState& home_;
  QHash<QString, const handlers::HandlerDef*> byName_;
};

}  // namespace lumvarro
