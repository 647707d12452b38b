#pragma once

#include <QtQml/qqmlregistration.h>

#include <QLocale>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

#include "app/build_settings.h"
#include "app/i18n/translator.h"
#include "app/memory/freed_memory.h"
#include "app/my_home_page_state.h"
#include "app/page_routes.h"
#include "app/services/app_settings.h"
#include "app/services/credential_store.h"
#include "app/services/native_channels.h"
#include "app/services/preferences.h"
#include "app/services/url_opener.h"
#include "app/theme/character_themes.h"
#include "dialogs/analysis/panel_analysis.h"
#include "dialogs/card/damage_card.h"
#include "dialogs/stats/stat_entry_dialogs.h"
#include "gestures/swipe_tracker.h"
#include "import/profile_import.h"
#include "main/record_features.h"
#include "pages/device/device_pages.h"
#include "pages/shared_builds/content_pages.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/damage/damage_panels.h"
#include "screen/layout/frame_view_model.h"
#include "screen/layout/input_cards.h"
#include "screen/layout/options/options_column.h"
#include "screen/layout/stat_panels.h"
#include "ui/handlers/handler_registry.h"

namespace lumvarro {

struct AppOptions {
  QString preferencesPath = Preferences::defaultFilePath();
  QLocale systemLocale = QLocale::system();
  std::unique_ptr<UrlOpener> urlOpener;  // the desktop's browser when empty
  RecordOptions record;
  PlatformFacts platform;                        // the desktop's when not set
  std::unique_ptr<CredentialStore> credentials;  // the system's credential store when empty
  std::unique_ptr<WidgetChannel> widgetChannel;  // the desktop's (none) when empty
  std::unique_ptr<AppIconChannel> appIconChannel;
};

// The whole app without its window: preferences, language, theme, the main screen's state, its
// handlers and view models. main() makes one; tests make one on a temporary preferences file.
class AppContext : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by main")
  Q_PROPERTY(MyHomePageState* home READ home CONSTANT)
  Q_PROPERTY(ThemeController* theme READ theme CONSTANT)
  Q_PROPERTY(Translator* translator READ translator CONSTANT)
  Q_PROPERTY(HandlerRegistry* handlers READ handlers CONSTANT)
  Q_PROPERTY(FrameController* controls READ controls CONSTANT)
  Q_PROPERTY(FrameViewModel* frame READ frame CONSTANT)
  Q_PROPERTY(SwipeTracker* swipe READ swipe CONSTANT)
  Q_PROPERTY(RecordFeatures* record READ record CONSTANT)
  Q_PROPERTY(InputCards* inputs READ inputs CONSTANT)
  Q_PROPERTY(StatPanels* panels READ panels CONSTANT)
  Q_PROPERTY(OptionsColumn* options READ options CONSTANT)
  Q_PROPERTY(DamagePanels* damage READ damage CONSTANT)
  Q_PROPERTY(StatEntryDialogs* statDialogs READ statDialogs CONSTANT)
  Q_PROPERTY(PanelAnalysis* analysis READ analysis CONSTANT)
  Q_PROPERTY(DamageCard* damageCard READ damageCard CONSTANT)
  Q_PROPERTY(DevicePages* devicePages READ devicePages CONSTANT)
  Q_PROPERTY(ContentPages* contentPages READ contentPages CONSTANT)
  Q_PROPERTY(ProfileImport* profileImport READ profileImport CONSTANT)
 public:
  explicit AppContext(AppOptions options = {}, QObject* parent = nullptr);
  ~AppContext() override;

  // Loads the main window into `engine` with this app; nullptr when it fails to load.
  QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine);
  // Closes every dialog, drawer and other popup below `root` (the window).
  Q_INVOKABLE void closeDialogs(QObject* root);

  MyHomePageState* home() { return home_.get(); }
  ThemeController* theme() { return theme_.get(); }
  Translator* translator() { return translator_.get(); }
  HandlerRegistry* handlers() { return handlers_.get(); }
  FrameController* controls() { return controls_.get(); }
  FrameViewModel* frame() { return frame_.get(); }
  SwipeTracker* swipe() { return swipe_.get(); }
  RecordFeatures* record() { return record_.get(); }
  InputCards* inputs() { return inputs_.get(); }
  StatPanels* panels() { return panels_.get(); }
  OptionsColumn* options() { return options_.get(); }
  DamagePanels* damage() { return damage_.get(); }
  StatEntryDialogs* statDialogs() { return statDialogs_.get(); }
  PanelAnalysis* analysis() { return analysis_.get(); }
  DamageCard* damageCard() { return damageCard_.get(); }
  DevicePages* devicePages() { return devicePages_.get(); }
  ContentPages* contentPages() { return contentPages_.get(); }
  const PlatformFacts& platform() const { return platform_; }

  // A link the app was started with (a desktop URL handler passes it as an argument): routed as
  // the iOS listener routes its links, once the main window is loaded.
  void followLaunchLink(const QString& link);
  ProfileImport* profileImport() { return profileImport_.get(); }
  // Watches the main window for its closing.
  bool eventFilter(QObject* watched, QEvent* event) override;
  Preferences& preferences() { return *preferences_; }
  PageRoutes& pages() { return pages_; }
  UrlOpener& urlOpener() { return *urlOpener_; }

 private:
  void showRedrawsAtOnce(QQuickWindow& window);
  void saveBuildAsTheAppEnds();

  BuildSettings settings_;
  ServiceSettings serviceSettings_;
  PlatformFacts platform_;
  PageRoutes pages_;
  std::unique_ptr<CredentialStore> credentials_;
  std::unique_ptr<WidgetChannel> widgetChannel_;
  std::unique_ptr<AppIconChannel> appIconChannel_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<UrlOpener> urlOpener_;
  std::unique_ptr<Translator> translator_;
  std::unique_ptr<ThemeController> theme_;
  std::unique_ptr<MyHomePageState> home_;
  FreedMemoryRelease freedMemory_;
  std::unique_ptr<HandlerRegistry> handlers_;
  std::unique_ptr<FrameController> controls_;
  std::unique_ptr<FrameViewModel> frame_;
  std::unique_ptr<SwipeTracker> swipe_;
  std::unique_ptr<RecordFeatures> record_;
  std::unique_ptr<InputCards> inputs_;
  std::unique_ptr<StatPanels> panels_;
  std::unique_ptr<OptionsColumn> options_;
  std::unique_ptr<DamagePanels> damage_;
  std::unique_ptr<StatEntryDialogs> statDialogs_;
  std::unique_ptr<PanelAnalysis> analysis_;
  std::unique_ptr<DamageCard> damageCard_;
  std::unique_ptr<DevicePages> devicePages_;
  std::unique_ptr<ContentPages> contentPages_;
  std::unique_ptr<ProfileImport> profileImport_;
};

}  // namespace lumvarro
