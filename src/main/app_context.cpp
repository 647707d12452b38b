#include "main/app_context.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QSessionManager>
#include <utility>

#include "app/i18n/language_choice.h"
#include "main/app_entry.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/handlers/option_handlers.h"
#include "ui/common/cjk_face.h"
#include "ui/common/text_layout_deferral.h"

namespace lumvarro {
namespace {

// The access code of the unreleased-content mode: a stroke to the right, then one down.
const std::vector<gestures::Direction> kSpoilerSequence{gestures::Direction::right,
                                                        gestures::Direction::down};

}  // namespace

AppContext::AppContext(AppOptions options, QObject* parent)
    : QObject(parent),
      settings_(BuildSettings::load()),
      serviceSettings_(ServiceSettings::load()),
      platform_(options.platform),
      systemLanguage_(QLocale::languageToCode(options.systemLocale.language())),
      preferences_(std::make_unique<Preferences>(options.preferencesPath)),
      urlOpener_(options.urlOpener ? std::move(options.urlOpener)
                                   : std::make_unique<DesktopUrlOpener>()),
      translator_(std::make_unique<Translator>()),
      theme_(std::make_unique<ThemeController>(*preferences_)) {
  credentials_ = options.credentials ? std::move(options.credentials)
                                     : std::make_unique<SystemCredentialStore>();
  widgetChannel_ = options.widgetChannel ? std::move(options.widgetChannel)
                                         : std::make_unique<DesktopWidgetChannel>();
  appIconChannel_ = options.appIconChannel ? std::move(options.appIconChannel)
                                           : std::make_unique<DesktopAppIconChannel>();
  const int httpTimeoutMs = options.record.httpTimeoutMs;
  translator_->setLanguage(startLanguage(*preferences_, options.systemLocale));
  // Chinese or Japanese characters take the forms of the app's language from the start. On a
  // switch the app font names the new face at once, for the texts the refresh makes. The texts
  // already made are given it where they need it: from English into Chinese or Japanese, before
  // they get their new strings, while they still show Latin ones (figures, which keep theirs, are
  // left as they are); between Chinese and Japanese, in the step of the refresh that gives them
  // their new strings, their layout held until they have both, so each is laid out once; into
  // English, once they show theirs, in the step of the refresh that gave them, which leaves the
  // face of the language left to every text without Han characters, to be used again on a switch
  // back. Every text is given its face in the step that gives it its string, never on a later
  // signal: what a switch draws does not depend on the timing of its frames.
  nameCjkFaceOfLanguage();
  cjkShown_ = translator_->language() != QLatin1String("en");
  connect(translator_.get(), &Translator::languageChanged, this, [this] {
    TextLayoutDeferral::instance().complete();
    const bool fromCjk = std::exchange(cjkShown_, translator_->language() != QLatin1String("en"));
    nameCjkFaceInAppFont(cjkFaceLanguage());
    holdForCjkFace_ = fromCjk && cjkShown_;
    if (std::exchange(scriptSwitched_, fromCjk != cjkShown_) != scriptSwitched_)
      Q_EMIT scriptSwitchedChanged();
    if (cjkShown_ && !fromCjk) giveCjkFaceToWindows(CjkFaceGiving::ahead);
  });
  theme_->restoreStored();

  home_ = std::make_unique<MyHomePageState>(*theme_, *translator_);
  connect(home_.get(), &MyHomePageState::refreshing, this, [this](ViewSources changed) {
    // The texts a language switch left to lay out after its frame are laid out before any redraw
    // changes what stands above them or what they show.
    TextLayoutDeferral::instance().complete();
    // Only a refresh that shows another language and changes nothing else: a text held repaints
    // for no other change (cjk_face_hold.h).
    if (std::exchange(holdForCjkFace_, false) && changed == ViewSource::language)
      holdTextsForCjkFace();
  });
  // Before `redrawn`, whose binding marks the whole-window repaint for the next frame after the
  // texts released here: the scene graph takes the items marked last first, and the whole window
  // then enters the frame's region before the old nodes of those texts leave it (full_repaint.h).
  connect(home_.get(), &MyHomePageState::refreshed, this, [] { releaseTextsForCjkFace(); });
  // Every redraw (a language switch makes one too) lets go of text layouts and nodes, a character
  // or language switch of much of the window, and of QML objects too (rows of another kind): the
  // freed pages go back to the system once the window is quiet again.
  connect(home_.get(), &MyHomePageState::redrawn, this,
          [this] { freedMemory_.afterRedraw(home_->state().character, translator_->language()); });
  home_->state().appversion = settings_.appVersion.toStdString();
  handlers_ = std::make_unique<HandlerRegistry>(*home_);
  handlers_->addTable(handlers::inputCardHandlers());
  for (const auto table : handlers::optionHandlerTables()) handlers_->addTable(table);
  controls_ =
      std::make_unique<FrameController>(*home_, *preferences_, *urlOpener_, pages_, settings_);
  frame_ = std::make_unique<FrameViewModel>(*controls_, *theme_);
  home_->addViewModel(frame_.get());
  inputs_ = std::make_unique<InputCards>(*home_);
  statDialogs_ = std::make_unique<StatEntryDialogs>(*home_);
  analysis_ = std::make_unique<PanelAnalysis>(*home_);
  controls_->provideAction(QStringLiteral("showSimpleDialogC"), [home = home_.get()] {
    home->dialogs().open(dialog_names::panelAnalysis);
  });
  panels_ = std::make_unique<StatPanels>(*home_);
  options_ = std::make_unique<OptionsColumn>(*home_, *handlers_);
  damage_ = std::make_unique<DamagePanels>(*home_);
  swipe_ = std::make_unique<SwipeTracker>(gestures::SwipeSequenceRecognizer::ofLines(
      kSpoilerSequence,
      [home = home_.get()](bool recognised) { handlers::activateSpoilerMode(*home, recognised); }));

  record_ = std::make_unique<RecordFeatures>(*home_, *preferences_, *urlOpener_, *controls_,
                                             std::move(options.record));
  home_->setStartupJobs(record_.get());
  frame_->setNotices(record_->notices());
  damageCard_ = std::make_unique<DamageCard>(*home_, record_->fileDialogs());
  controls_->provideAction(QStringLiteral("showSimpleDialogP"), [home = home_.get()] {
    home->dialogs().open(dialog_names::damageCard);
  });

  devicePages_ = std::make_unique<DevicePages>(
      DevicePages::Services{{*preferences_, *credentials_, *widgetChannel_, *urlOpener_,
                             *home_->messages(), *translator_, serviceSettings_, platform_},
                            *appIconChannel_});
  devicePages_->addRoutes(pages_);
  contentPages_ = std::make_unique<ContentPages>(
      ContentPages::Services{{serviceSettings_, *translator_, *urlOpener_, record_->clipboard(),
                              *preferences_, *home_->messages()},
                             httpTimeoutMs});
  contentPages_->addRoutes(pages_);
  record_->channels()->setSavedBuildsOpener(
      [controls = controls_.get()] { controls->openPageOverMain(ContentPages::kSavedBuildsPage); });
  connect(record_->deepLinks(), &DeepLinks::widgetPageRequested, controls_.get(), [this] {
    home_->backToMainScreen();  // every dialog and page above the main screen closes
    controls_->openPageOverMain(DevicePages::kWidgetPage);
  });
  profileImport_ = std::make_unique<ProfileImport>(
      *home_, *preferences_,
      ProfileImport::Service{serviceSettings_.profileUrl, serviceSettings_.appVersion,
                             httpTimeoutMs});
  connect(record_->deepLinks(), &DeepLinks::profileImportRequested, profileImport_.get(),
          &ProfileImport::openAppImportUIDPage);

  home_->initState();
  home_->change();
  saveBuildAsTheAppEnds();
}

AppContext::~AppContext() = default;

void AppContext::followLaunchLink(const QString& link) {
  record_->deepLinks()->handleUniLink(link);
}

QQuickWindow* AppContext::loadMainWindow(QQmlApplicationEngine& engine) {
  // Qt 6.4 does not search the resource folder of qt_add_qml_module by default.
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(this)}});
  engine.load(kMainQml);
  // The file selector the engine sets up as it loads looks every picture address up again, in
  // the resource tree and on disk, each time an icon is tinted or a source is set; the app keeps
  // no file variants for it to choose from.
  for (QQmlAbstractUrlInterceptor* interceptor : engine.urlInterceptors())
    engine.removeUrlInterceptor(interceptor);
  if (engine.rootObjects().isEmpty()) return nullptr;
  // A switch leaves the script engine holding the wrappers of the objects it let go of, until its
  // next collection: collected at the quiet moment after a switch, their memory goes back with the
  // rest.
  freedMemory_.freeFirst([engine = QPointer<QQmlEngine>(&engine)] {
    if (engine) engine->collectGarbage();
  });
  QQuickWindow* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constLast());
  if (!window) return nullptr;
  showRedrawsAtOnce(*window);
  warmAfterFirstFrame(*window);
  // The window's controls take their font from the style, which took the app font of the time
  // the process made its first window: the window names the app font's faces itself.
  nameCjkFaceOfLanguage();
  if (QmlFileDialogs* files = record_->qmlFileDialogs())
    connect(files, &QmlFileDialogs::wordsOutdated, &engine, &QQmlEngine::retranslate);
  // The player closes the window: the build of the last seconds is saved, not only the one of the
  // last auto-save (eventFilter).
  window->installEventFilter(this);
  return window;
}

