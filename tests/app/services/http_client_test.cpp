/*
 * Drives HttpClient against a loopback server in the same process and checks how each request
 * ends: with a whole answer, or with a failure, within a deadline and a byte cap. Server, client
 * and test mostly share one thread, so nothing moves until the test pumps events; sent does this
 * for plain requests, while the memory tests pump by hand to sample resident memory between turns.
 * The last test moves the server to a thread of its own, so that bytes keep coming while the
 * client's thread sleeps.
 */
#include "app/services/http_client.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <optional>

#include "loopback_http_server.h"

namespace lumvarro::testing {
namespace {

using Response = LoopbackHttpServer::Response;

// Sends one request and runs the event loop until it is done (or 10 s pass).
std::optional<HttpAnswer> sent(HttpClient& client, const QUrl& url, const HttpHeaders& headers,
                               qint64 maxBytes = HttpClient::kListAnswerBytes, bool post = false) {
  std::optional<HttpAnswer> result;
  const auto done = [&result](HttpAnswer answer) { result = std::move(answer); };
  if (post)
    client.post(url, "{}", headers, done, maxBytes);
  else
    client.get(url, headers, done, maxBytes);
  QElapsedTimer timer;
  timer.start();
  while (!result && timer.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return result;
}

// `bytes` as a gzip stream.
QByteArray gzip(const QByteArray& bytes) {
  z_stream z{};
  // MAX_WBITS + 16 makes zlib write a gzip header and trailer; without the 16 it would write a
  // zlib stream, which HTTP calls deflate.
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives the worst-case size, so one call with Z_FINISH can complete the stream and
  // return Z_STREAM_END; total_out then trims the unused tail.
  QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(bytes.size()))), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(static_cast<qsizetype>(z.total_out));
  deflateEnd(&z);
  return out;
}

QUrl at(const LoopbackHttpServer& server, const char* path) {
  return QUrl(server.baseUrl().toString() + QLatin1String(path));
}

TEST(HttpClient, MisbehavingAnswersFailInsteadOfHangingOrGrowing) {
  // The failure text is matched as a prefix. The caps show in it: 4096 KiB for kListAnswerBytes
  // and 64 KiB for kSmallAnswerBytes. The drip-fed row has a body of 100 bytes against a cap of
  // 1024, so the cap cannot be what ends it.
  const struct {
    const char* what;
    Response response;
    qint64 maxBytes;
    const char* failure;
    // The endless body must reach the cap before the deadline, even on a slow machine.
    int deadlineMs = 800;
  } cases[] = {
      {"endless body", Response{.body = QByteArray(64 * 1024, 'x'), .endless = true},
       HttpClient::kListAnswerBytes, "the answer is larger than 4096 KiB", 8000},
      {"announced body above the cap", Response{200, QByteArray(200 * 1024, 'x'), {}, false},
       HttpClient::kSmallAnswerBytes, "the answer is larger than 64 KiB"},
      {"drip-fed body", Response{.body = QByteArray(100, 'x'), .dripIntervalMs = 50}, 1024,
       "the server did not answer in time"},
      {"200 cut off mid-body", Response{.body = "{\"data\":", .cutShort = true}, 1024,
       "the server's answer broke off"},
      {"silence", Response{200, "", {}, true}, 1024, "the server did not answer in time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackHttpServer server;
    server.route(QStringLiteral("/x"), c.response);
    HttpClient client(c.deadlineMs);
    QElapsedTimer timer;
    timer.start();
    const auto answer = sent(client, at(server, "/x"), {}, c.maxBytes);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->answered);
    EXPECT_TRUE(answer->failure.startsWith(QLatin1String(c.failure)))
        << answer->failure.toStdString();
    EXPECT_TRUE(answer->body.isEmpty());
  }
}

// A packed answer within the cap arrives unpacked; one cut short, damaged or packed in a way this
// side does not unpack fails as unreadable. The request names the packings it takes.
TEST(HttpClient, PackedAnswersArriveUnpackedOrFailAsUnreadable) {
  // 51,200 + 11 = 51,211 bytes, under the 65,536 of kSmallAnswerBytes, so no row can fail for its
  // size.
  const QByteArray text = QByteArray(50 * 1024, 'x') + "{\"data\":[]}";
  const QByteArray packed = gzip(text);
  // qCompress puts a four-byte length before the zlib stream, and mid(4) drops it. The brotli row
  // carries the same gzip bytes as the first row, so it differs only in the encoding it declares.
  const struct {
    const char* what;
    QByteArray body;
    QByteArray encoding;
    bool answered;
  } cases[] = {
      {"gzip", packed, "gzip", true},
      {"deflate (a zlib stream)", qCompress(text).mid(4), "deflate", true},
      {"gzip cut short", packed.left(packed.size() / 2), "gzip", false},
      {"not gzip at all", text, "gzip", false},
      {"brotli", packed, "br", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackHttpServer server;
    server.route(QStringLiteral("/x"), Response{200, c.body, {{"Content-Encoding", c.encoding}}});
    HttpClient client(3000);
    const auto answer = sent(client, at(server, "/x"), {}, HttpClient::kSmallAnswerBytes);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->answered, c.answered) << answer->failure.toStdString();
    if (c.answered) {
      EXPECT_EQ(answer->body, text);
    } else {
      EXPECT_EQ(answer->kind, HttpFailure::unreadable) << answer->failure.toStdString();
      EXPECT_TRUE(answer->body.isEmpty());
    }
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().headers.value("accept-encoding"), "gzip, deflate");
  }
}

