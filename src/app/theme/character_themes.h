#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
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

// The theme switcher: the current theme id and its colours, stored under "selectedThemeId".
class ThemeController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(int themeId READ themeId NOTIFY themeChanged)
  Q_PROPERTY(QColor primary READ primary NOTIFY themeChanged)
  Q_PROPERTY(QColor lightPrimary READ lightPrimary NOTIFY themeChanged)
  Q_PROPERTY(QColor darkPrimary READ darkPrimary NOTIFY themeChanged)
  Q_PROPERTY(QColor accent READ accent NOTIFY themeChanged)
  Q_PROPERTY(bool material3 READ material3 NOTIFY themeChanged)
 public:
  static constexpr int kDefaultThemeId = 0;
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

 signals:
  void themeChanged();

 private:
  Preferences& preferences_;
  int themeId_ = kDefaultThemeId;
};

}  // namespace lumvarro
