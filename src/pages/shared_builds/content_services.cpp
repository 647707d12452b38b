/*
 * Joins a path to the configured back-end address for a size-capped GET, and guards what is passed
 * to the system's browser. Both page models go through these functions, so the address rule is the
 * same for cards and for opening.
 */
#include "pages/shared_builds/content_services.h"

#include <QDebug>
#include <QUrl>

#include "app/i18n/translated.h"
#include "app/logging.h"
#include "app/messages/message_host.h"
#include "app/services/app_settings.h"
#include "app/services/url_opener.h"
#include "pages/shared_builds/shared_build_texts.h"

namespace lumvarro {

void fetchContent(ContentServices& services, const std::string& pathAndQuery,
                  std::function<void(HttpAnswer)> done) {
  // Trailing slashes are all cut, so the path has to bring its own: "base//" and "/list" give
  // "base/list".
  QString base = services.settings.backendUrl.toString();
  while (base.endsWith(u'/')) base.chop(1);
  const QUrl url(base + QString::fromStdString(pathAndQuery), QUrl::TolerantMode);
  services.http.getBounded(url, {}, kMaxListBytes, std::move(done));
}

bool isWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  // QUrl lowercases the scheme while parsing, so "HTTPS" passes too. An empty address fails on the
  // host.
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == u"http" || url.scheme() == u"https");
}

void openWebAddress(const ContentApp& app, const QString& address) {
  if (!isWebAddress(address)) {
    qCWarning(lcLinks).noquote() << "Not opened, not an http or https address:" << address;
    app.messages.showError(translated(app.tr, shared_build_texts::notAWebAddress));
    return;
  }
  // Reached only by addresses that passed the strict parse above.
  const QUrl url(address);
  if (!app.urlOpener.canOpen(url)) {
    qCWarning(lcLinks).noquote() << "Could not launch" << address;
    app.messages.showError(translated(app.tr, shared_build_texts::noBrowser));
    return;
  }
  app.urlOpener.open(url);
}

}  // namespace lumvarro