TEST(HttpClient, AnswerWithinTheLimitsArrivesWhole) {
  LoopbackHttpServer server;
  // The body is exactly as long as the cap of 1000, so the cap is inclusive. A 404 still counts as
  // answered, and its status is left for the caller to judge.
  server.route(QStringLiteral("/x"), Response{404, QByteArray(1000, 'n'), {}, false});
  HttpClient client(3000);
  const auto answer = sent(client, at(server, "/x"), {}, 1000);
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->answered);
  EXPECT_EQ(answer->status, 404);
  EXPECT_EQ(answer->body.size(), 1000);
}

// The TLS library set up on a worker thread while a request is made on this one: the request
// waits for it where it must and is answered.
TEST(HttpClient, ARequestMadeWhileTheLibraryIsPreparedIsAnswered) {
  LoopbackHttpServer server;
  server.route(QStringLiteral("/x"), Response{200, "{}", {}, false});
  HttpClient::prepareInBackground();
  HttpClient client(3000);
  const auto answer = sent(client, at(server, "/x"), {}, 1000);
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->answered);
  EXPECT_EQ(answer->status, 200);
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
}

TEST(HttpClient, RequestWithTheTokenFollowsNoRedirectToAnotherOrigin) {
  // 307 and 308 keep the method and body, while the others may turn the POST into a GET; none may
  // reach the other server, where the Authorization header could go along. That server would
  // answer 200, so a followed redirect would show both in answered and in its request list.
  for (const int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    LoopbackHttpServer elsewhere;
    elsewhere.route(QStringLiteral("/steal"), Response{200, "{}", {}, false});
    LoopbackHttpServer backend;
    backend.route(QStringLiteral("/api/dbuilds/"),
                  Response{status, "", {{"Location", at(elsewhere, "/steal").toEncoded()}}, false});
    HttpClient client(3000);
    const auto answer = sent(
        client, at(backend, "/api/dbuilds/"),
        {{"content-type", "application/json"}, {"Authorization", "Bearer secret"}}, 1024, true);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->answered);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
  }
}

TEST(HttpClient, RedirectsAreFollowedOnlyWithinTheOrigin) {
  LoopbackHttpServer elsewhere;
  elsewhere.route(QStringLiteral("/moved"), Response{200, "elsewhere", {}, false});
  LoopbackHttpServer first;
  first.route(QStringLiteral("/away"),
              Response{302, "", {{"Location", at(elsewhere, "/moved").toEncoded()}}, false});
  // A relative Location resolves against the first server and so stays within the origin; /away
  // names the second server's full URL and fails instead of being answered with its 302.
  first.route(QStringLiteral("/near"), Response{301, "", {{"Location", "/here"}}, false});
  first.route(QStringLiteral("/here"), Response{200, "here", {}, false});
  HttpClient client(3000);
  const auto away = sent(client, at(first, "/away"), {});
  ASSERT_TRUE(away.has_value());
  EXPECT_FALSE(away->answered);
  EXPECT_TRUE(elsewhere.requests().isEmpty());
  const auto near = sent(client, at(first, "/near"), {});
  ASSERT_TRUE(near.has_value());
  EXPECT_TRUE(near->answered);
  EXPECT_EQ(near->body, "here");
}

