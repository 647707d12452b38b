#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <string>
#include <vector>

#include "app/view_model.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {

class FrameController;
class ServerNotices;
class ThemeController;

// One entry of the drawer: a header, or an entry with its action.
struct DrawerEntry {
  QString kind;  // "header" or "entry"
  QString title;
  QString subtitle = {};
  QColor subtitleColor = {};
  QString icon = {};
  QString iconImage = {};
  QString action = {};
  QString argument = {};

  QVariant toVariant() const;
  bool operator==(const DrawerEntry&) const = default;
};

// The screen frame as shown: app bar texts, drawer entries, speed-dial entries and the
// responsive grid of the five columns with the column height H.
class FrameViewModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(QString title READ title NOTIFY refreshed)
  Q_PROPERTY(QString versionText READ versionText NOTIFY refreshed)
  Q_PROPERTY(QString accountName READ accountName NOTIFY refreshed)
  Q_PROPERTY(QString accountEnglishName READ accountEnglishName NOTIFY refreshed)
  Q_PROPERTY(QString accountIcon READ accountIcon NOTIFY refreshed)
  Q_PROPERTY(QString accountInitial READ accountInitial NOTIFY refreshed)
  Q_PROPERTY(QString splashImage READ splashImage NOTIFY refreshed)
  Q_PROPERTY(QVariantList drawerEntries READ drawerEntries NOTIFY drawerChanged)
  Q_PROPERTY(QVariantList speedDialEntries READ speedDialEntries NOTIFY speedDialChanged)
  // The same entries as row lists, whose delegates take new texts in place.
  Q_PROPERTY(lumvarro::results::RowListModel* drawerRows READ drawerRows CONSTANT)
  Q_PROPERTY(lumvarro::results::RowListModel* speedDialRows READ speedDialRows CONSTANT)
  // The drawer is open or opening. A closed drawer's rows keep the entries they show and take the
  // latest as it opens, before its first frame: a switch of language lays out none of their texts.
  Q_PROPERTY(bool drawerShown READ drawerShown WRITE setDrawerShown NOTIFY drawerShownChanged)
  // The speed dial's entries are open or opening. A closed dial's rows take new texts as it opens;
  // their number follows the entries at once (the window's width sets it).
  Q_PROPERTY(
      bool speedDialShown READ speedDialShown WRITE setSpeedDialShown NOTIFY speedDialShownChanged)
  Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY geometryChanged)
  Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY geometryChanged)
  Q_PROPERTY(qreal bodyWidth READ bodyWidth WRITE setBodyWidth NOTIFY geometryChanged)
  Q_PROPERTY(qreal bodyHeight READ bodyHeight WRITE setBodyHeight NOTIFY geometryChanged)
  Q_PROPERTY(
      qreal actionRowHeight READ actionRowHeight WRITE setActionRowHeight NOTIFY geometryChanged)
  Q_PROPERTY(qreal columnHeight READ columnHeight NOTIFY geometryChanged)
  Q_PROPERTY(QVariantList columns READ columns NOTIFY geometryChanged)
 public:
  // Grid columns, left to right.
  enum Column { characterColumn, gearColumn, panelColumn, damageColumn, actionColumn };
  static constexpr int kColumnCount = 5;

  FrameViewModel(const FrameController& controls, const ThemeController& theme,
                 QObject* parent = nullptr);

  // The version fetch whose outcome the "Official Website" line tells; none until it is given.
  void setNotices(const ServerNotices* notices) { notices_ = notices; }

  void refresh(const BuildState& state, const Translator& tr) override;
  ViewSources sources() const override {
    return {ViewSource::build, ViewSource::language, ViewSource::theme};
  }

  // H for a window height: h - 200 when that is above 800, else 800.
  static qreal columnHeightFor(qreal windowHeight);
  // From this window width on, columns 1 to 4 share a line and each scrolls inside itself.
  static constexpr qreal kSideBySideWidth = 992;
  // Side by side the columns end where the action row still shows below them: H, but no higher
  // than the visible body less the action row, and never below kMinColumnHeight. An unknown body
  // height (0) leaves H.
  static constexpr qreal kMinColumnHeight = 400;
  static qreal fittedColumnHeight(qreal windowHeight, qreal bodyHeight, qreal actionRowHeight);
  // The grid units (of 12) a column spans at a window width.
  static int spanOf(Column column, qreal windowWidth);

  QString title() const { return title_; }
  QString versionText() const { return versionText_; }
  QString accountName() const { return accountName_; }
  QString accountEnglishName() const { return accountEnglishName_; }
  QString accountIcon() const { return accountIcon_; }
  QString accountInitial() const { return accountInitial_; }
  QString splashImage() const { return splashImage_; }
  QVariantList drawerEntries() const;
  QVariantList speedDialEntries() const;
  results::RowListModel* drawerRows() { return &drawerRows_; }
  results::RowListModel* speedDialRows() { return &speedDialRows_; }
  bool drawerShown() const { return drawerShown_; }
  void setDrawerShown(bool shown);
  bool speedDialShown() const { return speedDialShown_; }
  void setSpeedDialShown(bool shown);
  qreal windowWidth() const { return windowWidth_; }
  qreal windowHeight() const { return windowHeight_; }
  qreal bodyWidth() const { return bodyWidth_; }
  qreal bodyHeight() const { return bodyHeight_; }
  qreal actionRowHeight() const { return actionRowHeight_; }
  // The height of the character column, and of columns 2 to 4 while they stand side by side.
  qreal columnHeight() const;
  QVariantList columns() const;

  void setWindowWidth(qreal width);
  void setWindowHeight(qreal height);
  void setBodyWidth(qreal width);
  void setBodyHeight(qreal height);
  void setActionRowHeight(qreal height);

 Q_SIGNALS:
  void refreshed();
  void drawerChanged();
  void drawerShownChanged();
  void speedDialShownChanged();
  void geometryChanged();
  void speedDialChanged();

 private:
  // What the frame's texts, entries and tint are made from, read without composing a text. Equal
  // readings make an equal frame, so a change of the build that moves none of them (a level, a
  // team buff) builds nothing.
  struct Readings {
    QString language;
    std::string character;
    std::string appVersion;
    std::string serverVersion;
    std::string emergencyText;
    bool updateAvailable = false;
    bool spoilerMode = false;
    bool versionCheckFailed = false;
    bool versionCheckWaiting = false;
    QColor tint;
    int pagesRevision = 0;
    qsizetype actionCount = 0;

    bool operator==(const Readings&) const = default;
  };
  Readings read(const BuildState& state, const Translator& tr) const;
  // Tells the drawer's rows the entries they do not show yet.
  void showDrawerRows();
  // Tells the speed dial's rows its entries, while it is shown or where their number changes.
  void showSpeedDialRows();

  const FrameController& controls_;
  const ThemeController& theme_;
  const ServerNotices* notices_ = nullptr;
  std::optional<Readings> read_;  // the readings the frame shown was built from
  QString title_;
  QString versionText_;
  QString accountName_;
  QString accountEnglishName_;
  QString accountIcon_;
  QString accountInitial_;
  QString splashImage_;
  std::vector<DrawerEntry> drawer_;
  // The drawer's character tiles, made again only for another language or spoiler setting.
  std::vector<DrawerEntry> characterTiles_;
  QString characterTilesLanguage_;
  bool characterTilesSpoilers_ = false;
  // The entries of drawer_ for QML, made when first asked for after a change.
  mutable std::optional<QVariantList> drawerEntries_;
  results::RowListModel drawerRows_{results::kEntryRoles};
  bool drawerShown_ = false;
  bool drawerRowsDue_ = false;  // drawerRows_ do not show drawer_
  results::RowListModel speedDialRows_{results::kEntryRoles};
  bool speedDialShown_ = false;
  bool speedDialRowsDue_ = false;  // speedDialRows_ do not show the latest entries
  QStringList speedDialKey_;       // the labels of the entries shown
  QVariantList fixedSpeedDial_;
  QVariantList scrollSpeedDial_;
  QColor columnTint_;
  qreal windowWidth_ = 0;
  qreal windowHeight_ = 0;
  qreal bodyWidth_ = 0;
  qreal bodyHeight_ = 0;
  qreal actionRowHeight_ = 0;
};

}  // namespace lumvarro
