#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <string_view>

#include "engine/state/build_state.h"

namespace lumvarro {

struct BuildSettings;
class MyHomePageState;
class PageRoutes;
class Preferences;
class UrlOpener;

namespace handlers {

// The team-buff, resonance, team-weapon and manual-bonus switches that "Reset Buffs" clears.
extern const std::array<bool BuildState::*, 48> kResetBuffToggles;

// Clears the 48 buff switches, then runs the change step.
void resetBuffs(MyHomePageState& home);
// Switches on the unreleased-content mode with its red message; ignores false.
void activateSpoilerMode(MyHomePageState& home, bool recognised);
// Makes a character current: sets it and switches the theme to its colour.
void selectCharacter(MyHomePageState& home, std::string_view key);

}  // namespace handlers

// The frame's controls: drawer entries, speed-dial entries, the background tap and quick scroll.
// Controls of features built elsewhere (dialogs, paste) are provided as named actions.
class FrameController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
 public:
  FrameController(MyHomePageState& home, Preferences& preferences, UrlOpener& urlOpener,
                  const PageRoutes& pages, const BuildSettings& settings,
                  QObject* parent = nullptr);

  // An action of another feature, e.g. "showSimpleDialogN", "showSimpleDialogP",
  // "showSimpleDialogC", "pasteBuild". Its speed-dial entry shows once it is provided.
  void provideAction(const QString& name, std::function<void()> action);
  bool hasAction(const QString& name) const { return actions_.contains(name); }
  // How many actions are provided: the same count, the same actions.
  qsizetype actionCount() const { return actions_.size(); }
  const PageRoutes& pages() const { return pages_; }

  // Runs a drawer or speed-dial entry's action by name with its argument (character key,
  // section key).
  Q_INVOKABLE void activate(const QString& action, const QString& argument = {});
  // unfocusOnTap: takes the focus away from a text field inside the scope.
  Q_INVOKABLE void unfocusOnTap(QQuickItem* scope);
  // The body's scroll view (a Flickable), target of the quick-scroll entries.
  Q_INVOKABLE void setScrollView(QQuickItem* flickable);
  // Scrolls the part whose objectName is `key` to the top over 400 ms; "" scrolls to the top.
  void scrollToSection(const QString& key);
  // openAppWidgetPage and the like: closes the pages above the main screen and pushes the named
  // one.
  void openPageOverMain(const QString& name);

 Q_SIGNALS:
  // A page to push, opened on its part `section` ("" for its top).
  void pageRequested(const QUrl& page, const QString& section);
  // A page to show alone over the main screen: every page above the main screen is closed first.
  void pageOverMainRequested(const QUrl& page, const QString& section);
  // A character was picked: the player's errand in the drawer is done, and it closes.
  void characterPicked();

 private:
  void selectLanguage(const QString& code);
  void openPage(const QString& name);
  void runAction(const QString& name);

  MyHomePageState& home_;
  Preferences& preferences_;
  UrlOpener& urlOpener_;
  const PageRoutes& pages_;
  const BuildSettings& settings_;
  QHash<QString, std::function<void()>> actions_;
  QPointer<QQuickItem> scrollView_;
};

}  // namespace lumvarro
