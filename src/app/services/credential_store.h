#pragma once
// The platform's protected credential storage for secrets such as the widget's cookie. Reads and
// writes answer asynchronously; a failure answers with the reason. Values are never logged.

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace lumvarro {

// Why a write failed: no credential store runs at all (no keyring), or it refused.
enum class CredentialFailure { none, noKeyring, refused };

class CredentialStore {
 public:
  // value: the stored text, or nullopt when nothing is stored; error: empty on success.
  using ReadDone = std::function<void(std::optional<QString> value, const QString& error)>;
  // failure: none on success; error: the store's own words, for the console.
  using WriteDone = std::function<void(CredentialFailure failure, const QString& error)>;

  virtual ~CredentialStore() = default;
  virtual void read(const QString& key, ReadDone done) = 0;
  virtual void write(const QString& key, const QString& value, WriteDone done) = 0;
};

// The system's credential store (Secret Service on Linux) through QtKeychain, under the service
// name "Lumvarro".
class SystemCredentialStore : public CredentialStore {
 public:
  void read(const QString& key, ReadDone done) override;
  void write(const QString& key, const QString& value, WriteDone done) override;
};

// A store in memory, for tests: it answers at once; a write fails while `failure` is set.
class MemoryCredentialStore : public CredentialStore {
 public:
  void read(const QString& key, ReadDone done) override;
  void write(const QString& key, const QString& value, WriteDone done) override;

  QHash<QString, QString> values;
  QString failure;
  CredentialFailure failureKind = CredentialFailure::refused;
};

}  // namespace lumvarro