QString AppContext::cjkFaceLanguage() const {
  const QString language = translator_->language();
  return language != QLatin1String("en") ? language : systemLanguage_;
}

void AppContext::nameCjkFaceOfLanguage() {
  nameCjkFace(cjkFaceLanguage());
}

bool AppContext::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) record_->channels()->autoSave();
  return QObject::eventFilter(watched, event);
}

void AppContext::saveBuildAsTheAppEnds() {
  // Every way of ending the app it can tell saves the build: the event loop ends (the quit
  // action, or SIGTERM and SIGINT through QuitOnSignals), and the session manager asks the app to
  // save before the session ends. A build that did not change since the last write is not
  // written again.
  const auto save = [this] { record_->channels()->autoSave(); };
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, save);
#if QT_CONFIG(sessionmanager)
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(gui, &QGuiApplication::commitDataRequest, this, save);
#endif
}

void AppContext::showRedrawsAtOnce(QQuickWindow& window) {
  // A window asks its platform for the next frame, which Qt's default platform window delivers
  // only after an idle time of 5 ms; a redraw is the answer to an input, so its frame is asked for
  // at once. The platform's own frame request still follows and finds nothing left to draw.
  connect(home_.get(), &MyHomePageState::redrawn, &window,
          [w = &window] { QCoreApplication::postEvent(w, new QEvent(QEvent::UpdateRequest)); });
}

