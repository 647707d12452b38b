/*
 * Passes text to and from the application's clipboard; a QGuiApplication must exist before either
 * call.
 */
#include "app/services/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumvarro {

QString SystemClipboard::text() const {
  return QGuiApplication::clipboard()->text();
}

void SystemClipboard::setText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

}  // namespace lumvarro
