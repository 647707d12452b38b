#include "app/deep_links.h"

#include <QtDebug>
#include <algorithm>

#include "app/log_text.h"
#include "app/logging.h"

namespace lumvarro {

DeepLinkRoute routeDeepLink(std::optional<std::string_view> link) {
  if (!link || link->empty()) return {};
  std::string lower(*link);
  // ASCII letters only: the C library's tolower follows the locale (a Turkish one turns "I"
  // into a dotless i, and no link would match).
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  DeepLinkTarget target = DeepLinkTarget::unhandled;
  if (lower == kWidgetLink)
    target = DeepLinkTarget::widgetSetup;
  else if (lower.starts_with(kImportLinkPrefix))
    target = DeepLinkTarget::profileImport;
  return {target, std::move(lower)};
}

void DeepLinks::initUniLinks() {
  // Only iOS hands links to the app; there is no listener to start elsewhere.
}

void DeepLinks::handleUniLink(const std::optional<QString>& link) {
  const std::optional<std::string> text =
      link ? std::optional<std::string>(link->toStdString()) : std::nullopt;
  const DeepLinkRoute route = routeDeepLink(text);
  if (route.target == DeepLinkTarget::none) return;
  const QString lower = QString::fromStdString(route.link);
  qCDebug(lcLinks).noquote() << "handle link:" << loggable(lower);
  switch (route.target) {
    case DeepLinkTarget::widgetSetup:
      Q_EMIT widgetPageRequested();
      break;
    case DeepLinkTarget::profileImport:
      Q_EMIT profileImportRequested(lower);
      break;
    default:
      qCWarning(lcLinks) << "no link handler valid";
  }
}

}  // namespace lumvarro
