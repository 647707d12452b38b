/*
 * Two independent checks that return nullopt to pass or a message to refuse; neither sends
 * anything itself.
 */
#include "app/services/upload_guard.h"

#include <QHostAddress>
#include <algorithm>

namespace lumvarro {
namespace {

constexpr qsizetype kTokenLength = 256;

bool isLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool isLoopback(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

std::optional<QString> tokenProblem(const QByteArray& token) {
  // The length test also refuses an empty token, for which all_of alone would be true.
  if (token.size() == kTokenLength && std::all_of(token.begin(), token.end(), isLowerHex))
    return std::nullopt;
  return QStringLiteral(
      "the access token for the content back end must be 256 lower-case hexadecimal characters; "
      "nothing was sent");
}

std::optional<QString> tokenAddressProblem(const QUrl& url) {
  if (url.isValid() && url.scheme() == u"https" && !url.host().isEmpty()) return std::nullopt;
  if (url.isValid() && url.scheme() == u"http" && isLoopback(url.host())) return std::nullopt;
  return QStringLiteral(
      "the content back end's address must begin with https://; nothing was sent");
}

}  // namespace lumvarro
