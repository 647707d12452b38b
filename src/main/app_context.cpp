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
#include "ui/common/language_font.h"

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
      // Nothing writes the file until the saved build was restored or kept aside as it stands
      // (RecordChannels::fetchsavedstate).
      preferences_(
          std::make_unique<Preferences>(options.preferencesPath, Preferences::FileWrites::held)),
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
  // The texts draw in the language's family: the window's font gives it to the controls
  // (Main.qml), LanguageFont to the texts.
  LanguageFont::instance().setFamily(translator_->fontFamily());
  LanguageFont::instance().setFigureFamily(Translator::fontFamilyFor(QStringLiteral("en")));
  connect(translator_.get(), &Translator::fontFamilyChanged, this,
          [this] { LanguageFont::instance().setFamily(translator_->fontFamily()); });
  theme_->restoreStored();

  home_ = std::make_unique<MyHomePageState>(*theme_, *translator_);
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
  QQuickWindow* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constLast());
  if (!window) return nullptr;
  // A switch leaves the script engine holding the wrappers of the objects it let go of, until its
  // next collection: collected at the quiet moment after a switch, their memory goes back with the
  // rest. The frames of a change's motion put that moment off until the motion ends. (The
  // renderer's cached pipelines and textures stay: released, the next character switch would
  // make them again, about 13 ms of render CPU on llvmpipe.)
  freedMemory_.freeFirst([engine = QPointer<QQmlEngine>(&engine)] {
    if (engine) engine->collectGarbage();
  });
  connect(window, &QQuickWindow::frameSwapped, &freedMemory_, &FreedMemoryRelease::frameDrawn,
          Qt::QueuedConnection);
  showRedrawsAtOnce(*window);
  if (QmlFileDialogs* files = record_->qmlFileDialogs())
    connect(files, &QmlFileDialogs::wordsOutdated, &engine, &QQmlEngine::retranslate);
  // The player closes the window: the build of the last seconds is saved, not only the one of the
  // last auto-save (eventFilter).
  window->installEventFilter(this);
  return window;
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

void AppContext::closeDialogs(QObject* root) {
  if (!root) return;
  for (QObject* child : root->findChildren<QObject*>())
    if (child->inherits("QQuickPopup")) QMetaObject::invokeMethod(child, "close");
}

}  // namespace lumvarro
