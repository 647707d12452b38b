/*
 * Turns the action names sent by the drawer, the speed dial and the background tap into state
 * writes, language changes, page signals or scrolling. Control enters through activate, which
 * compares the name with its own list and passes what it does not know to the callbacks stored by
 * provideAction. The functions in handlers write the build state through the home object and
 * finish with its change step. Pages are not opened here: signals carry the address and the
 * section to whoever is connected. Quick scrolling has no effect until setScrollView has supplied
 * the body's view.
 */
#include "screen/handlers/frame_controls.h"

#include <QDebug>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QQuickWindow>
#include <algorithm>

#include "app/build_settings.h"
#include "app/i18n/language_choice.h"
#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/logging.h"
#include "app/messages/message_texts.h"
#include "app/my_home_page_state.h"
#include "app/page_routes.h"
#include "app/services/url_opener.h"
#include "app/theme/character_themes.h"
#include "engine/tables/characters.h"

namespace lumvarro {
namespace handlers {

// Pointers to members let one loop clear all the switches. The size is written out, so a longer
// list fails to compile, while a shorter one would leave null pointers at the end that resetBuffs
// must not use; change the number together with the list. The amounts behind the manual switches
// are absent, so a reset keeps what was typed.
const std::array<bool BuildState::*, 48> kResetBuffToggles{
    &BuildState::vsetOn,
    &BuildState::pyro2On,
    &BuildState::hydro2On,
    &BuildState::tena4pOn,
    &BuildState::nob4pOn,
    &BuildState::cryo2On,
    &BuildState::geo2On,
    &BuildState::dendro2On,
    &BuildState::dendro2p1On,
    &BuildState::dendro2p2On,
    &BuildState::deepwood4On,
    &BuildState::zhonglieOn,
    &BuildState::dragonslayerOn,
    &BuildState::bennetqOn,
    &BuildState::bennetc1On,
    &BuildState::kujoeOn,
    &BuildState::kazuhatOn,
    &BuildState::superconductOn,
    &BuildState::raideneOn,
    &BuildState::goroue1On,
    &BuildState::goroue3On,
    &BuildState::goroutalentOn,
    &BuildState::shenheepressOn,
    &BuildState::shenheeholdOn,
    &BuildState::shenheqOn,
    &BuildState::yunjinqOn,
    &BuildState::yunjinc2On,
    &BuildState::monaqOn,
    &BuildState::elegyfortheendbuffOn,
    &BuildState::freedomswornbuffOn,
    &BuildState::faruzanqOn,
    &BuildState::faruzantalentOn,
    &BuildState::faruzanc6On,
    &BuildState::gorouc6On,
    &BuildState::kujouc6On,
    &BuildState::nahidaconstellation2On1,
    &BuildState::nahidaconstellation2On2,
    &BuildState::manualatkOn,
    &BuildState::manualbasicatkOn,
    &BuildState::manualatkpercentOn,
    &BuildState::manualhppercentOn,
    &BuildState::manualdefpercentOn,
    &BuildState::manualCRpercentOn,
    &BuildState::manualCDpercentOn,
    &BuildState::manualERpercentOn,
    &BuildState::manualEMOn,
    &BuildState::manualDMGpercentOn,
    &BuildState::manualresdebuffOn,
};

void resetBuffs(MyHomePageState& home) {
  for (bool BuildState::*toggle : kResetBuffToggles) home.state().*toggle = false;
  // Runs once after the loop, so the change step sees all switches off and not a half-cleared
  // build.
  home.change();
}

void activateSpoilerMode(MyHomePageState& home, bool recognised) {
  // This function only ever switches the mode on; a false leaves an earlier true in place.
  if (!recognised) return;
  home.state().spoilermode = true;
  qCDebug(lcScreen) << "unreleased-content mode on";
  home.messages()->show(translated(home.translator(), message_texts::unreleasedContent),
                        MessageKind::error, MessageHost::kOneDayMs);
  home.change();
}

void selectCharacter(MyHomePageState& home, std::string_view key) {
  const CharacterRow* row = findCharacter(key);
  if (!row) return;
  // State and theme are written inside one change step. The lambda captures by reference, so it
  // has to run before this function returns. An unknown key never gets here and leaves both
  // untouched.
  home.change([&] {
    home.state().character = std::string(key);
    home.theme().setThemeId(row->color);
  });
}

}  // namespace handlers

// Keeps references to the five services, so each of them must outlive the controller.
FrameController::FrameController(MyHomePageState& home, Preferences& preferences,
                                 UrlOpener& urlOpener, const PageRoutes& pages,
                                 const BuildSettings& settings, QObject* parent)
    : QObject(parent),
      home_(home),
      preferences_(preferences),
      urlOpener_(urlOpener),
      pages_(pages),
      settings_(settings) {}

// Providing a name again replaces the earlier callback.
void FrameController::provideAction(const QString& name, std::function<void()> action) {
  actions_.insert(name, std::move(action));
}

void FrameController::activate(const QString& action, const QString& argument) {
  if (action == u"selectCharacter") {
    handlers::selectCharacter(home_, argument.toStdString());
    Q_EMIT characterPicked();
  } else if (action == u"selectEnglish") {
    selectLanguage(QStringLiteral("en"));
  } else if (action == u"selectSimplifiedChinese") {
    selectLanguage(QStringLiteral("zh"));
  } else if (action == u"selectJapanese") {
    selectLanguage(QStringLiteral("ja"));
  } else if (action == u"openOfficialWebsiteFromDrawer") {
    // The configured address goes through the translator first, so the current language can decide
    // which page opens.
    urlOpener_.open(QUrl(home_.translator().translate(settings_.websiteUrl)));
  } else if (action == u"openNotificationsFromDrawer") {
    // The drawer's entry has its own name but shares the callback provided as "showSimpleDialogN".
    runAction(QStringLiteral("showSimpleDialogN"));
  } else if (action == u"openPage") {
    openPage(argument);
  } else if (action == u"resetBuffs") {
    handlers::resetBuffs(home_);
  } else if (action == u"scrollToSection") {
    scrollToSection(argument);
  } else {
    // Names without a branch above are looked up among the provided actions; one that nobody
    // provided is ignored.
    runAction(action);
  }
}

void FrameController::selectLanguage(const QString& code) {
  // The preference is written only when the translator reports success, so a refused code does not
  // replace the stored one.
  if (home_.translator().setLanguage(code)) storeLanguage(preferences_, code);
}

void FrameController::openPage(const QString& name) {
  if (pages_.has(name)) Q_EMIT pageRequested(pages_.page(name), pages_.section(name));
}

void FrameController::openPageOverMain(const QString& name) {
  if (pages_.has(name)) Q_EMIT pageOverMainRequested(pages_.page(name), pages_.section(name));
}

void FrameController::runAction(const QString& name) {
  const auto found = actions_.constFind(name);
  // The second test skips an empty std::function, which would throw when called.
  if (found != actions_.constEnd() && *found) (*found)();
}

void FrameController::unfocusOnTap(QQuickItem* scope) {
  if (!scope || !scope->window()) return;
  QQuickItem* focused = scope->window()->activeFocusItem();
  // Focus moves only when it sits on a descendant of the scope. An item outside the scope, such as
  // one in another part of the window, keeps it.
  if (focused && focused != scope && scope->isAncestorOf(focused)) scope->forceActiveFocus();
}

void FrameController::setScrollView(QQuickItem* flickable) {
  // Held in a QPointer, which turns null when the item is destroyed, so scrollToSection can test
  // it at any time.
  scrollView_ = flickable;
}

namespace {

QQuickItem* findByObjectName(QQuickItem* root, const QString& name) {
  // Depth-first over the visual children: a child is tested before its own subtree, and the first
  // match wins when names repeat. The root itself is not tested.
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = findByObjectName(child, name)) return found;
  }
  return nullptr;
}

