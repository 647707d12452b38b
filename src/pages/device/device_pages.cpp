/*
 * Registers the device pages with the router and makes a fresh model each time a page asks for
 * one. The models borrow the services held here by reference, so those must outlive every model.
 */
#include "pages/device/device_pages.h"

#include <QQmlEngine>

#include "app/page_routes.h"
#include "app/services/native_channels.h"

namespace lumvarro {
namespace {

QUrl pageFile(const char* name) {
  return QUrl(QStringLiteral("qrc:/qt/qml/Lumvarro/pages/device/%1.qml").arg(QLatin1String(name)));
}

template <typename Model>
Model* ownedByQml(Model* model) {
  // The models are made without a parent, since the QML engine does not collect an object that has
  // one; with this ownership it deletes the model once no page refers to it.
  QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
  return model;
}

}  // namespace

DevicePages::DevicePages(Services services, QObject* parent)
    : QObject(parent), services_(services) {}

void DevicePages::addRoutes(PageRoutes& routes) const {
  const bool ios = services_.widget.platform.ios;
  routes.add(kWebsitePage, pageFile("WebsitePage"));
  routes.add(kWidgetPage, pageFile("AppWidgetPage"), ios);
  routes.add(kAppIconPage, pageFile("AppIconPage"), ios);
}

WebsitePageModel* DevicePages::websitePage() {
  const AppWidgetPageState::Services& s = services_.widget;
  return ownedByQml(new WebsitePageModel(s.settings, s.tr, s.urlOpener));
}

AppWidgetPageState* DevicePages::widgetPage() {
  return ownedByQml(new AppWidgetPageState(services_.widget));
}

AppIconPageModel* DevicePages::appIconPage() {
  const AppWidgetPageState::Services& s = services_.widget;
  return ownedByQml(new AppIconPageModel(s.tr, services_.appIcons, s.platform));
}

}  // namespace lumvarro
