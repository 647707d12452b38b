#pragma once
// The toolbox, widget set-up and app icon pages: each page asks for a model of its own when it is
// pushed, and the model lives as long as the page.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "pages/device/app_icon_page_model.h"
#include "pages/device/app_widget_page_state.h"
#include "pages/device/website_page_model.h"

namespace lumvarro {

class AppIconChannel;
class PageRoutes;

class DevicePages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
 public:
  struct Services {
    AppWidgetPageState::Services widget;
    AppIconChannel& appIcons;
  };

  inline static const QString kWebsitePage = QStringLiteral("WebsitePage");
  inline static const QString kWidgetPage = QStringLiteral("AppWidgetPage");
  inline static const QString kAppIconPage = QStringLiteral("AppIconPage");

  explicit DevicePages(Services services, QObject* parent = nullptr);

  // Adds the three pages to the routes; the widget and icon pages show in the drawer on iOS only.
  void addRoutes(PageRoutes& routes) const;

  // New models, owned by the page that asks (the QML engine deletes them with it).
  Q_INVOKABLE lumvarro::WebsitePageModel* websitePage();
  Q_INVOKABLE lumvarro::AppWidgetPageState* widgetPage();
  Q_INVOKABLE lumvarro::AppIconPageModel* appIconPage();

 private:
  Services services_;
};

}  // namespace lumvarro