// The nearest scroll view whose content holds `item`, or nullptr.
QQuickItem* enclosingScrollView(QQuickItem* item) {
  // Starts at the parent, so passing a scroll view yields the one around it; scrollToSection uses
  // this to climb outwards.
  for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
    if (up->inherits("QQuickFlickable")) return up;
  }
  return nullptr;
}

// Moves a scroll view to a content offset over 400 ms along the ease-in-out curve.
void animateTo(QQuickItem* view, qreal offset) {
  // No start value is set, so the move begins at the current contentY. The view owns the
  // animation, which goes when it stops or when the view is destroyed, whichever comes first.
  auto* animation = new QPropertyAnimation(view, "contentY", view);
  QEasingCurve easeInOut(QEasingCurve::BezierSpline);
  easeInOut.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
  animation->setEasingCurve(easeInOut);
  animation->setDuration(400);
  animation->setEndValue(offset);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QQuickItem* contentOf(QQuickItem* view) {
  return view->property("contentItem").value<QQuickItem*>();
}

qreal clampedOffset(QQuickItem* view, qreal offset) {
  // Content shorter than the view would give a negative limit, and std::clamp needs its upper
  // bound at or above the lower. Height 800 with content 2000 allows 0 to 1200, so 1500 becomes
  // 1200; with content 500 the only offset is 0.
  const qreal maxOffset =
      std::max<qreal>(0, view->property("contentHeight").toReal() - view->height());
  return std::clamp<qreal>(offset, 0, maxOffset);
}

}  // namespace

// The keyed part's top comes to the top of the visible area, as far as the scroll ranges allow.
// A part inside a column that scrolls on its own (side by side on wide windows) is brought to the
// top of that column, and the column into view on the body.
void FrameController::scrollToSection(const QString& key) {
  if (!scrollView_) return;
  QQuickItem* content = contentOf(scrollView_);
  if (!content) return;
  if (key.isEmpty()) {
    animateTo(scrollView_, 0);
    return;
  }
  QQuickItem* target = findByObjectName(content, key);
  if (!target) return;
  QQuickItem* view = enclosingScrollView(target);
  if (!view) return;
  // Measured in the content's coordinates, which do not shift with scrolling, so the value
  // compares directly with contentY.
  qreal top = target->mapToItem(contentOf(view), QPointF(0, 0)).y();
  // Works from the innermost view out to the body, using each view's final offset because the
  // animations have only just started. Say the part is at 900 in a column that can scroll to 700:
  // it ends 200 below the column's top, and with the column at 300 in the body the next target is
  // 500.
  while (view) {
    const qreal offset = clampedOffset(view, top);
    if (offset != view->property("contentY").toReal()) animateTo(view, offset);
    if (view == scrollView_) break;
    QQuickItem* outer = enclosingScrollView(view);
    if (!outer) break;
    // Where the part stands in the outer view's content once this view has moved.
    top = view->mapToItem(contentOf(outer), QPointF(0, 0)).y() + top - offset;
    view = outer;
  }
}

}  // namespace lumvarro
