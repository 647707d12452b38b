/*
 * Turns the card item into a PNG file through a chain of callbacks: grab the image, encode it, ask
 * for a path, write. The saving flag is set at the start and stays set across the waits, so each
 * ending, whether success, failure or cancel, has to clear it or later saves would be ignored. A
 * single-shot timer bounds the wait for the image; the wait for the file dialog has no limit here.
 */
#include "dialogs/card/card_saver.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QtDebug>
#include <cmath>

#include "app/i18n/translated.h"
#include "app/logging.h"
#include "app/messages/message_host.h"
#include "app/messages/player_problems.h"
#include "app/services/file_dialogs.h"
#include "app/services/file_writer.h"
#include "dialogs/card/card_dialog_texts.h"
#include "dialogs/card/card_file.h"

namespace lumvarro::card {
namespace {

// The picture's size in device pixels: the item's whole extent, whatever part of it is scrolled
// out of view.
QSize pictureSize(const QQuickItem& card) {
  const qreal ratio = card.window() ? card.window()->effectiveDevicePixelRatio() : 1.0;
  // Rounded, not truncated: 333 logical pixels at a ratio of 1.5 give 499.5, so 500 device pixels.
  return {static_cast<int>(std::lround(card.width() * ratio)),
          static_cast<int>(std::lround(card.height() * ratio))};
}

constexpr int kCaptureDeadlineMs = 5000;

}  // namespace

CardSaver::CardSaver(Services services, Clock clock, QObject* parent)
    : QObject(parent), services_(services), clock_(std::move(clock)) {
  captureDeadline_.setSingleShot(true);
  captureDeadline_.setInterval(kCaptureDeadlineMs);
  connect(&captureDeadline_, &QTimer::timeout, this, [this] {
    // Lets go of the overdue grab before the failure is reported and a new save becomes possible.
    grab_.reset();
    fail(translated(services_.tr, card_dialog_texts::notCaptured));
  });
}

CardSaver::~CardSaver() = default;

void CardSaver::save(QQuickItem* card, const QString& character) {
  if (saving_) return;
  setSaving(true);
  // An item can only be grabbed while it is in a window; a null result, from here or from the grab
  // itself, takes the failure path below.
  grab_ = card && card->window() ? card->grabToImage(pictureSize(*card)) : nullptr;
  if (!grab_) {
    fail(translated(services_.tr, card_dialog_texts::notCaptured));
    return;
  }
  captureDeadline_.start();
  // The image arrives asynchronously, after this method has returned, so the key is captured by
  // value. The grab is captured as a raw pointer because a shared one, stored in its own
  // connection, would keep it alive.
  connect(grab_.data(), &QQuickItemGrabResult::ready, this, [this, character, grab = grab_.data()] {
    captureDeadline_.stop();
    captured(grab->image(), character);
  });
}

void CardSaver::captured(const QImage& picture, const QString& character) {
  // Encoding comes before the dialog, so the user is not asked for a path when there is nothing to
  // write.
  const auto bytes = pngBytes(picture);
  if (!bytes) {
    fail(translated(services_.tr, card_dialog_texts::notEncoded));
    return;
  }
  const QDateTime now = clock_();
  qCDebug(lcCard).noquote() << now.toString(QStringLiteral("yyyyMMdd"));
  qCDebug(lcCard).noquote() << now.toString(QStringLiteral("HHmmss"));
  ask(picturesFolder(), cardFileName(character, now), *bytes);
}

void CardSaver::ask(const QString& folder, const QString& name, const QByteArray& bytes) {
  services_.files.chooseImageSavePath(folder, name, [this, bytes](std::optional<QString> path) {
    if (!path) {
      setSaving(false);  // the user cancelled: nothing written, nothing to say
      return;
    }
    // The name is settled before anything is written: a folder or an empty answer is refused, and
    // a name without ".png" whose picture file already exists is offered again, so the dialog
    // asks before that file is replaced.
    if (const auto problem = unusableTarget(*path)) {
      fail(translated(services_.tr, *problem));
      return;
    }
    const QString named = withPngSuffix(*path);
    // Typing "card" when "card.png" exists reopens the dialog with "card.png"; accepting that
    // leaves the name unchanged here, so the second round goes on to write.
    if (named != *path && QFileInfo::exists(named)) {
      const QFileInfo file(named);
      ask(file.absolutePath(), file.fileName(), bytes);
      return;
    }
    write(named, bytes);
  });
}

void CardSaver::write(const QString& path, const QByteArray& bytes) {
  // The suffix may have been added since ask() tested the path, so the final name is tested too.
  if (const auto problem = unusableTarget(path)) {
    fail(translated(services_.tr, *problem));
    return;
  }
  if (const auto reason = writeWholeFile(path, bytes)) {
    showProblem(services_.messages, services_.tr, Problem::fileNotWritten, path + ": " + *reason);
    setSaving(false);
    return;
  }
  services_.messages.showSuccess(translated(services_.tr, card_dialog_texts::saved) +
                                 QLatin1Char(' ') + path);
  setSaving(false);
}

void CardSaver::fail(const QString& reason) {
  qCWarning(lcCard).noquote() << "saving the card failed:" << reason;
  services_.messages.showError(reason);
  setSaving(false);
}

void CardSaver::setSaving(bool saving) {
  if (saving_ == saving) return;
  saving_ = saving;
  Q_EMIT savingChanged();
}

}  // namespace lumvarro::card
