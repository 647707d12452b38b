/*
 * Describes the toolbox's website tabs and opens the site of the chosen one. The tab list is not
 * kept: tabs() and openSite() both build it anew with websiteTabs(), so an index sent by QML means
 * the same row in both. A single signal, changed, covers the title, the tabs and the window
 * height.
 */
#include "pages/device/website_page_model.h"

#include <QDebug>
#include <algorithm>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/logging.h"
#include "app/services/url_opener.h"
#include "app/theme/material_colors.h"
#include "pages/device/device_page_texts.h"

namespace lumvarro {

std::vector<WebsiteTab> websiteTabs(const ServiceSettings& settings, const Translator& tr,
                                    double windowHeight) {
  namespace t = device_page_texts;
  // The sites are taken by position, so the settings must list at least three, in the order of the
  // tabs below.
  const auto& sites = settings.toolboxSites;
  const QUrl statistics = joined(sites[2].site, QStringLiteral("/index/"));
  // A window 800 high gives picture widths of 700, 400 and 400; one 60 high gives 0, 30 and 30.
  return {
      {translated(tr, t::genshinWiki), QString::fromUtf8(t::amberProject), sites[0].picture,
       sites[0].site, std::max(0.0, windowHeight - 100), material::color(material::Swatch::red)},
      {translated(tr, t::wishCounter), settings.wishCounterName, sites[1].picture, sites[1].site,
       windowHeight / 2, material::color(material::Swatch::blue)},
      {translated(tr, t::abyssStatistics), translated(tr, t::akashaDatabase), sites[2].picture,
       statistics, windowHeight / 2, material::color(material::Swatch::lightGreen)},
  };
}

WebsitePageModel::WebsitePageModel(const ServiceSettings& settings, const Translator& tr,
                                   UrlOpener& opener, QObject* parent)
    : QObject(parent), settings_(settings), tr_(tr), opener_(opener) {
  // Labels are translated on each read, so a new language only needs the signal to make QML read
  // them again.
  connect(&tr, &Translator::languageChanged, this, &WebsitePageModel::changed);
}

QString WebsitePageModel::title() const {
  return translated(tr_, device_page_texts::genshinToolbox);
}

QVariantList WebsitePageModel::tabs() const {
  QVariantList list;
  for (const WebsiteTab& tab : websiteTabs(settings_, tr_, windowHeight_)) {
    // The address is left out of the map; QML sends back the tab's index and openSite() finds the
    // address.
    list.push_back(QVariantMap{{QStringLiteral("label"), tab.label},
                               {QStringLiteral("buttonLabel"), tab.buttonLabel},
                               {QStringLiteral("picture"), tab.picture},
                               {QStringLiteral("pictureWidth"), tab.pictureWidth},
                               {QStringLiteral("background"), tab.background}});
  }
  return list;
}

void WebsitePageModel::setWindowHeight(double height) {
  // Writing the same height again emits nothing, which spares QML a rebuild of all tabs.
  if (height == windowHeight_) return;
  windowHeight_ = height;
  Q_EMIT changed();
}

void WebsitePageModel::openSite(int tab) {
  const std::vector<WebsiteTab> tabs = websiteTabs(settings_, tr_, windowHeight_);
  // The index is checked while still signed: -1 cast to size_t would be a huge index.
  if (tab < 0 || tab >= static_cast<int>(tabs.size())) return;
  const QUrl address = tabs[static_cast<std::size_t>(tab)].address;
  // Only web addresses reach the opener; any other scheme, or none, is logged and dropped.
  if (address.scheme() != u"https" && address.scheme() != u"http") {
    qCWarning(lcLinks).noquote() << "Not a web address:" << address.toString();
    return;
  }
  opener_.open(address);
}

}  // namespace lumvarro
