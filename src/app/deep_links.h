#pragma once
// Links that open the app: its own widget link and the companion app's import link.

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace lumvarro {

enum class DeepLinkTarget { none, widgetSetup, profileImport, unhandled };

struct DeepLinkRoute {
  DeepLinkTarget target = DeepLinkTarget::none;
  std::string link;  // lower-cased
};

inline constexpr std::string_view kWidgetLink = "lumvarro://widget/open";
inline constexpr std::string_view kImportLinkPrefix = "brenwick://app/import";

// Where a link leads; links are compared in lower case. No link or "" leads nowhere.
DeepLinkRoute routeDeepLink(std::optional<std::string_view> link);

// The deep-link listener. Links reach the app only on iOS; on the desktop it never reports one.
class DeepLinks : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // initUniLinks: starts listening (nothing to listen to on the desktop).
  void initUniLinks();
  // handleUniLink: routes one link.
  void handleUniLink(const std::optional<QString>& link);

 Q_SIGNALS:
  void widgetPageRequested();
  void profileImportRequested(const QString& link);
};

}  // namespace lumvarro
