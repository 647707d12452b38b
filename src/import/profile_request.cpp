/*
 * Builds the service address and the header value from the caller's data.
 */
#include "import/profile_request.h"

#include "app/services/app_settings.h"
#include "app/services/platform_name.h"

namespace lumvarro::profile {

QUrl profileAddress(const QUrl& base, const QString& uid) {
  // A slash in the UID becomes %2F before the path is joined.
  const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(uid));
  return joined(base, QStringLiteral("/api/uid/") + segment + u'/');
}

QByteArray userAgent(const QString& appVersion) {
  return (QStringLiteral("Lumvarro") + appVersion + operatingSystemName()).toUtf8();
}

}  // namespace lumvarro::profile
