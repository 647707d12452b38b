#include "app/services/answer_unpacker.h"

#include <zlib.h>

#include <algorithm>

namespace lumvarro {

struct AnswerUnpacker::Stream {
  z_stream z{};
  bool ready = false;
};

namespace {

// The unpacked bytes made per step: a bomb is caught within this much past the cap.
constexpr qsizetype kStepBytes = 64 * 1024;

}  // namespace

bool AnswerUnpacker::unpacks(const QByteArray& contentEncoding) {
  const QByteArray encoding = contentEncoding.trimmed().toLower();
  return encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate";
}

QByteArray AnswerUnpacker::accepted() {
  return QByteArrayLiteral("gzip, deflate");
}

AnswerUnpacker::AnswerUnpacker() : stream_(std::make_unique<Stream>()) {
  // 32 over the largest window: a gzip or a zlib stream, told apart by its header ("deflate"
  // answers come as zlib streams).
  stream_->ready = inflateInit2(&stream_->z, MAX_WBITS + 32) == Z_OK;
}

AnswerUnpacker::~AnswerUnpacker() {
  if (stream_->ready) inflateEnd(&stream_->z);
}

AnswerUnpacker::Outcome AnswerUnpacker::feed(QByteArrayView packed, QByteArray& body,
                                             qint64 maxBytes) {
  if (ended_) return Outcome::ended;
  if (!stream_->ready) return Outcome::broken;
  z_stream& z = stream_->z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  while (true) {
    // One byte more room than the cap leaves, so that passing the cap shows.
    const qint64 room = maxBytes - body.size() + 1;
    const qsizetype step = static_cast<qsizetype>(std::min<qint64>(kStepBytes, room));
    const qsizetype before = body.size();
    body.resize(before + step);
    z.next_out = reinterpret_cast<Bytef*>(body.data() + before);
    z.avail_out = static_cast<uInt>(step);
    const int result = inflate(&z, Z_NO_FLUSH);
    body.resize(before + step - static_cast<qsizetype>(z.avail_out));
    if (body.size() > maxBytes) {
      body.resize(maxBytes);
      return Outcome::tooLarge;
    }
    if (result == Z_STREAM_END) {
      ended_ = true;
      return Outcome::ended;
    }
    if (result != Z_OK && result != Z_BUF_ERROR) return Outcome::broken;
    // All input taken and the output had room to spare: wait for more bytes.
    if (z.avail_in == 0 && z.avail_out > 0) return Outcome::more;
    if (result == Z_BUF_ERROR && z.avail_out > 0) return Outcome::more;
  }
}

}  // namespace lumvarro
