#pragma once
// The profile import: the import dialog's model, the request to the game-profile service, the
// eight profile slots and the mapping of a tapped slot onto the build.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <optional>

#include "app/services/http_client.h"
#include "app/view_model.h"
#include "import/profile_answer.h"
#include "import/profile_mapping.h"

namespace lumvarro {

class CountdownTimerButtonState;
class MyHomePageState;
class Preferences;

class ProfileImport : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(QString title READ title NOTIFY textsChanged)
  Q_PROPERTY(QString uidLabel READ uidLabel NOTIFY textsChanged)
  Q_PROPERTY(QString uidText READ uidText NOTIFY uidTextChanged)
  Q_PROPERTY(QString buttonText READ buttonText NOTIFY textsChanged)
  Q_PROPERTY(QString helpText READ helpText NOTIFY textsChanged)
  // Under the icons once a profile has come: how to use them, or that the profile shows none.
  Q_PROPERTY(QString hintText READ hintText NOTIFY hintChanged)
  Q_PROPERTY(bool hintShown READ hintShown NOTIFY slotsChanged)
  // One entry per filled slot, in slot order: {slot, picture}.
  Q_PROPERTY(QVariantList icons READ icons NOTIFY slotsChanged)
  Q_PROPERTY(bool iconsShown READ iconsShown NOTIFY slotsChanged)
  Q_PROPERTY(QString logo READ logo CONSTANT)
 public:
  static constexpr int kCountdownSeconds = 100;
  static inline const QString kUidPreference = QStringLiteral("uid");

  struct Service {
    QUrl baseUrl;
    QString appVersion;
    int timeoutMs = HttpClient::kDefaultTimeoutMs;
  };

  ProfileImport(MyHomePageState& home, Preferences& preferences, Service service,
                QObject* parent = nullptr);
  ~ProfileImport() override;

  void refresh(const BuildState& state, const Translator& tr) override;
  // Its texts change with the language only.
  ViewSources sources() const override { return ViewSource::language; }

  // showSimpleDialogu: puts the UID into the field (the stored one when none is pending) and
  // opens the dialog.
  void showSimpleDialogu();
  // openAppImportUIDPage: a companion-app link with a "uid" of 1 to 10 digits goes back to the
  // main screen and opens the dialog with that UID; any other link is ignored.
  void openAppImportUIDPage(const QString& link);

  // The UID field's text after each edit.
  Q_INVOKABLE void setUid(const QString& text);
  // importProfile: the count-down button's press. Starts a count-down when the button is idle and
  // sends the request on every press.
  Q_INVOKABLE void importProfile(lumvarro::CountdownTimerButtonState* button);
  // setpanelfromuid: maps the entry that slot `index` was filled from onto the build, whole or
  // not at all.
  Q_INVOKABLE void setpanelfromuid(int index);

  QString title() const { return title_; }
  QString uidLabel() const { return uidLabel_; }
  QString uidText() const;
  QString buttonText() const { return buttonText_; }
  QString helpText() const { return helpText_; }
  QString hintText() const { return icons_.isEmpty() ? noCharactersText_ : hintText_; }
  bool hintShown() const { return profileData_.has_value(); }
  QVariantList icons() const { return icons_; }
  bool iconsShown() const { return !icons_.isEmpty(); }
  QString logo() const;

  const QString& importuid() const { return importuid_; }
  const std::optional<profile::ProfileAnswer>& profileData() const { return profileData_; }
  const profile::ProfileSlots& profileCharacters() const { return slots_; }

 Q_SIGNALS:
  void textsChanged();
  void slotsChanged();
  void hintChanged();
  void uidTextChanged();
  void openRequested();

 private:
  void answered(const HttpAnswer& answer);
  // The answer as read: its slots shown, or why it could not be read.
  void read(profile::ProfileReading reading);
  void showFailure(const QString& text);
  void setUidText(const QString& text);
  void rebuildIcons();

  MyHomePageState& home_;
  Preferences& preferences_;
  Service service_;
  HttpClient http_;
  QString importuid_;
  std::optional<profile::ProfileAnswer> profileData_;
  profile::ProfileSlots slots_;
  QString title_;
  QString uidLabel_;
  QString buttonText_;
  QString helpText_;
  QString hintText_;
  QString noCharactersText_;
  QVariantList icons_;
};

// A UID as the import takes it from outside the field: 1 to 10 ASCII digits.
bool isProfileUid(const QString& text);

}  // namespace lumvarro
