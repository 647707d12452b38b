#pragma once
// The app icon page: four launcher icons; a tap asks the native side to switch to that icon.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <array>
#include <string_view>

namespace lumvarro {

class AppIconChannel;
class Translator;
struct PlatformFacts;

struct AppIconImage {
  std::string_view iconName;  // the name the native side knows the alternate icon by
  std::string_view image;     // the picture of the tile, below assets/
};

inline constexpr std::array<AppIconImage, 4> appIconImages{{
    {"icon1", "images/appicon/icon1.svg"},
    {"icon2", "images/appicon/icon2.svg"},
    {"icon3", "images/appicon/icon3.svg"},
    {"icon4", "images/appicon/icon4.svg"},
}};

class AppIconPageModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the companion pages")
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QVariantList icons READ icons CONSTANT)
 public:
  AppIconPageModel(const Translator& tr, AppIconChannel& channel, const PlatformFacts& platform,
                   QObject* parent = nullptr);

  QString title() const;
  // {iconName, image} per tile, in table order.
  QVariantList icons() const;
  // setLauncherIcon: sends "changeIcon" with the name on iOS; elsewhere nothing.
  Q_INVOKABLE void setLauncherIcon(const QString& iconName);

 Q_SIGNALS:
  void titleChanged();

 private:
  const Translator& tr_;
  AppIconChannel& channel_;
  const PlatformFacts& platform_;
};

}  // namespace lumvarro
