/*
 * Takes a UID from the text field or an import link, asks the profile service for that profile and
 * offers the characters found as icons to apply. The path is importProfile, answered, read,
 * rebuildIcons, then setpanelfromuid when an icon is chosen. Parsing runs in the background
 * between answered and read; the loading message is shown by importProfile and dismissed on each
 * way out of the answer. importuid_ holds the UID to request, while the text shown lives in
 * home_'s text controllers, and setUid sets both.
 */
#include "import/profile_import.h"

#include <QUrlQuery>
#include <QtDebug>
#include <algorithm>

#include "app/dialog_routes.h"
#include "app/i18n/translated.h"
#include "app/log_text.h"
#include "app/logging.h"
#include "app/messages/message_host.h"
#include "app/messages/message_texts.h"
#include "app/messages/player_problems.h"
#include "app/my_home_page_state.h"
#include "app/record_texts.h"
#include "app/services/background_work.h"
#include "app/services/preferences.h"
#include "app/theme/character_themes.h"
#include "engine/tables/characters.h"
#include "import/countdown/countdown_timer_button_state.h"
#include "import/import_texts.h"
#include "import/profile_request.h"
#include "ui/common/picture.h"

namespace lumvarro {
namespace {

constexpr std::string_view kLogo = "images/import/profile_service.svg";
constexpr int kMaxUidDigits = 10;

}  // namespace

// Tests the form alone: one to ten characters, each '0' to '9'. The direct comparison refuses
// digits of other scripts, which QChar::isDigit would accept.
bool isProfileUid(const QString& text) {
  if (text.isEmpty() || text.size() > kMaxUidDigits) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// http_ reads service_ rather than the moved-from parameter, so service_ has to be declared before
// http_ in the class.
ProfileImport::ProfileImport(MyHomePageState& home, Preferences& preferences, Service service,
                             QObject* parent)
    : QObject(parent),
      home_(home),
      preferences_(preferences),
      service_(std::move(service)),
      http_(service_.timeoutMs) {
  refresh(home_.state(), home_.translator());
  home_.addViewModel(this);
  home_.dialogs().add(dialog_names::profileImport, [this](int) { showSimpleDialogu(); });
}

// Undoes both registrations, as the dialog handler and the view-model entry refer to this object;
// home_ must outlive it.
ProfileImport::~ProfileImport() {
  home_.dialogs().remove(dialog_names::profileImport);
  home_.removeViewModel(this);
}

void ProfileImport::refresh(const BuildState&, const Translator& tr) {
  title_ = translated(tr, record_texts::importFromUid);
  uidLabel_ = translated(tr, import_texts::uidLabel);
  buttonText_ = translated(tr, import_texts::importButton);
  // The help text's lines end in "\r\n"; the screen breaks lines at "\n".
  helpText_ = translated(tr, import_texts::help)
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                  .trimmed();
  hintText_ = translated(tr, import_texts::hint);
  noCharactersText_ = translated(tr, import_texts::noCharacters);
  Q_EMIT textsChanged();
  Q_EMIT hintChanged();
}

void ProfileImport::showSimpleDialogu() {
  if (importuid_.isEmpty()) {
    const QString stored = preferences_.string(kUidPreference).value_or(QString());
    // setUid takes any text and importProfile stores it as it stands, so the stored value is
    // tested here and replaced by an empty one if unfit.
    importuid_ = isProfileUid(stored) ? stored : QString();
  }
  setUidText(importuid_);
  Q_EMIT openRequested();
}

void ProfileImport::openAppImportUIDPage(const QString& link) {
  const QUrlQuery query(QUrl(link).query());
  if (!query.hasQueryItem(QStringLiteral("uid"))) {
    qCWarning(lcImport).noquote() << "import link without a uid:" << loggable(link);
    return;
  }
  const QString uid = query.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded);
  if (!isProfileUid(uid)) {
    // An empty uid is passed over without a log line.
    if (!uid.isEmpty())
      qCWarning(lcImport).noquote() << "import link with an unusable uid:" << loggable(uid, 40);
    return;
  }
  // Set before the dialog opens, since showSimpleDialogu falls back to the stored UID only while
  // this is empty.
  importuid_ = uid;
  home_.backToMainScreen();
  showSimpleDialogu();
}

void ProfileImport::setUid(const QString& text) {
  importuid_ = text;
  setUidText(text);
}

void ProfileImport::importProfile(CountdownTimerButtonState* button) {
  // No button, or one still counting, starts no count-down; the request is sent in either case.
  if (button && button->buttonState() == CountdownTimerButtonState::ButtonState::Idle)
    button->startTimer(kCountdownSeconds);
  // An empty UID leaves the stored one as it was.
  if (!importuid_.isEmpty()) {
    preferences_.setString(kUidPreference, importuid_);
    preferences_.sync();
  }
  const QUrl address = profile::profileAddress(service_.baseUrl, importuid_);
  home_.messages()->show(translated(home_.translator(), message_texts::loading),
                         MessageKind::progress, MessageHost::kOneDayMs);
  http_.getBounded(address, {{"user-agent", profile::userAgent(service_.appVersion)}},
                   profile::kMaxAnswerBytes,
                   [this](const HttpAnswer& answer) { answered(answer); });
}

void ProfileImport::answered(const HttpAnswer& answer) {
  if (!answer.answered) {
    home_.messages()->dismiss();
    showProblem(*home_.messages(), home_.translator(), problemOf(answer.kind), answer.failure);
    return;
  }
  // Any other status ends here; 404 gives the English text "Failed to get 404".
  if (answer.status != 200) {
    home_.messages()->dismiss();
    showFailure(translated(home_.translator(), import_texts::failedToGet) +
                QString::number(answer.status));
    return;
  }
  // An answer up to the size cap is read off the window's thread; the loading message stays
  // until it is read.
  runInBackground(
      this,
      [body = answer.body] {
        // The view points into the lambda's own copy of the body, which lasts through the reading.
        return profile::readProfileAnswer(
            std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
      },
      [this](profile::ProfileReading reading) { read(std::move(reading)); });
}

void ProfileImport::read(profile::ProfileReading reading) {
  home_.messages()->dismiss();
  // On failure the earlier profile, slots and icons stay in place.
  if (!reading.answer) {
    showProblem(*home_.messages(), home_.translator(), Problem::answerNotReadable,
                QString::fromStdString(reading.error));
    return;
  }
  profileData_ = std::move(reading.answer);
  profile::fillProfileSlots(*profileData_, slots_);
  rebuildIcons();
}

void ProfileImport::setpanelfromuid(int index) {
  if (index < 0 || index >= static_cast<int>(profile::kSlotCount)) return;
  const std::optional<profile::ProfileSlot>& slot = slots_[static_cast<std::size_t>(index)];
  if (!slot) return;
  // An entry is checked when its icon is chosen, not when the icons are built, so the reason is
  // given here.
  if (const auto error = profile::entryError(slot->entry)) {
    showProblem(*home_.messages(), home_.translator(), Problem::profileNotUsable,
                QString::fromStdString(*error));
    return;
  }
  // May be null; the entry is then applied and the theme left as it is.
  const CharacterRow* row = findCharacter(slot->character);
  home_.change([&] {
    profile::applyEntry(home_.state(), slot->character, slot->entry);
    if (row) home_.theme().setThemeId(row->color);
  });
}

QString ProfileImport::uidText() const {
  return home_.textControllers().uidController;
}

QString ProfileImport::logo() const {
  return layout::assetUrl(kLogo);
}

void ProfileImport::showFailure(const QString& text) {
  home_.messages()->show(text, MessageKind::error, MessageHost::kOneDayMs);
}

// Returns early on equal text, so uidTextChanged means a real change.
void ProfileImport::setUidText(const QString& text) {
  QString& field = home_.textControllers().uidController;
  if (field == text) return;
  field = text;
  Q_EMIT uidTextChanged();
}

void ProfileImport::rebuildIcons() {
  icons_.clear();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Empty slots get no icon, so each icon carries its slot number: with slots 0 and 2 filled,
    // the second icon holds 2, the index setpanelfromuid takes.
    if (!slots_[i]) continue;
    icons_.append(
        QVariantMap{{QStringLiteral("slot"), static_cast<int>(i)},
                    {QStringLiteral("picture"),
                     layout::toVariant(layout::characterPortrait(slots_[i]->character))}});
  }
  Q_EMIT slotsChanged();
  Q_EMIT hintChanged();
}

}  // namespace lumvarro
