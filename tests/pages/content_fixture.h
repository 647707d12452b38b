#pragma once
// The app with its content back end on a loopback server, a clipboard and a URL opener that
// record what they get, and a helper for list answers.

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/record/record_writer.h"
#include "app/services/clipboard.h"
#include "frame_harness.h"
#include "loopback_http_server.h"
#include "temp_preferences.h"

namespace lumvarro::testing {

struct RecordingClipboard : Clipboard {
  QString content;
  QString text() const override { return content; }
  void setText(const QString& text) override { content = text; }
};

// A build record text of the given character.
inline std::string contentRecord(const std::string& character) {
  nlohmann::ordered_json record = record::exportdata(BuildState{});
  record["character"] = character;
  return record.dump();
}

// A list answer of the back end.
inline QByteArray contentEnvelope(const nlohmann::json& data, int pageCount) {
  return QByteArray::fromStdString(
      nlohmann::json{{"data", data}, {"meta", {{"pagination", {{"pageCount", pageCount}}}}}}
          .dump());
}

inline nlohmann::json sharedBuild(int id, const std::string& character) {
  return {{"id", id},
          {"attributes", {{"character", character}, {"buildinfo", contentRecord(character)}}}};
}

// Points the app's settings at the loopback server for as long as it lives.
class ContentSettings {
 public:
  explicit ContentSettings(const LoopbackHttpServer& server) {
    QFile file(dir_.filePath(QStringLiteral("settings.json")));
    file.open(QIODevice::WriteOnly);
    file.write(R"({"websiteUrl":"https://site.example/","backendUrl":")" +
               server.baseUrl().toString().toUtf8() + R"("})");
    file.close();
    previous_ = qgetenv("LUMVARRO_SETTINGS");
    qputenv("LUMVARRO_SETTINGS", file.fileName().toUtf8());
  }
  ~ContentSettings() { qputenv("LUMVARRO_SETTINGS", previous_); }

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
};

inline AppOptions contentOptions(std::shared_ptr<Clipboard> clipboard, int timeoutMs) {
  AppOptions options;
  options.record.clipboard = std::move(clipboard);
  options.record.httpTimeoutMs = timeoutMs;
  return options;
}

}  // namespace lumvarro::testing
