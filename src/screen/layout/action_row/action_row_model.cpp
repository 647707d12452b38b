/*
 * Backs the action row: it keeps the button texts and slider captions in the current language,
 * tells the view when they or the scales change, and passes taps and slider moves on. Button taps
 * go to the record channels or open a dialog, slider moves go to the home state. The scales are
 * not kept here as the truth; the getters read them from the home state, and the stored pair only
 * serves to notice a change during refresh.
 */
#include "screen/layout/action_row/action_row_model.h"

#include <array>
#include <string_view>

#include "app/dialog_routes.h"
#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/my_home_page_state.h"
#include "app/record_channels.h"
#include "app/record_texts.h"
#include "screen/handlers/frame_controls.h"
#include "ui/common/picture.h"

namespace lumvarro {
namespace {

struct ActionButton {
  std::string_view label;
  std::string_view icon;
  std::string_view action;
};

// The third text of a row must match a name tested in activate(); a name unknown there does
// nothing when tapped.
constexpr std::array<ActionButton, 6> kButtons = {{
    {record_texts::importData, "upload", "importBuildFile"},
    {record_texts::exportData, "download", "exportBuildFile"},
    {record_texts::shareBuild, "share", "shareBuild"},
    {record_texts::importFromUid, "list", "openProfileImport"},
    {record_texts::pasteBuild, "paste", "pasteBuild"},
    {record_texts::saveBuild, "save", "saveBuild"},
}};

}  // namespace

ActionRowModel::ActionRowModel(MyHomePageState& home, RecordChannels& channels,
                               FrameController& controls, QObject* parent)
    : QObject(parent), home_(home), channels_(channels), controls_(controls) {
  // Fills the texts at once, as textsLanguage_ starts empty and so differs from a real language
  // name.
  refresh(home.state(), home.translator());
}

void ActionRowModel::refresh(const BuildState&, const Translator& tr) {
  // Stands before the language test, whose early return would otherwise swallow scale changes.
  if (const std::pair scales{statScale(), dmgScale()}; scales != scales_) {
    scales_ = scales;
    Q_EMIT scalesChanged();
  }
  // The buttons and captions change with the language only; the buttons take their new texts in
  // place.
  if (tr.language() == textsLanguage_) return;
  textsLanguage_ = tr.language();
  buttons_.clear();
  for (const ActionButton& b : kButtons)
    buttons_.append(QVariantMap{{QStringLiteral("label"), translated(tr, b.label)},
                                {QStringLiteral("icon"), layout::iconUrl(b.icon)},
                                {QStringLiteral("action"), QString::fromUtf8(b.action)}});
  results::showEntries(buttonRows_, buttons_);
  statScaleLabel_ = translated(tr, record_texts::statScale);
  dmgScaleLabel_ = translated(tr, record_texts::dmgScale);
  // Sent last, so that listeners read the new buttons and both new captions together.
  Q_EMIT changed();
}

void ActionRowModel::activate(const QString& action) {
  if (action == u"importBuildFile")
    channels_.importBuildFile();
  else if (action == u"exportBuildFile")
    channels_.exportBuildFile();
  else if (action == u"shareBuild")
    channels_.shareBuild();
  else if (action == u"openProfileImport")
    home_.dialogs().open(dialog_names::profileImport);
  else if (action == u"pasteBuild")
    channels_.pasteBuild();
  else if (action == u"saveBuild")
    channels_.saveBuild();
}

void ActionRowModel::changeStatScale(double value) {
  home_.changeStatScale(value);
}

void ActionRowModel::changeDmgScale(double value) {
  home_.changeDmgScale(value);
}

int ActionRowModel::statScale() const {
  return home_.statScale();
}

int ActionRowModel::dmgScale() const {
  return home_.dmgScale();
}

}  // namespace lumvarro
