#pragma once
// The toolbox page: one tab per outside website, each with the site's picture and a button that
// opens the site in the default browser.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <vector>

#include "app/services/app_settings.h"

namespace lumvarro {

class Translator;
class UrlOpener;

struct WebsiteTab {
  QString label;        // the tab's title
  QString buttonLabel;  // the open button's label
  QUrl picture;
  QUrl address;  // what the button opens
  double pictureWidth = 0;
  QColor background;
};

// The three tabs for a window of the given height: the first picture is the window's height less
// 100 wide (never below 0), the other two half the window's height.
std::vector<WebsiteTab> websiteTabs(const ServiceSettings& settings, const Translator& tr,
                                    double windowHeight);

class WebsitePageModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the companion pages")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
  Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
 public:
  WebsitePageModel(const ServiceSettings& settings, const Translator& tr, UrlOpener& opener,
                   QObject* parent = nullptr);

  QString title() const;
  QVariantList tabs() const;
  double windowHeight() const { return windowHeight_; }
  void setWindowHeight(double height);

  // Hands the tab's address to the URL opener without asking it first.
  Q_INVOKABLE void openSite(int tab);

 Q_SIGNALS:
  void changed();

 private:
  const ServiceSettings& settings_;
  const Translator& tr_;
  UrlOpener& opener_;
  double windowHeight_ = 0;
};

}  // namespace lumvarro
