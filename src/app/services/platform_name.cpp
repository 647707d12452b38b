/*
 * Picks the name at compile time from Qt's platform macros; the fallback alone asks at run time.
 */
#include "app/services/platform_name.h"

#include <QSysInfo>

namespace lumvarro {

QString operatingSystemName() {
#if defined(Q_OS_ANDROID)
  // Tested before Q_OS_LINUX, which Qt also defines for Android.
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

}  // namespace lumvarro
