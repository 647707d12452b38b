#include "app/saved_options_store.h"

#include <QCryptographicHash>
#include <QtDebug>

#include "app/logging.h"
#include "app/my_home_page_state.h"
#include "app/record/saved_options.h"
#include "app/services/preferences.h"

namespace lumvarro::saved_options {
namespace {

// What ties the options to a saved record: the hash of the record's text.
std::string tieOf(const QString& savedRecord) {
  return QCryptographicHash::hash(savedRecord.toUtf8(), QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

}  // namespace

void store(Preferences& preferences, const QString& savedRecord, const MyHomePageState& home) {
  preferences.setString(
      kKey, QString::fromStdString(record::savedOptionsText(home.state(), tieOf(savedRecord))));
}

void restore(const Preferences& preferences, const QString& savedRecord, MyHomePageState& home) {
  const std::optional<QString> stored = preferences.string(kKey);
  if (!stored) return;
  // Measured before it is converted: an oversized value is refused as it stands.
  if (stored->size() > static_cast<qsizetype>(record::kMaxSavedOptionsBytes)) {
    qCWarning(lcRecord) << "the saved options are not restored: they are too large";
    return;
  }
  const auto read = record::readSavedOptions(stored->toStdString(), tieOf(savedRecord));
  if (const auto* error = std::get_if<record::RecordError>(&read)) {
    qCWarning(lcRecord).noquote() << "the saved options are not restored:"
                                  << QString::fromStdString(error->message);
    return;
  }
  home.change([&] {
    record::applySavedOptions(std::get<record::SavedOptions>(read), home.state());
    // The one typed-in field of an option.
    home.textControllers().nahidapartyhighestEMController =
        QString::number(home.state().nahidapartyhighestEM);
  });
}

}  // namespace lumvarro::saved_options
