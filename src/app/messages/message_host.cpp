#include "app/messages/message_host.h"

#include "app/i18n/translated.h"
#include "app/messages/message_texts.h"
#include "app/theme/character_themes.h"
#include "app/theme/material_colors.h"

namespace lumvarro {

MessageHost::MessageHost(const Translator& tr, const ThemeController& theme, QObject* parent)
    : QObject(parent), tr_(tr), theme_(theme) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &MessageHost::dismiss);
}

void MessageHost::showError(const QString& message) {
  show(translated(tr_, message_texts::error) + message, material::color(material::Swatch::red),
       kOneDayMs);
}

void MessageHost::showProgress() {
  show(translated(tr_, message_texts::loading), material::color(material::Swatch::blue), kShortMs);
}

void MessageHost::showSuccess(const QString& text) {
  show(text, theme_.primary(), kShortMs);
}

void MessageHost::show(const QString& text, const QColor& color, int durationMs) {
  shown_ = true;
  text_ = text;
  color_ = color;
  timer_.start(durationMs);
  emit messageChanged();
}

void MessageHost::dismiss() {
  timer_.stop();
  if (!shown_) return;
  shown_ = false;
  emit messageChanged();
}

}  // namespace lumvarro
