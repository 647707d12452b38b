#pragma once
// Checks made before the back-end token leaves the app: its form, and where it may go.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace lumvarro {

// nullopt for a token of the expected form (256 lower-case hexadecimal characters), else why it
// is refused. Checking the form also keeps line breaks out of the request's headers.
std::optional<QString> tokenProblem(const QByteArray& token);

// nullopt when the token may be sent to `url`: https, or plain http to a loopback address.
std::optional<QString> tokenAddressProblem(const QUrl& url);

}  // namespace lumvarro
