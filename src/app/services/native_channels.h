#pragma once
// The named channels to native code that only the iOS build has: the home-screen widget's
// ("AppWidgetChannel") and the launcher icon's ("appIconChannel"), and the platform facts that
// decide whether the pages using them are offered.

#include <QString>

namespace lumvarro {

struct PlatformFacts {
  // Whether this build runs on iOS, where the widget and the launcher icon can be set up.
  bool ios = false;
};

// "AppWidgetChannel": the native side keeps the latest cookie and server id for the widget.
class WidgetChannel {
 public:
  virtual ~WidgetChannel() = default;
  virtual void setAppWidgetCookie(const QString& cookie) = 0;
  virtual void setAppWidgetServer(const QString& serverId) = 0;
};

// "appIconChannel": the native side makes the named alternate icon the launcher icon.
class AppIconChannel {
 public:
  virtual ~AppIconChannel() = default;
  virtual void changeIcon(const QString& iconName) = 0;
};

// The desktop has neither a home-screen widget nor alternate launcher icons: each call only says
// so on the console (never with the cookie).
class DesktopWidgetChannel : public WidgetChannel {
 public:
  void setAppWidgetCookie(const QString& cookie) override;
  void setAppWidgetServer(const QString& serverId) override;
};

class DesktopAppIconChannel : public AppIconChannel {
 public:
  void changeIcon(const QString& iconName) override;
};

}  // namespace lumvarro
