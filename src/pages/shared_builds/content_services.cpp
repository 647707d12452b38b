#include "pages/shared_builds/content_services.h"

#include <QDebug>
#include <QUrl>

#include "app/logging.h"
#include "app/services/app_settings.h"
#include "app/services/url_opener.h"

namespace lumvarro {

void fetchContent(ContentServices& services, const std::string& pathAndQuery,
                  std::function<void(HttpAnswer)> done) {
  QString base = services.settings.backendUrl.toString();
  while (base.endsWith(u'/')) base.chop(1);
  const QUrl url(base + QString::fromStdString(pathAndQuery), QUrl::TolerantMode);
  services.http.getBounded(url, {}, kMaxListBytes, std::move(done));
}

bool isWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == u"http" || url.scheme() == u"https");
}

void openWebAddress(UrlOpener& opener, const QString& address) {
  if (!isWebAddress(address)) {
    qCWarning(lcLinks).noquote() << "Not opened, not an http or https address:" << address;
    return;
  }
  const QUrl url(address);
  if (!opener.canOpen(url)) {
    qCWarning(lcLinks).noquote() << "Could not launch" << address;
    return;
  }
  opener.open(url);
}

}  // namespace lumvarro
