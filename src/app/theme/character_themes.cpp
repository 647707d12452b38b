#include "app/theme/character_themes.h"

#include "app/services/preferences.h"

namespace lumvarro {

using material::Swatch;

const std::array<CharacterTheme, 26> characterThemes{{
    {0, "ganyu", Swatch::blue, false},
    {1, "yoimiya", Swatch::red, false},
    {2, "ayaka", Swatch::blue, false},
    {3, "raiden", Swatch::purple, false},
    {4, "hutao", Swatch::red, false},
    {5, "eula", Swatch::blue, false},
    {6, "itto", Swatch::brown, false},
    {7, "xiao", Swatch::green, false},
    {8, "zhongli", Swatch::brown, false},
    {9, "yae", Swatch::purple, false},
    {10, "ayato", Swatch::indigo, false},
    {11, "xingqiu", Swatch::indigo, false},
    {12, "xiangling", Swatch::red, false},
    {13, "yelan", Swatch::indigo, false},
    {14, "tartaglia", Swatch::indigo, false},
    {15, "kokomi", Swatch::indigo, false},
    {16, "tighnari", Swatch::lightGreen, false},
    {17, "diy", Swatch::grey, true},
    {18, "nilou", Swatch::indigo, false},
    {19, "cyno", Swatch::purple, false},
    {20, "nahida", Swatch::lightGreen, false},
    {21, "keqing", Swatch::purple, false},
    {22, "fischl", Swatch::lightGreen, false},
    {23, "wanderer", Swatch::green, false},
    {24, "alhaitham", Swatch::lightGreen, false},
    {25, "dehya", Swatch::red, false},
}};

const CharacterTheme* findTheme(int id) {
  if (id < 0 || id >= static_cast<int>(characterThemes.size())) return nullptr;
  return &characterThemes[static_cast<std::size_t>(id)];
}

ThemeController::ThemeController(Preferences& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences) {}

void ThemeController::restoreStored() {
  const std::optional<int> stored = preferences_.integer(kPreferenceKey);
  if (!stored || !findTheme(*stored) || *stored == themeId_) return;
  themeId_ = *stored;
  emit themeChanged();
}

void ThemeController::setThemeId(int id) {
  if (id != themeId_) {
    themeId_ = id;
    emit themeChanged();
  }
  preferences_.setInteger(kPreferenceKey, id);
  preferences_.sync();
}

// The toolkit's default theme (blue) stands in for an id outside the table.
Swatch ThemeController::swatch() const {
  const CharacterTheme* theme = findTheme(themeId_);
  return theme ? theme->swatch : Swatch::blue;
}

QColor ThemeController::primary() const {
  return material::color(swatch());
}

QColor ThemeController::lightPrimary() const {
  return material::lightPrimary(swatch());
}

QColor ThemeController::darkPrimary() const {
  return material::darkPrimary(swatch());
}

QColor ThemeController::accent() const {
  return material::accent(swatch());
}

bool ThemeController::material3() const {
  const CharacterTheme* theme = findTheme(themeId_);
  return theme && theme->material3;
}

}  // namespace lumvarro
