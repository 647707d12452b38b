/*
 * Maps handler names to their definitions and runs them against the home page's state. invoke
 * wraps the handler in home_.change, while slider only reads the state to work out a range.
 */
#include "ui/handlers/handler_registry.h"

#include "app/my_home_page_state.h"

namespace lumvarro {

HandlerRegistry::HandlerRegistry(MyHomePageState& home, QObject* parent)
    : QObject(parent), home_(home) {}

void HandlerRegistry::addTable(std::span<const handlers::HandlerDef> table) {
  // Only the address of each definition is kept, so the table must outlive the registry. A name
  // added again replaces the earlier entry.
  for (const handlers::HandlerDef& handler : table)
    byName_.insert(
        QString::fromUtf8(handler.name.data(), static_cast<qsizetype>(handler.name.size())),
        &handler);
}

const handlers::HandlerDef* HandlerRegistry::find(const QString& name) const {
  return byName_.value(name, nullptr);
}

bool HandlerRegistry::invoke(const QString& name, const QVariant& reported) {
  const handlers::HandlerDef* handler = find(name);
  if (!handler) return false;
  home_.change([&] { handlers::apply(*handler, home_.state(), reported); }, handler->stored);
  return true;
}

QVariantMap HandlerRegistry::slider(const QString& name) const {
  const handlers::HandlerDef* handler = find(name);
  const handlers::Store* store = handler ? handlers::slideStore(*handler) : nullptr;
  if (!store) return {};
  const handlers::SliderSteps s = handlers::sliderSteps(*store, home_.state());
  // The cast keeps the division real: a range of 0 to 5 in 10 divisions steps by 0.5. Without
  // divisions the guard avoids dividing by zero.
  const double stepSize = s.divisions > 0 ? static_cast<double>(s.max - s.min) / s.divisions : 0.0;
  return {{QStringLiteral("from"), s.min},
          {QStringLiteral("to"), s.max},
          {QStringLiteral("stepSize"), stepSize}};
}

}  // namespace lumvarro
