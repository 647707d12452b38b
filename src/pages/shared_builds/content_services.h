#pragma once
// What the shared-builds and videos pages use of the app, and the steps both take: a bounded
// request to the content back end, and opening a web address.

#include <QString>
#include <functional>

#include "app/services/http_client.h"

namespace lumvarro {

class Clipboard;
class MessageHost;
class Preferences;
class Translator;
class UrlOpener;
struct ServiceSettings;

// The app's parts the pages use.
struct ContentApp {
  const ServiceSettings& settings;
  const Translator& tr;
  UrlOpener& urlOpener;
  Clipboard& clipboard;
  Preferences& preferences;
  MessageHost& messages;
};

// ... and the client their requests go through.
struct ContentServices : ContentApp {
  HttpClient& http;
};

// The most a list answer of the back end may hold.
inline constexpr qint64 kMaxListBytes = 4 << 20;

// GETs a path and query of the content back end, without extra headers, within the size cap and
// the client's deadline.
void fetchContent(ContentServices& services, const std::string& pathAndQuery,
                  std::function<void(HttpAnswer)> done);

// Whether an address may be handed to the browser or an image: http and https only.
bool isWebAddress(const QString& address);

// Opens an http or https address in the default browser; anything else is not opened, and the
// player is told so in a word (the console has the address).
void openWebAddress(const ContentApp& app, const QString& address);

}  // namespace lumvarro
