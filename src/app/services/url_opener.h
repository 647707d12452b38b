#pragma once

#include <QUrl>

namespace lumvarro {

// Opens addresses in the default browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool canOpen(const QUrl& url) const = 0;
  virtual void open(const QUrl& url) = 0;
};

// The desktop's own browser, through QDesktopServices.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool canOpen(const QUrl& url) const override;
  void open(const QUrl& url) override;
};

}  // namespace lumvarro