void AppContext::warmAfterFirstFrame(QQuickWindow& window) {
  // Another character's rows show in delegates made ahead, in the time between frames from the
  // first frame on; a redraw holds the warming until its frame is shown. A redraw that alters
  // nothing on screen draws no frame: the window finds nothing to draw as it handles the update
  // request showRedrawsAtOnce posted, so a call posted after that request resumes the warming
  // (where the frame is drawn, it is drawn by then).
  warmer_ = std::make_unique<SpareWarmer>(*home_);
  // Each character's texts in the language shown have their glyphs drawn ahead, again after a
  // switch of language.
  glyphs_ = std::make_unique<GlyphWarmer>(window);
  // After a switch from English into Chinese, the English strings its texts showed are drawn too,
  // in the fonts those texts took: a switch back shows them in these fonts.
  switchBackGlyphs_ = std::make_unique<SwitchBackGlyphs>(window, *glyphs_);
  warmer_->setGlyphWarming(switchBackGlyphs_.get());
  connect(translator_.get(), &Translator::languageChanged, warmer_.get(),
          &SpareWarmer::languageChanged);
  connect(home_.get(), &MyHomePageState::redrawn, warmer_.get(), [warmer = warmer_.get()] {
    warmer->holdUntilFrame();
    QMetaObject::invokeMethod(warmer, &SpareWarmer::frameShown, Qt::QueuedConnection);
  });
  connect(&window, &QQuickWindow::frameSwapped, warmer_.get(), [warmer = warmer_.get()] {
    warmer->frameShown();
    warmer->start();
  });
}

void AppContext::closeDialogs(QObject* root) {
  if (!root) return;
  for (QObject* child : root->findChildren<QObject*>())
    if (child->inherits("QQuickPopup")) QMetaObject::invokeMethod(child, "close");
}

}  // namespace lumvarro
