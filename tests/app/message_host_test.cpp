#include "app/messages/message_host.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "app/theme/character_themes.h"
#include "app/theme/material_colors.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

TEST(MessageHost, ErrorProgressAndSuccessMessages) {
  testing::TempPreferences temp;
  auto preferences = temp.open();
  Translator tr;
  tr.setLanguage(QStringLiteral("en"));
  ThemeController theme(*preferences);
  theme.setThemeId(3);
  MessageHost host(tr, theme);

  host.showError(QStringLiteral("bad record"));
  EXPECT_EQ(host.text(), QStringLiteral("Error: bad record"));
  EXPECT_EQ(host.color(), material::color(material::Swatch::red));
  EXPECT_EQ(host.actionText(), QStringLiteral("×"));

  host.showProgress();
  EXPECT_EQ(host.text(), QStringLiteral("Loading....."));
  EXPECT_EQ(host.color(), material::color(material::Swatch::blue));

  host.showSuccess(QStringLiteral("Saved"));
  EXPECT_EQ(host.color(), material::color(material::Swatch::purple));
  host.dismiss();
  EXPECT_FALSE(host.shown());
  host.dismiss();  // nothing shown: nothing happens
  EXPECT_FALSE(host.shown());
}

}  // namespace
}  // namespace lumvarro
