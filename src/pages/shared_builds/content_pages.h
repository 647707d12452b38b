#pragma once
// The shared-builds and recommended-videos pages: each page asks for a model of its own when it
// is pushed; the model lives as long as the page, and an answer that comes after the page was
// popped touches nothing.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "app/services/http_client.h"
#include "pages/shared_builds/content_services.h"
#include "pages/shared_builds/shared_builds_page_model.h"
#include "pages/videos/video_page_model.h"

namespace lumvarro {

class PageRoutes;

class ContentPages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
 public:
  struct Services {
    ContentApp app;
    int httpTimeoutMs = HttpClient::kDefaultTimeoutMs;
  };

  inline static const QString kSharedBuildsPage = QStringLiteral("ZorurArezPage");
  inline static const QString kVideoPage = QStringLiteral("VideoPage");
  // The shared-builds page opened on the player's saved builds.
  inline static const QString kSavedBuildsPage = QStringLiteral("SavedBuilds");

  explicit ContentPages(Services services, QObject* parent = nullptr);

  void addRoutes(PageRoutes& routes) const;

  // New models, children of the page that asks: they go with it, and so does every answer
  // still on its way to them.
  Q_INVOKABLE lumvarro::SharedBuildsPageModel* sharedBuildsPage(QObject* page);
  Q_INVOKABLE lumvarro::VideoPageModel* videoPage(QObject* page);

 private:
  HttpClient http_;
  ContentServices services_;
};

}  // namespace lumvarro
