/*
 * Passes an address to the desktop only if it is valid and has a scheme; others are dropped
 * silently.
 */
#include "app/services/url_opener.h"

#include <QDesktopServices>

namespace lumvarro {

bool DesktopUrlOpener::canOpen(const QUrl& url) const {
  return url.isValid() && !url.scheme().isEmpty();
}

void DesktopUrlOpener::open(const QUrl& url) {
  if (canOpen(url)) QDesktopServices::openUrl(url);
}

}  // namespace lumvarro