TEST(HttpClient, ARedirectWithoutAPlaceToGoIsAnsweredWithItsStatus) {
  LoopbackHttpServer server;
  server.route(QStringLiteral("/x"), Response{301, "moved", {}, false});
  HttpClient client(3000);
  const auto answer = sent(client, at(server, "/x"), {});
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->answered) << answer->failure.toStdString();
  EXPECT_EQ(answer->status, 301);
}

// The process's resident memory in bytes.
qint64 residentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// An answer that never ends, streamed in chunks or packed small, stops at the cap: the request
// fails soon, and the memory it took stays within a few MiB of the cap, during and after.
TEST(HttpClient, EndlessAndPackedAnswersStopAtTheCapWithMemoryBounded) {
  const QByteArray zeros(64 * 1024 * 1024, '\0');
  const QByteArray packed = qCompress(zeros, 9).mid(4);  // a zlib stream, as "deflate" sends it
  const QByteArray gzipped = gzip(zeros);
  // Both packed forms are far smaller than the 4 MiB cap, so under that cap only counting the
  // unpacked bytes can make the request fail as too large.
  ASSERT_LT(packed.size(), 200 * 1024);
  ASSERT_LT(gzipped.size(), 200 * 1024);
  // Growth may reach the cap plus this margin: 8 MiB + 64 KiB under the small cap, 12 MiB under
  // the large one. Both lie well below the 64 MiB that unpacking a whole answer would take.
  const qint64 kStreamMargin = 8 * 1024 * 1024;
  // The last row joins 3000 gzip streams of two bytes each, 6,000 bytes unpacked per pass, so the
  // cap is reached only if unpacking goes on past the end of a stream and into further passes.
  const struct {
    const char* what;
    Response response;
    bool post;
    QStringList failures;
    qint64 margin;
  } cases[] = {
      {"endless chunked GET",
       Response{.body = QByteArray(64 * 1024, '['), .endless = true, .chunked = true},
       false,
       {QStringLiteral("the answer is larger than")},
       kStreamMargin},
      {"endless chunked POST",
       Response{.body = QByteArray(64 * 1024, '['), .endless = true, .chunked = true},
       true,
       {QStringLiteral("the answer is larger than")},
       kStreamMargin},
      {"endless GET without a length",
       Response{.body = QByteArray(64 * 1024, '['), .endless = true},
       false,
       {QStringLiteral("the answer is larger than")},
       kStreamMargin},
      // Unpacked as the bytes arrive, a packed answer stops at the cap, not at the deadline.
      {"64 MiB packed into a small deflate answer",
       Response{200, packed, {{"Content-Encoding", "deflate"}}, false},
       false,
       {QStringLiteral("the answer is larger than")},
       kStreamMargin},
      {"64 MiB packed into a small gzip answer",
       Response{200, gzipped, {{"Content-Encoding", "gzip"}}, false},
       false,
       {QStringLiteral("the answer is larger than")},
       kStreamMargin},
      {"64 MiB packed into a small gzip answer to a POST",
       Response{200, gzipped, {{"Content-Encoding", "gzip"}}, false},
       true,
       {QStringLiteral("the answer is larger than")},
       kStreamMargin},
      {"an endless packed answer whose first stream is small",
       Response{.body = gzip("{}").repeated(3000),
                .headers = {{"Content-Encoding", "gzip"}},
                .endless = true},
       false,
       {QStringLiteral("the answer is larger than")},
       kStreamMargin},
  };
  for (const qint64 cap : {HttpClient::kSmallAnswerBytes, HttpClient::kListAnswerBytes}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " under a cap of " + std::to_string(cap));
      LoopbackHttpServer server;
      server.route(QStringLiteral("/x"), c.response);
      HttpClient client(8000);
      // Taken anew for each case, since memory kept from earlier cases would otherwise count. The
      // server runs in this process, so what it buffers for sending counts as growth too.
      const qint64 before = residentBytes();
      qint64 peak = before;
      std::optional<HttpAnswer> result;
      const auto done = [&result](HttpAnswer answer) { result = std::move(answer); };
      if (c.post)
        client.post(at(server, "/x"), "{}", {{"content-type", "application/json"}}, done, cap);
      else
        client.get(at(server, "/x"), {}, done, cap);
      QElapsedTimer timer;
      timer.start();
      // Runs for at least 300 ms even when the result comes sooner, so that memory taken after the
      // failure is sampled too. The 10 s limit lies beyond the client's 8 s deadline, so a
      // deadline failure would still arrive and show its own text.
      while (timer.elapsed() < 10000 && (!result || timer.elapsed() < 300)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        peak = std::max(peak, residentBytes());
      }
      ASSERT_TRUE(result.has_value());
      EXPECT_FALSE(result->answered);
      EXPECT_TRUE(std::any_of(c.failures.begin(), c.failures.end(), [&](const QString& f) {
        return result->failure.startsWith(f);
      })) << result->failure.toStdString();
      EXPECT_TRUE(result->body.isEmpty());
      EXPECT_LT(peak - before, cap + c.margin) << "grew by " << (peak - before);
    }
  }
}

