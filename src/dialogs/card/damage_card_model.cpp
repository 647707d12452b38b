/*
 * Keeps what the damage card dialog shows in step with the build and the note. open(), an edit of
 * the note and a redraw while the dialog is open all end in rebuild(), which makes the boxes,
 * colours and texts anew. Saving goes to the CardSaver, whose savingChanged signal is passed on as
 * the model's own.
 */
#include "dialogs/card/damage_card_model.h"

#include "app/i18n/translated.h"
#include "app/my_home_page_state.h"
#include "app/theme/character_themes.h"
#include "dialogs/card/card_box.h"
#include "dialogs/card/card_boxes.h"
#include "dialogs/card/card_damage_rows.h"
#include "dialogs/card/card_dialog_texts.h"
#include "ui/common/picture.h"

namespace lumvarro::card {
namespace {

const QString kDamageRowsView = QStringLiteral("CardDamageBox.qml");

// The first `limit` characters of `text`, never ending inside a surrogate pair.
QString cut(const QString& text, int limit) {
  if (text.size() <= limit) return text;
  // With a limit of 50 and a high surrogate at index 49, its other half would be cut off, so 49
  // units are kept.
  const int end = text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
  return text.left(end);
}

}  // namespace

DamageCardModel::DamageCardModel(MyHomePageState& home, CardSaver::Services saving, QObject* parent)
    : QObject(parent), home_(home), saver_(saving) {
  connect(&saver_, &CardSaver::savingChanged, this, &DamageCardModel::savingChanged);
}

void DamageCardModel::refresh(const BuildState& state, const Translator& tr) {
  if (dialogOpen()) rebuild(state, tr);
}

void DamageCardModel::open() {
  opened();
  rebuild(home_.state(), home_.translator());
  Q_EMIT openRequested();
}

void DamageCardModel::dismissed() {
  closed();
}

void DamageCardModel::setNote(const QString& text) {
  const QString note = cut(text, kNoteLimit);
  // Compared after the cut, so typing past the limit neither signals nor rebuilds.
  if (note == note_) return;
  note_ = note;
  Q_EMIT noteChanged();
  // While the dialog is closed the note is only stored; open() builds the boxes with it later.
  if (dialogOpen()) rebuild(home_.state(), home_.translator());
}

void DamageCardModel::save(QQuickItem* card) {
  saver_.save(card, QString::fromStdString(home_.state().character));
}

QUrl DamageCardModel::saveIcon() const {
  return QUrl(layout::iconUrl("download"));
}

double DamageCardModel::cardWidth() const {
  return kCardWidth;
}

double DamageCardModel::cardHeight() const {
  return kCardHeight;
}

void DamageCardModel::rebuild(const BuildState& state, const Translator& tr) {
  const CardColours colours{home_.theme().primary(), home_.theme().darkPrimary()};
  std::vector<CardBox> boxes = cardBoxes(state, tr, colours, note_);
  for (CardBox& box : boxes)
    if (box.view == kDamageRowsView) box.content = cardDamageContent(state, tr);
  boxes_ = toVariant(boxes);
  cardColour_ = colours.darkPrimary;
  const ThemeColors theme = home_.theme().colors();
  buttonColour_ = theme.primaryFill;
  labelColour_ = theme.primaryText;
  title_ = translated(tr, card_dialog_texts::title);
  noteLabel_ = translated(tr, card_dialog_texts::noteLabel);
  saveLabel_ = translated(tr, card_dialog_texts::saveCard);
  // One signal covers the boxes, colours and texts, so it must follow all of them: bindings that
  // read earlier would get old values.
  Q_EMIT changed();
}

}  // namespace lumvarro::card
