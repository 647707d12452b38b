/*
 * Turns the build state, language, theme and window sizes into the values QML shows for the frame.
 * refresh() gathers its inputs with read(), stops if they equal the last ones, and otherwise
 * recomputes texts, drawer and speed dial, signalling each group where it changed. The size
 * setters work apart from it: they store a size and signal, and columns() and columnHeight()
 * compute the grid at each call. Drawer and speed dial exist both as lists and as row models, and
 * the rows of a closed one may lag until it opens. Anything new that refresh() depends on must
 * also enter read(), or its change goes unnoticed.
 */
#include "screen/layout/frame_view_model.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/messages/message_host.h"
#include "app/page_routes.h"
#include "app/server_notices.h"
#include "app/theme/character_themes.h"
#include "app/theme/material_colors.h"
#include "engine/tables/characters.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/frame_texts.h"
#include "ui/common/picture.h"

namespace lumvarro {
namespace {

using layout::iconUrl;

struct SpeedDialEntry {
  std::string_view label;
  const char* icon;
  const char* action;
  const char* argument;
};

// Always shown, each once its action exists ("Reset Buffs" is built in).
constexpr std::array<SpeedDialEntry, 4> kFixedSpeedDial{{
    {frame_texts::damageCard, "badge", "showSimpleDialogP", ""},
    {frame_texts::resetBuffs, "restart", "resetBuffs", ""},
    {frame_texts::panelAnalysis, "insights", "showSimpleDialogC", ""},
    {frame_texts::pasteBuild, "paste", "pasteBuild", ""},
}};

// Quick scroll, shown below a window width of 1200.
constexpr std::array<SpeedDialEntry, 5> kScrollSpeedDial{{
    {frame_texts::moreFunctions, "wand", "scrollToSection", "actionRowKey"},
    {frame_texts::dmgPanel, "piechart", "scrollToSection", "damagePanelKey"},
    {frame_texts::optionsPanel, "edit", "scrollToSection", "optionsPanelKey"},
    {frame_texts::basicPanel, "barchart", "scrollToSection", "basicPanelKey"},
    {frame_texts::characterStats, "account", "scrollToSection", ""},
}};

// The label is translated here and stored as text, so the stored lists must be built again when
// the language changes; refresh() sees to that through speedDialKey_.
QVariant speedDialVariant(const SpeedDialEntry& entry, const Translator& tr) {
  return QVariantMap{{QStringLiteral("label"), translated(tr, entry.label)},
                     {QStringLiteral("icon"), iconUrl(entry.icon)},
                     {QStringLiteral("action"), QString::fromUtf8(entry.action)},
                     {QStringLiteral("argument"), QString::fromUtf8(entry.argument)}};
}

}  // namespace

// Works out for the delegate what it would otherwise have to test: a header gets a grey band, an
// entry a transparent background, and hasSubtitle tells whether there is a second line.
QVariant DrawerEntry::toVariant() const {
  const bool isHeader = kind == u"header";
  return QVariantMap{
      {QStringLiteral("kind"), kind},
      {QStringLiteral("header"), isHeader},
      {QStringLiteral("background"),
       isHeader ? material::color(material::Swatch::grey, 400) : QColor(Qt::transparent)},
      {QStringLiteral("hasSubtitle"), !subtitle.isEmpty()},
      {QStringLiteral("title"), title},
      {QStringLiteral("subtitle"), subtitle},
      {QStringLiteral("subtitleColor"), subtitleColor},
      {QStringLiteral("icon"), icon},
      {QStringLiteral("iconImage"), iconImage},
      {QStringLiteral("action"), action},
      {QStringLiteral("argument"), argument}};
}

// Both references are kept, so the controller and the theme must outlive this object. Texts and
// entries stay empty until the first refresh().
FrameViewModel::FrameViewModel(const FrameController& controls, const ThemeController& theme,
                               QObject* parent)
    : QObject(parent), controls_(controls), theme_(theme) {}

// The two branches meet at a window height of 1000: 1080 gives 880, while 900 would give 700 and
// so gets 800.
qreal FrameViewModel::columnHeightFor(qreal windowHeight) {
  return windowHeight - 200 > 800 ? windowHeight - 200 : 800;
}

qreal FrameViewModel::fittedColumnHeight(qreal windowHeight, qreal bodyHeight,
                                         qreal actionRowHeight) {
  // With a window of 1080, a body of 700 and an action row of 120, full is 880 and the result 580.
  // A body of 450 would leave 330, which the outer max raises to 400.
  const qreal full = columnHeightFor(windowHeight);
  if (bodyHeight <= 0) return full;
  return std::max(kMinColumnHeight, std::min(full, bodyHeight - actionRowHeight));
}

qreal FrameViewModel::columnHeight() const {
  // Stacked columns ignore the body and action row heights, as the action row then follows further
  // down the page and need not show below them.
  if (windowWidth_ < kSideBySideWidth) return columnHeightFor(windowHeight_);
  return fittedColumnHeight(windowHeight_, bodyHeight_, actionRowHeight_);
}

// Side by side (lg and xl) the four columns share a line and the action row takes the whole next
// line, where its buttons and sliders fit on the fewest lines.
int FrameViewModel::spanOf(Column column, qreal windowWidth) {
  const bool wide = windowWidth >= kSideBySideWidth;
  if (column == actionColumn) return 12;
  return wide ? 3 : 12;
}

// The values fill Readings by position, so their order must match its fields. The page revision
// and the action count stand for what inDrawer() and hasAction() answer later in refresh().
// Without notices both check flags read false.
FrameViewModel::Readings FrameViewModel::read(const BuildState& state, const Translator& tr) const {
  return {tr.language(),
          state.character,
          state.appversion,
          state.serverversion,
          state.emergencytext,
          state.updateavailable,
          state.spoilermode,
          notices_ && notices_->versionCheckFailed(),
          notices_ && notices_->versionCheckWaiting(),
          theme_.lightPrimary(),
          controls_.pages().revision(),
          controls_.actionCount()};
}

void FrameViewModel::refresh(const BuildState& state, const Translator& tr) {
  Readings readings = read(state, tr);
  // read_ is empty before the first call, so that one passes. Setting the notices or a change in
  // their state does not rebuild by itself: it is noticed at the next refresh().
  if (readings == read_) return;
  read_ = std::move(readings);
  const CharacterRow* character = findCharacter(state.character);
  const QString characterName = tr.translateUtf8(state.character);
  // Returns references to the members, so each call sees their present values; a text added to the
  // refreshed signal belongs in this tie as well.
  const auto texts = [this] {
    return std::tie(title_, versionText_, accountName_, accountEnglishName_, accountIcon_,
                    accountInitial_, splashImage_);
  };
  // The lambda takes its arguments by value to get real copies. Kept as references, the old texts
  // would change along with the members and the comparison below would never find a difference.
  const auto textsBefore =
      std::apply([](auto... text) { return std::make_tuple(text...); }, texts());

  title_ = translated(tr, frame_texts::title);
  versionText_ = translated(tr, frame_texts::versionPrefix) + characterName +
                 QString::fromStdString(state.appversion);
  accountName_ = characterName;
  // A key not found in the table leaves the English name, icon and splash image empty; the name
  // and the initial are still made from the key.
  accountEnglishName_ = character ? QString::fromUtf8(character->en) : QString();
  accountIcon_ = character ? layout::assetUrl(character->iconimage) : QString();
  accountInitial_ = layout::characterMonogram(state.character);
  splashImage_ = character ? layout::assetUrl(character->splashimage) : QString();

  // What the player must know of (a notice, a new version, a failed check) in the red of an
  // error message, which reads on the drawer.
  const QColor red = messageColor(MessageKind::error);
  // Fields are filled by position: the three empty ones are subtitle, subtitle colour and icon, so
  // the icon's URL lands in iconImage. The field named icon stays empty here and carries a
  // monogram in the character tiles.
  const auto entry = [&](std::string_view title, const char* icon, const char* action,
                         const QString& argument = {}) {
    return DrawerEntry{QStringLiteral("entry"), translated(tr, title),     {},      {}, {},
                       iconUrl(icon),           QString::fromUtf8(action), argument};
  };
  const auto header = [&](std::string_view title) {
    return DrawerEntry{QStringLiteral("header"), translated(tr, title)};
  };
  const auto page = [&](std::string_view title, const char* icon, const char* pageName) {
    return entry(title, icon, "openPage", QString::fromUtf8(pageName));
  };

  std::vector<DrawerEntry> entries;
  // Built once and placed by urgency: at the top while there is an emergency text, otherwise as
  // the very last entry, at the end of this method. It is copied in, since the variable is needed
  // until then.
  DrawerEntry notifications =
      entry(frame_texts::notifications, "notifications", "openNotificationsFromDrawer");
  notifications.subtitle = QString::fromStdString(state.emergencytext);
  notifications.subtitleColor = red;
  if (!state.emergencytext.empty()) entries.push_back(notifications);

  DrawerEntry website = entry(frame_texts::officialWebsite, "web", "openOfficialWebsiteFromDrawer");
  // The order decides which line wins: a known update hides a failed or waiting check, and the
  // line for the latest version is left for when none of the three holds.
  if (state.updateavailable) {
    website.subtitle = translated(tr, frame_texts::newVersion) +
                       QString::fromStdString(state.serverversion) +
                       translated(tr, frame_texts::isAvailable);
    website.subtitleColor = red;
  } else if (notices_ && notices_->versionCheckFailed()) {
    website.subtitle = translated(tr, frame_texts::versionCheckFailed);
    website.subtitleColor = red;
  } else if (notices_ && notices_->versionCheckWaiting()) {
    website.subtitle = translated(tr, frame_texts::checkingVersion);
  } else {
    website.subtitle = translated(tr, frame_texts::latestVersion);
  }
  entries.push_back(website);

  const PageRoutes& pages = controls_.pages();
  // The language is told by the translation, not by its code: the entry appears where this text
  // translates to exactly the Chinese wording.
  if (translated(tr, frame_texts::recommendedVideo) ==
          QString::fromUtf8(frame_texts::recommendedVideoInChinese) &&
      pages.inDrawer(QStringLiteral("VideoPage")))
    entries.push_back(page(frame_texts::recommendedVideo, "movie", "VideoPage"));
  if (pages.inDrawer(QStringLiteral("ZorurArezPage")))
    entries.push_back(page(frame_texts::zorurArez, "trophy", "ZorurArezPage"));
  if (pages.inDrawer(QStringLiteral("WebsitePage")))
    entries.push_back(page(frame_texts::genshinToolbox, "toolkit", "WebsitePage"));

  entries.push_back(header(frame_texts::characterHeader));
  // The tiles depend on the language and the spoiler setting alone, so a mere change of character
  // reuses them. A tile that came to show anything else would need that in this condition too.
  if (characterTiles_.empty() || characterTilesLanguage_ != tr.language() ||
      characterTilesSpoilers_ != state.spoilermode) {
    characterTiles_.clear();
    for (const CharacterRow& row : characterTable) {
      if (row.spoiler && !state.spoilermode) continue;
      // The empty icon name is a filler: iconImage is replaced on the next line. The untranslated
      // key goes along as the argument, so the action does not depend on the language.
      DrawerEntry tile = entry(row.key, "", "selectCharacter", QString::fromUtf8(row.key));
      tile.iconImage = layout::assetUrl(row.iconimage);
      tile.icon = layout::characterMonogram(row.key);
      characterTiles_.push_back(std::move(tile));
    }
    characterTilesLanguage_ = tr.language();
    characterTilesSpoilers_ = state.spoilermode;
  }
  // Copied, not moved, because characterTiles_ must survive for the next refresh.
  entries.insert(entries.end(), characterTiles_.begin(), characterTiles_.end());

  entries.push_back(header(frame_texts::languagesHeader));
  // Written out without entry(), which would translate the title: each language keeps its own
  // name, so that its readers find it whatever language is set.
  entries.push_back({QStringLiteral("entry"),
                     QStringLiteral("English"),
                     {},
                     {},
                     {},
                     iconUrl("language"),
                     QStringLiteral("selectEnglish")});
  entries.push_back({QStringLiteral("entry"),
                     QStringLiteral("简体中文"),
                     {},
                     {},
                     {},
                     iconUrl("language"),
                     QStringLiteral("selectSimplifiedChinese")});
  entries.push_back({QStringLiteral("entry"),
                     QStringLiteral("日本語"),
                     {},
                     {},
                     {},
                     iconUrl("language"),
                     QStringLiteral("selectJapanese")});

  entries.push_back(header(frame_texts::settingsHeader));
  // "App Icon" and "Setup Widget" belong to iOS builds only: elsewhere their pages are not
  // offered in the drawer.
  if (pages.inDrawer(QStringLiteral("AppIconPage")))
    entries.push_back(page(frame_texts::appIcon, "", "AppIconPage"));
  if (pages.inDrawer(QStringLiteral("AppWidgetPage")))
    entries.push_back(page(frame_texts::setupWidget, "", "AppWidgetPage"));
  if (state.emergencytext.empty()) entries.push_back(notifications);

  // Only what differs from the frame as shown is converted for QML and told to it: a new drawer
  // list makes the drawer's entries anew, told to its rows while the drawer is shown.
  if (textsBefore != texts()) Q_EMIT refreshed();
  if (entries != drawer_) {
    // The cached list is dropped and the rows marked due before showDrawerRows(): it reads the
    // list through drawerEntries() and does nothing unless rows are due. The signal comes last, so
    // that its listeners read the new entries.
    drawer_ = std::move(entries);
    drawerEntries_.reset();
    drawerRowsDue_ = true;
    if (drawerShown_) showDrawerRows();
    Q_EMIT drawerChanged();
  }

  // The pointers lead into constant tables of static lifetime, so they stay valid.
  QList<const SpeedDialEntry*> fixedShown;
  for (const SpeedDialEntry& e : kFixedSpeedDial)
    if (QString::fromUtf8(e.action) == u"resetBuffs" ||
        controls_.hasAction(QString::fromUtf8(e.action)))
      fixedShown.append(&e);
  // Labels alone tell a change, as icon, action and argument are fixed for each entry: a new
  // language alters the texts, a newly registered action the number. With all shown there are 4 +
  // 5 = 9 labels. The scroll entries count at any width, since the width is applied later, in
  // speedDialEntries().
  QStringList speedDialKey;
  for (const SpeedDialEntry* e : fixedShown) speedDialKey << translated(tr, e->label);
  for (const SpeedDialEntry& e : kScrollSpeedDial) speedDialKey << translated(tr, e.label);
  if (speedDialKey != speedDialKey_) {
    speedDialKey_ = speedDialKey;
    fixedSpeedDial_.clear();
    for (const SpeedDialEntry* e : fixedShown) fixedSpeedDial_.push_back(speedDialVariant(*e, tr));
    scrollSpeedDial_.clear();
    for (const SpeedDialEntry& e : kScrollSpeedDial)
      scrollSpeedDial_.push_back(speedDialVariant(e, tr));
    showSpeedDialRows();
    Q_EMIT speedDialChanged();
  }

  // The columns' tints follow the theme.
  if (const QColor tint = theme_.lightPrimary(); tint != columnTint_) {
    columnTint_ = tint;
    Q_EMIT geometryChanged();
  }
}

QVariantList FrameViewModel::drawerEntries() const {
  // Converted at the first request after a change and kept, so the property and the rows share one
  // conversion. refresh() must reset it whenever drawer_ changes.
  if (!drawerEntries_) {
    drawerEntries_.emplace();
    for (const DrawerEntry& e : drawer_) drawerEntries_->push_back(e.toVariant());
  }
  return *drawerEntries_;
}

void FrameViewModel::setDrawerShown(bool shown) {
  if (shown == drawerShown_) return;
  drawerShown_ = shown;
  // The rows are brought up to date before the signal, so whoever reacts to the opening finds them
  // current.
  if (shown) showDrawerRows();
  Q_EMIT drawerShownChanged();
}

void FrameViewModel::showDrawerRows() {
  // Reads and clears the flag in one step, so opening a drawer that has not changed since costs
  // nothing.
  if (!std::exchange(drawerRowsDue_, false)) return;
  results::showEntries(drawerRows_, drawerEntries());
}

void FrameViewModel::setSpeedDialShown(bool shown) {
  if (shown == speedDialShown_) return;
  // Must be set before showSpeedDialRows(), which would otherwise take the dial for closed and
  // postpone the rows once more.
  speedDialShown_ = shown;
  if (shown && speedDialRowsDue_) showSpeedDialRows();
  Q_EMIT speedDialShownChanged();
}

void FrameViewModel::showSpeedDialRows() {
  const QVariantList entries = speedDialEntries();
  // Rows are postponed when the dial is closed and their number stays the same. A new language
  // turns 9 rows into 9 and waits; widening the window from 1100 to 1300 turns 9 into 4 and is
  // shown at once.
  speedDialRowsDue_ = !speedDialShown_ && entries.size() == speedDialRows_.count();
  if (!speedDialRowsDue_) results::showEntries(speedDialRows_, entries);
}

QVariantList FrameViewModel::speedDialEntries() const {
  QVariantList list = fixedSpeedDial_;
  // Until a width is set it is 0, so the scroll entries are included at first.
  if (windowWidth_ < 1200) list.append(scrollSpeedDial_);
  return list;
}

QVariantList FrameViewModel::columns() const {
  // Names and tints are both indexed by Column, so their order must follow that enum.
  static constexpr std::array<const char*, kColumnCount> kNames{
      "characterColumn", "gearColumn", "panelColumn", "damageColumn", "actionColumn"};
  const std::array<QColor, kColumnCount> tints{
      theme_.lightPrimary(), material::color(material::Swatch::lightGreen, 50),
      material::color(material::Swatch::yellow, 50), material::color(material::Swatch::red, 50),
      material::color(material::Swatch::grey, 50)};
  const qreal height = columnHeight();
  // Side by side every column scrolls inside itself, so the options of the panel column and the
  // damage figures of the next column can be read together.
  const bool wide = windowWidth_ >= kSideBySideWidth;

  QVariantList list;
  int unit = 0;  // where the column starts on its line of 12 units
  for (int i = 0; i < kColumnCount; ++i) {
    const auto column = static_cast<Column>(i);
    const int span = spanOf(column, windowWidth_);
    // Starts a new line when the span does not fit. Four spans of 3 bring unit to 12, so the
    // action column wraps to 0; in a narrow window every column after the first wraps.
    if (unit + span > 12) unit = 0;
    // Whole pixels from the line's edges, so that a full line never exceeds the body's width.
    const qreal left = std::floor(unit * bodyWidth_ / 12);
    const qreal right = std::floor((unit + span) * bodyWidth_ / 12);
    unit += span;
    // The character column has a fixed height at any width, the next three only side by side, the
    // action column never. The height is sent for all five, so the flag tells where it counts.
    const bool fixed = column == characterColumn || (column != actionColumn && wide);
    list.push_back(QVariantMap{{QStringLiteral("name"), QString::fromUtf8(kNames[i])},
                               {QStringLiteral("span"), span},
                               {QStringLiteral("width"), right - left},
                               {QStringLiteral("fixedHeight"), fixed},
                               {QStringLiteral("height"), height},
                               {QStringLiteral("tint"), tints[static_cast<std::size_t>(i)]}});
  }
  return list;
}

void FrameViewModel::setWindowWidth(qreal width) {
  // An unchanged size signals nothing, here and in the setters below, so a view that writes its
  // size back in answer to geometryChanged comes to rest.
  if (width == windowWidth_) return;
  windowWidth_ = width;
  Q_EMIT geometryChanged();
  // The width also decides whether the scroll entries are part of the dial, so its rows are
  // checked before the signal.
  showSpeedDialRows();
  Q_EMIT speedDialChanged();
}

void FrameViewModel::setWindowHeight(qreal height) {
  if (height == windowHeight_) return;
  windowHeight_ = height;
  Q_EMIT geometryChanged();
}

void FrameViewModel::setBodyWidth(qreal width) {
  if (width == bodyWidth_) return;
  bodyWidth_ = width;
  Q_EMIT geometryChanged();
}

void FrameViewModel::setBodyHeight(qreal height) {
  // A height of 0 counts as not yet known, and columnHeight() then leaves the body out of account.
  if (height == bodyHeight_) return;
  bodyHeight_ = height;
  Q_EMIT geometryChanged();
}

void FrameViewModel::setActionRowHeight(qreal height) {
  if (height == actionRowHeight_) return;
  // Side by side, a taller action row shortens the columns above it, down to kMinColumnHeight.
  actionRowHeight_ = height;
  Q_EMIT geometryChanged();
}

}  // namespace lumvarro
