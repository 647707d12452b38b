#pragma once
// Unpacks a gzip or deflate answer as its bytes arrive, never past a cap: a small packed answer
// that would unpack to gigabytes stops as soon as the unpacked bytes pass the cap, and unpacking
// takes no longer than the cap's worth of bytes does.

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

namespace lumvarro {

class AnswerUnpacker {
 public:
  // Whether `contentEncoding` (the answer's Content-Encoding) is one this unpacks.
  static bool unpacks(const QByteArray& contentEncoding);
  // The Accept-Encoding a request sends: only what this unpacks.
  static QByteArray accepted();

  AnswerUnpacker();
  ~AnswerUnpacker();
  AnswerUnpacker(const AnswerUnpacker&) = delete;
  AnswerUnpacker& operator=(const AnswerUnpacker&) = delete;

  enum class Outcome { more, ended, tooLarge, broken };
  // Unpacks `packed` onto the end of `body`, which may not grow past `maxBytes`: tooLarge as soon
  // as it would (body then holds what fit), broken when the bytes are no gzip or zlib stream,
  // ended once the stream is whole (bytes after its end are ignored).
  Outcome feed(QByteArrayView packed, QByteArray& body, qint64 maxBytes);
  bool ended() const { return ended_; }

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  bool ended_ = false;
};

}  // namespace lumvarro
