#include "app/messages/message_host.h"

#include "app/i18n/translated.h"
#include "app/messages/message_texts.h"
#include "app/theme/contrast.h"
#include "app/theme/material_colors.h"

namespace lumvarro {

QColor messageColor(MessageKind kind) {
  switch (kind) {
    case MessageKind::error:
      // Darker than the red themes' bars and buttons (their red lightened as far as white text
      // reads on it), so that an error never looks like a part of the theme.
      return material::color(material::Swatch::red, 900);
    case MessageKind::progress:
      return material::color(material::Swatch::blue);
    case MessageKind::success:
      return material::color(material::Swatch::green, 800);
    case MessageKind::neutral:
      break;
  }
  return QColor(0x32, 0x32, 0x32);
}

MessageHost::MessageHost(const Translator& tr, QObject* parent) : QObject(parent), tr_(tr) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &MessageHost::dismiss);
}

void MessageHost::showError(const QString& message) {
  show(translated(tr_, message_texts::error) + message, MessageKind::error, kOneDayMs);
}

void MessageHost::showProgress() {
  show(translated(tr_, message_texts::loading), MessageKind::progress, kOneDayMs);
}

void MessageHost::showSuccess(const QString& text) {
  show(text, MessageKind::success, kShortMs);
}

void MessageHost::showCopied() {
  show(translated(tr_, message_texts::copied), MessageKind::success, kShortMs);
}

void MessageHost::show(const QString& text, MessageKind kind, int durationMs,
                       MessageAction action) {
  shown_ = true;
  text_ = text;
  kind_ = kind;
  action_ = std::move(action);
  place_ = openDialogs_.isEmpty() ? kMainPlace : openDialogs_.last();
  timer_.start(durationMs);
  Q_EMIT messageChanged();
}

void MessageHost::dismiss() {
  timer_.stop();
  if (!shown_) return;
  shown_ = false;
  action_ = {};
  Q_EMIT messageChanged();
}

void MessageHost::runAction() {
  if (!shown_) return;
  // The action may show a message of its own: this one is hidden first.
  const std::function<void()> run = std::move(action_.run);
  dismiss();
  if (run) run();
}

void MessageHost::dialogOpened(const QString& place) {
  openDialogs_.removeAll(place);
  openDialogs_.append(place);
}

void MessageHost::dialogClosed(const QString& place) {
  openDialogs_.removeAll(place);
  if (shown_ && place_ == place) dismiss();
}

QColor MessageHost::barColor() const {
  return fillUnderWhiteText(color());
}

}  // namespace lumvarro
