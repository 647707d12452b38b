#include "app/messages/message_host.h"

#include <cmath>

#include "app/i18n/translated.h"
#include "app/messages/message_texts.h"
#include "app/theme/character_themes.h"
#include "app/theme/material_colors.h"

namespace lumvarro {
namespace {

// Relative luminance of a colour (sRGB), as the contrast ratio is defined on it.
double luminance(const QColor& color) {
  const auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
         0.0722 * channel(color.blueF());
}

}  // namespace

QColor readableUnderWhiteText(const QColor& color) {
  // White (luminance 1) against L: (1 + 0.05) / (L + 0.05) >= 4.5.
  constexpr double kDarkestReadable = 1.05 / 4.5 - 0.05;
  QColor darker = color;
  while (luminance(darker) > kDarkestReadable) {
    darker.setRgbF(darker.redF() * 0.95f, darker.greenF() * 0.95f, darker.blueF() * 0.95f,
                   darker.alphaF());
  }
  return darker;
}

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
  show(translated(tr_, message_texts::loading), material::color(material::Swatch::blue), kOneDayMs);
}

void MessageHost::showSuccess(const QString& text) {
  show(text, theme_.primary(), kShortMs);
}

void MessageHost::show(const QString& text, const QColor& color, int durationMs) {
  shown_ = true;
  text_ = text;
  color_ = color;
  place_ = openDialogs_.isEmpty() ? kMainPlace : openDialogs_.last();
  timer_.start(durationMs);
  Q_EMIT messageChanged();
}

void MessageHost::dismiss() {
  timer_.stop();
  if (!shown_) return;
  shown_ = false;
  Q_EMIT messageChanged();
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
  return readableUnderWhiteText(color_);
}

}  // namespace lumvarro