// A loopback server on a thread of its own, so it keeps sending while this thread is busy.
class ServerOnItsOwnThread {
 public:
  explicit ServerOnItsOwnThread(const Response& response) {
    // The response is captured by value, because the thread may start after the constructor's
    // argument is gone. The server is made inside the thread function so that its sockets belong
    // to that thread's event loop.
    thread_.reset(QThread::create([this, response] {
      LoopbackHttpServer server;
      server.route(QStringLiteral("/x"), response);
      // With no receiver object the lambda runs on the server's thread, while the test reads the
      // count from its own, hence the atomic.
      QObject::connect(&server, &LoopbackHttpServer::requestReceived, [this] { ++requests_; });
      url_.set_value(at(server, "/x"));
      QEventLoop().exec();  // until the thread is told to quit
    }));
    thread_->start();
  }
  // The thread function uses this object's members, so it has to end before they are destroyed.
  // Leaving the event loop also destroys the server, on the thread that made it.
  ~ServerOnItsOwnThread() {
    thread_->quit();
    thread_->wait();
  }
  // Blocks until the server is up. get() empties the future, so this may be called once per
  // object.
  QUrl url() { return urlFuture_.get(); }
  int requests() const { return requests_; }

 private:
  std::atomic<int> requests_ = 0;
  std::promise<QUrl> url_;
  // Must stay below url_: members are initialised in order of declaration, and this one takes its
  // future from that promise.
  std::future<QUrl> urlFuture_ = url_.get_future();
  std::unique_ptr<QThread> thread_;
};

// While this thread is busy (a long frame, a slow machine) the network layer, on its own thread,
// takes in no more of an endless answer than its read buffer, for a POST as for a GET; once this
// thread reads again, the request fails at the cap.
TEST(HttpClient, AnEndlessAnswerWaitsInTheReadBufferWhileThisThreadIsBusy) {
  for (const bool post : {false, true}) {
    SCOPED_TRACE(post ? "POST" : "GET");
    // The 200 ms delay lets this thread see the request counted and go to sleep before the first
    // bytes come; about 800 ms of the sleep are then left for them to pile up.
    ServerOnItsOwnThread server(Response{
        .body = QByteArray(64 * 1024, '['), .delayMs = 200, .endless = true, .chunked = true});
    const QUrl url = server.url();
    HttpClient client(8000);
    std::optional<HttpAnswer> result;
    const auto done = [&result](HttpAnswer answer) { result = std::move(answer); };
    const qint64 before = residentBytes();
    if (post)
      client.post(url, "{}", {{"content-type", "application/json"}}, done,
                  HttpClient::kSmallAnswerBytes);
    else
      client.get(url, {}, done, HttpClient::kSmallAnswerBytes);
    // Once the request is out, and before the answer starts, this thread stops for a second.
    QElapsedTimer timer;
    timer.start();
    while (server.requests() == 0 && timer.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    ASSERT_EQ(server.requests(), 1);
    QThread::msleep(1000);
    // Read before any further event is processed, so it shows what the network layer took in on
    // its own during the sleep.
    qint64 peak = residentBytes();
    timer.restart();
    while (!result && timer.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      peak = std::max(peak, residentBytes());
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, HttpFailure::tooLarge) << result->failure.toStdString();
    EXPECT_LT(peak - before, 8 * 1024 * 1024) << "grew by " << (peak - before);
  }
}

}  // namespace
}  // namespace lumvarro::testing
