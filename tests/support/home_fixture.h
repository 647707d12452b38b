#pragma once

#include <QCoreApplication>

#include "app/i18n/translator.h"
#include "app/my_home_page_state.h"
#include "app/services/preferences.h"
#include "app/theme/character_themes.h"
#include "temp_preferences.h"
#include "ui/handlers/handler_registry.h"

namespace lumvarro::testing {

// A main-screen state on temporary preferences, without a window.
struct HomeFixture {
  TempPreferences temp;
  Preferences preferences{temp.path()};
  Translator translator;
  ThemeController theme{preferences};
  MyHomePageState home{theme, translator};
  HandlerRegistry registry{home};

  // Lets the pending redraw run.
  static void nextFrame() { QCoreApplication::processEvents(); }
};

}  // namespace lumvarro::testing
