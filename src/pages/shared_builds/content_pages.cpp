/*
 * Hands the page addresses to the route table and builds a fresh model for whichever page asks.
 * The models get copies of one bundle of references, so they share a single HTTP client owned
 * here.
 */
#include "pages/shared_builds/content_pages.h"

#include <QQmlEngine>

#include "app/page_routes.h"

namespace lumvarro {

// services_ holds a reference to http_, so this object has to outlive the models' use of it.
ContentPages::ContentPages(Services services, QObject* parent)
    : QObject(parent), http_(services.httpTimeoutMs), services_{services.app, http_} {}

void ContentPages::addRoutes(PageRoutes& routes) const {
  const QUrl sharedBuilds(
      QStringLiteral("qrc:/qt/qml/Lumvarro/pages/shared_builds/ZorurArezPage.qml"));
  routes.add(kSharedBuildsPage, sharedBuilds);
  // Same QML document as the route above; only the section name "saved" differs.
  routes.addSection(kSavedBuildsPage, sharedBuilds, QStringLiteral("saved"));
  routes.add(kVideoPage, QUrl(QStringLiteral("qrc:/qt/qml/Lumvarro/pages/videos/VideoPage.qml")));
}

namespace {

template <typename Model>
Model* ownedBy(Model* model) {
  // The QML engine may claim and garbage-collect a parentless object returned by an invokable;
  // explicit C++ ownership rules that out.
  QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
  return model;
}

}  // namespace

SharedBuildsPageModel* ContentPages::sharedBuildsPage(QObject* page) {
  return ownedBy(new SharedBuildsPageModel(services_, page));
}

VideoPageModel* ContentPages::videoPage(QObject* page) {
  return ownedBy(new VideoPageModel(services_, page));
}

}  // namespace lumvarro
