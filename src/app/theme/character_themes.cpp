/*
 * Looks up character themes by id and fades the screen's colours from one theme to the next. A
 * switch changes the id at once, so colors() already gives the new theme while shown_ trails
 * behind it. Each timer tick blends shown_ from fadeFrom_ towards colors() and signals the colours
 * that changed. restoreStored() and setThemeId() both switch through switchTo(), but only
 * setThemeId() writes the preference.
 */
#include "app/theme/character_themes.h"

#include <utility>

#include "app/services/preferences.h"
#include "app/theme/contrast.h"

namespace lumvarro {

using material::Swatch;

// A row's position must equal its id, because findTheme() indexes by position and never compares
// the id field.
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
  // The range is checked before the cast, which would turn a negative id into a huge index.
  if (id < 0 || id >= static_cast<int>(characterThemes.size())) return nullptr;
  return &characterThemes[static_cast<std::size_t>(id)];
}

namespace {

// The darkest of the light backgrounds theme-coloured text sits on: the window's, grey 50.
constexpr QRgb kDarkestLightBackground = 0xFFFAFAFA;

// Blends each channel in a straight line, alpha included: 0.2 to 0.6 at progress 0.5 gives 0.4.
QColor mixed(const QColor& from, const QColor& to, qreal progress) {
  const auto channel = [progress](float a, float b) { return a + (b - a) * float(progress); };
  QColor color;
  color.setRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
  return color;
}

}  // namespace

// colors() reads themeId_, which is declared before shown_ and so already holds the default id
// here. The first theme therefore shows without a fade.
ThemeController::ThemeController(Preferences& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences), shown_(colors()) {
  fade_.setInterval(kFadeMs / kFadeSteps);
  fade_.setTimerType(Qt::PreciseTimer);
  connect(&fade_, &QTimer::timeout, this, [this] {
    // The count goes up first, so the two ticks show 1/2 and then 2/2. The timer stops before the
    // last step is shown, so a slot that switches themes during that step's signals can start a
    // new fade without having it stopped here.
    if (++fadeStep_ >= kFadeSteps) fade_.stop();
    showFadeStep(static_cast<qreal>(fadeStep_) / kFadeSteps);
  });
}

void ThemeController::restoreStored() {
  const std::optional<int> stored = preferences_.integer(kPreferenceKey);
  if (!stored || !findTheme(*stored) || *stored == themeId_) return;
  switchTo(*stored);
}

// Choosing the current theme again starts no fade, but the id is still stored.
void ThemeController::setThemeId(int id) {
  if (id != themeId_) switchTo(id);
  preferences_.setSoon(kPreferenceKey, id);
}

void ThemeController::switchTo(int id) {
  // Set before themeChanged(), so that slots reading the id or colors() get the new theme.
  themeId_ = id;
  // A switch during a fade starts from the colours shown at that moment.
  fadeFrom_ = shown_;
  fadeStep_ = 0;
  Q_EMIT themeChanged();
  // On a running timer this restarts the interval, so a switch during a fade gets its full 200 ms.
  fade_.start();
}

void ThemeController::showFadeStep(qreal progress) {
  // The target is worked out afresh at each step from the current id.
  const ThemeColors to = colors();
  ThemeColors step{mixed(fadeFrom_.primary, to.primary, progress),
                   mixed(fadeFrom_.lightPrimary, to.lightPrimary, progress),
                   mixed(fadeFrom_.darkPrimary, to.darkPrimary, progress),
                   mixed(fadeFrom_.accent, to.accent, progress),
                   mixed(fadeFrom_.primaryFill, to.primaryFill, progress),
                   mixed(fadeFrom_.primaryText, to.primaryText, progress),
                   mixed(fadeFrom_.selection, to.selection, progress),
                   mixed(fadeFrom_.selectedText, to.selectedText, progress),
                   mixed(fadeFrom_.bar, to.bar, progress),
                   mixed(fadeFrom_.barText, to.barText, progress)};
  if (progress >= 1.0) step = to;  // exactly the theme's colours at the end
  // Two themes with the same colours, such as ids 0 and 2, end every step here without a signal.
  if (step == shown_) return;
  // shown_ is replaced before any signal, so slots read the new step's colours, while the old ones
  // stay in `was` for the comparisons below.
  const ThemeColors was = std::exchange(shown_, step);
  Q_EMIT shownColorsChanged();
  if (was.primary != step.primary) Q_EMIT primaryChanged();
  if (was.lightPrimary != step.lightPrimary) Q_EMIT lightPrimaryChanged();
  if (was.darkPrimary != step.darkPrimary) Q_EMIT darkPrimaryChanged();
  if (was.accent != step.accent) Q_EMIT accentChanged();
  if (was.primaryFill != step.primaryFill) Q_EMIT primaryFillChanged();
  if (was.primaryText != step.primaryText) Q_EMIT primaryTextChanged();
  if (was.selection != step.selection) Q_EMIT selectionChanged();
  if (was.selectedText != step.selectedText) Q_EMIT selectedTextChanged();
  if (was.bar != step.bar) Q_EMIT barColorChanged();
  if (was.barText != step.barText) Q_EMIT barTextColorChanged();
}

ThemeColors ThemeController::colors() const {
  const Swatch swatch = this->swatch();
  const QColor fill = fillUnderWhiteText(primary());
  const QColor text = textOnLight(primary(), QColor(kDarkestLightBackground));
  // Material 3 draws its bars on the surface colour, tinted by the theme, with dark text.
  const QColor bar = material3() ? material::color(swatch, 100) : fill;
  const QColor barText = material3() ? material::color(swatch, 900) : QColor(Qt::white);
  // The values must follow the member order of ThemeColors: all are QColor, so two swapped entries
  // would still compile.
  return {primary(),
          lightPrimary(),
          darkPrimary(),
          accent(),
          fill,
          text,
          fillUnderBlackText(primary()),
          QColor(Qt::black),
          bar,
          barText};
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
