#pragma once
// The request to the public game-profile service: its address and its "user-agent" header.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace lumvarro::profile {

// An answer larger than this is no profile.
inline constexpr qint64 kMaxAnswerBytes = 2 * 1024 * 1024;

// base + "/api/uid/" + the UID as one percent-encoded path segment + "/".
QUrl profileAddress(const QUrl& base, const QString& uid);

// "Lumvarro" + version + operating system, with no separator: Lumvarro2.6linux.
QByteArray userAgent(const QString& appVersion);

}  // namespace lumvarro::profile
