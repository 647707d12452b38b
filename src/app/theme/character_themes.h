#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QTimer>
#include <array>
#include <string_view>

#include "app/theme/material_colors.h"

namespace lumvarro {

class Preferences;

// One character theme: its primary swatch and whether it uses the Material 3 look.
struct CharacterTheme {
  int id;
  std::string_view character;
  material::Swatch swatch;
  bool material3;
};

// The 26 themes by id; the id is the character table's "color" index.
extern const std::array<CharacterTheme, 26> characterThemes;

// The theme of an id, or nullptr outside the table.
const CharacterTheme* findTheme(int id);

// The colours the screen draws a theme with.
struct ThemeColors {
  QColor primary;
  QColor lightPrimary;
  QColor darkPrimary;
  QColor accent;
  // The primary colour as a fill under white text (buttons, bands, the drawer's header): the
  // primary colour, darkened where white would not read on it.
  QColor primaryFill;
  // The primary colour as text (or an icon) on white and the light backgrounds: the primary
  // colour, darkened where it would not read.
  QColor primaryText;
  // A selection (a picked row, selected text) in the file dialogs: the primary colour, lightened
  // where the selected text, black, would not read on it.
  QColor selection;
  QColor selectedText;
  // The app bar's and the pages' title bars: the primary fill with white on it, or in the
  // Material 3 look a light surface with dark text on it.
  QColor bar;
  QColor barText;
  bool operator==(const ThemeColors&) const = default;
};

// The theme switcher: the current theme id and its colours, stored under "selectedThemeId".
// The C++ getters give the current theme's colours at once; the screen's colours (the properties
// QML reads) move from the old theme's to the new one's over kFadeMs, in kFadeSteps steps: each
// step repaints everything drawn in the theme's colours, so a few steps make the fade, not one
// per display refresh. Each colour tells its own change, so a colour both themes share (white bar
// text) redraws nothing.
class ThemeController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(int themeId READ themeId NOTIFY themeChanged)
  Q_PROPERTY(QColor primary READ shownPrimary NOTIFY primaryChanged)
  Q_PROPERTY(QColor lightPrimary READ shownLightPrimary NOTIFY lightPrimaryChanged)
  Q_PROPERTY(QColor darkPrimary READ shownDarkPrimary NOTIFY darkPrimaryChanged)
  Q_PROPERTY(QColor accent READ shownAccent NOTIFY accentChanged)
  Q_PROPERTY(QColor primaryFill READ shownPrimaryFill NOTIFY primaryFillChanged)
  Q_PROPERTY(QColor primaryText READ shownPrimaryText NOTIFY primaryTextChanged)
  Q_PROPERTY(QColor selection READ shownSelection NOTIFY selectionChanged)
  Q_PROPERTY(QColor selectedText READ shownSelectedText NOTIFY selectedTextChanged)
  Q_PROPERTY(QColor barColor READ shownBar NOTIFY barColorChanged)
  Q_PROPERTY(QColor barTextColor READ shownBarText NOTIFY barTextColorChanged)
  Q_PROPERTY(bool material3 READ material3 NOTIFY themeChanged)
 public:
  static constexpr int kDefaultThemeId = 0;
  static constexpr int kFadeMs = 200;
  // Two: each step repaints every themed item of the window, several times what a step of the
  // switch's bar moves costs.
  static constexpr int kFadeSteps = 2;
  static inline const QString kPreferenceKey = QStringLiteral("selectedThemeId");

  explicit ThemeController(Preferences& preferences, QObject* parent = nullptr);

  // Switches to the stored id; a missing value or one outside the table keeps the current id.
  void restoreStored();
  // Switches at once and stores the id.
  void setThemeId(int id);

  int themeId() const { return themeId_; }
  material::Swatch swatch() const;
  QColor primary() const;
  QColor lightPrimary() const;
  QColor darkPrimary() const;
  QColor accent() const;
  bool material3() const;
  // The current theme's colours, and those the screen shows at this moment of the fade.
  ThemeColors colors() const;
  const ThemeColors& shownColors() const { return shown_; }

  QColor shownPrimary() const { return shown_.primary; }
  QColor shownLightPrimary() const { return shown_.lightPrimary; }
  QColor shownDarkPrimary() const { return shown_.darkPrimary; }
  QColor shownAccent() const { return shown_.accent; }
  QColor shownPrimaryFill() const { return shown_.primaryFill; }
  QColor shownPrimaryText() const { return shown_.primaryText; }
  QColor shownSelection() const { return shown_.selection; }
  QColor shownSelectedText() const { return shown_.selectedText; }
  QColor shownBar() const { return shown_.bar; }
  QColor shownBarText() const { return shown_.barText; }

 Q_SIGNALS:
  void themeChanged();
  // A step of the fade (any colour changed), then each colour that changed.
  void shownColorsChanged();
  void primaryChanged();
  void lightPrimaryChanged();
  void darkPrimaryChanged();
  void accentChanged();
  void primaryFillChanged();
  void primaryTextChanged();
  void selectionChanged();
  void selectedTextChanged();
  void barColorChanged();
  void barTextColorChanged();

 private:
  void switchTo(int id);
  // Shows the fade `progress` (0 to 1) of its way through.
  void showFadeStep(qreal progress);

  Preferences& preferences_;
  int themeId_ = kDefaultThemeId;
  ThemeColors fadeFrom_;
  ThemeColors shown_;
  // Ticks once per step of a fade: a timer, not an animation, so the window draws only the steps.
  QTimer fade_;
  int fadeStep_ = 0;
};

}  // namespace lumvarro
