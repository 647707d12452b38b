/*
 * Builds the parts behind the build record, in the order they depend on each other, and passes
 * each start-up job on to the part that does it. The channels and the notices share one HTTP
 * client and one loaded set of service settings.
 */
#include "main/record_features.h"

#include "app/my_home_page_state.h"
#include "screen/handlers/frame_controls.h"

namespace lumvarro {

// The options are stored first because the HTTP client, the clipboard and the file dialogs are
// then initialised from the stored copy.
RecordFeatures::RecordFeatures(MyHomePageState& home, Preferences& preferences,
                               UrlOpener& urlOpener, FrameController& controls,
                               RecordOptions options, QObject* parent)
    : QObject(parent),
      home_(home),
      options_(std::move(options)),
      http_(options_.httpTimeoutMs),
      clipboard_(options_.clipboard ? options_.clipboard : std::make_shared<SystemClipboard>()),
      fileDialogs_(options_.fileDialogs) {
  if (!fileDialogs_) {
    auto dialogs = std::make_shared<QmlFileDialogs>(home.translator());
    // The plain pointer is kept before the move, as fileDialogs_ knows the object only by its base
    // type; with dialogs from the options it stays null.
    qmlFileDialogs_ = dialogs.get();
    fileDialogs_ = std::move(dialogs);
    // Back to the main screen (a link arrived): an open file dialog is cancelled.
    connect(&home, &MyHomePageState::mainScreenRequested, qmlFileDialogs_,
            &QmlFileDialogs::closeOpenDialog);
  }
  const ServiceSettings settings = ServiceSettings::load();
  channels_ = std::make_unique<RecordChannels>(
      home,
      RecordChannels::Services{preferences, http_, *clipboard_, *fileDialogs_, urlOpener, settings,
                               [file = options_.backendTokenFile] { return backendToken(file); }});
  notices_ = std::make_unique<ServerNotices>(home, http_, settings);
  deepLinks_ = std::make_unique<DeepLinks>();
  actionRow_ = std::make_unique<ActionRowModel>(home, *channels_, controls);
  home.addViewModel(actionRow_.get());

  // Both actions reach through members, so they are provided after channels_ and notices_ exist.
  controls.provideAction(QStringLiteral("pasteBuild"), [this] { channels_->pasteBuild(); });
  controls.provideAction(QStringLiteral("showSimpleDialogN"),
                         [this] { notices_->showSimpleDialogN(); });
}

RecordFeatures::~RecordFeatures() {
  // Runs before the members are destroyed, so `home` lets go of the action row while it still
  // exists; `home` must therefore outlive this object.
  home_.removeViewModel(actionRow_.get());
}

void RecordFeatures::fetchserverversion() {
  notices_->fetchserverversion();
}

void RecordFeatures::initUniLinks() {
  deepLinks_->initUniLinks();
}

void RecordFeatures::fetchsavedstate() {
  channels_->fetchsavedstate();
}

void RecordFeatures::counter() {
  notices_->counter();
}

void RecordFeatures::startAutoSave() {
  channels_->startAutoSave(options_.autoSave);
}

}  // namespace lumvarro
