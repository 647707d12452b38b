#include "import/profile_request.h"

#include <QSysInfo>

#include "app/services/app_settings.h"

namespace lumvarro::profile {

QUrl profileAddress(const QUrl& base, const QString& uid) {
  const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(uid));
  return joined(base, QStringLiteral("/api/uid/") + segment + u'/');
}

QString operatingSystemName() {
#if defined(Q_OS_ANDROID)
  return QStringLiteral("android");
#elif defined(Q_OS_IOS)
  return QStringLiteral("ios");
#elif defined(Q_OS_MACOS)
  return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
  return QStringLiteral("windows");
#elif defined(Q_OS_LINUX)
  return QStringLiteral("linux");
#else
  return QSysInfo::kernelType().toLower();
#endif
}

QByteArray userAgent(const QString& appVersion) {
  return (QStringLiteral("Lumvarro") + appVersion + operatingSystemName()).toUtf8();
}

}  // namespace lumvarro::profile
