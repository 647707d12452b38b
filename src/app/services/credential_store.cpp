/*
 * Keeps secrets through QtKeychain jobs, or in a hash in memory. The system store makes one job
 * per call, connects to its end before starting it, and answers later from the event loop. The
 * memory store calls `done` before the method returns, so a caller must cope with both orders.
 */
#include "app/services/credential_store.h"

#include <qt6keychain/keychain.h>

namespace lumvarro {
namespace {

const QString kService = QStringLiteral("Lumvarro");

// No Secret Service to talk to: no backend, or no session bus to reach one through.
bool keyringMissing(const QKeychain::Job& job) {
  // A missing service can also come under another error code, so the message is searched as well.
  if (job.error() == QKeychain::NoBackendAvailable) return true;
  const QString why = job.errorString();
  return why.contains(QStringLiteral("dbus"), Qt::CaseInsensitive) ||
         why.contains(QStringLiteral("org.freedesktop.secrets"), Qt::CaseInsensitive);
}

}  // namespace

void SystemCredentialStore::read(const QString& key, ReadDone done) {
  auto* job = new QKeychain::ReadPasswordJob(kService);
  job->setKey(key);
  // No context object guards this connection: `done` runs even when the caller is gone, so what it
  // captures must live until then.
  QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* j) {
    auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(j);
    // An absent entry is no failure: it answers nullopt with an empty error, while other errors
    // bring their text along.
    if (readJob->error() == QKeychain::EntryNotFound) return done(std::nullopt, {});
    if (readJob->error() != QKeychain::NoError) return done(std::nullopt, readJob->errorString());
    done(readJob->textData(), {});
  });
  job->start();
}

void SystemCredentialStore::write(const QString& key, const QString& value, WriteDone done) {
  auto* job = new QKeychain::WritePasswordJob(kService);
  job->setKey(key);
  job->setTextData(value);
  QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* j) {
    if (j->error() == QKeychain::NoError) return done(CredentialFailure::none, {});
    done(keyringMissing(*j) ? CredentialFailure::noKeyring : CredentialFailure::refused,
         j->errorString());
  });
  job->start();
}

void MemoryCredentialStore::read(const QString& key, ReadDone done) {
  const auto found = values.constFind(key);
  done(found == values.constEnd() ? std::nullopt : std::optional<QString>(*found), {});
}

void MemoryCredentialStore::write(const QString& key, const QString& value, WriteDone done) {
  // The text alone decides: with `failure` empty the write succeeds, whatever `failureKind` says.
  if (failure.isEmpty()) {
    values.insert(key, value);
    return done(CredentialFailure::none, {});
  }
  done(failureKind, failure);
}

}  // namespace lumvarro
