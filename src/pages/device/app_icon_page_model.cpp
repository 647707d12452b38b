/*
 * Gives the app icon page its translated title and its list of icons, and sends the chosen icon to
 * the platform channel. A language change is passed on as a title change, so that the page reads
 * the title again.
 */
#include "pages/device/app_icon_page_model.h"

#include <QVariantMap>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/services/native_channels.h"
#include "pages/device/device_page_texts.h"

namespace lumvarro {

AppIconPageModel::AppIconPageModel(const Translator& tr, AppIconChannel& channel,
                                   const PlatformFacts& platform, QObject* parent)
    : QObject(parent), tr_(tr), channel_(channel), platform_(platform) {
  connect(&tr, &Translator::languageChanged, this, &AppIconPageModel::titleChanged);
}

QString AppIconPageModel::title() const {
  return translated(tr_, device_page_texts::changeAppIcon);
}

QVariantList AppIconPageModel::icons() const {
  QVariantList list;
  for (const AppIconImage& icon : appIconImages) {
    // The length is passed along because a string view need not end in a null character. An image
    // named "a.png" becomes "qrc:/assets/a.png".
    list.push_back(
        QVariantMap{{QStringLiteral("iconName"),
                     QString::fromLatin1(icon.iconName.data(), qsizetype(icon.iconName.size()))},
                    {QStringLiteral("image"),
                     QStringLiteral("qrc:/assets/") +
                         QString::fromLatin1(icon.image.data(), qsizetype(icon.image.size()))}});
  }
  return list;
}

void AppIconPageModel::setLauncherIcon(const QString& iconName) {
  // On platforms other than iOS the choice is ignored without a message.
  if (platform_.ios) channel_.changeIcon(iconName);
}

}  // namespace lumvarro
