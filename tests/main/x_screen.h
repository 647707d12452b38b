#pragma once
// A display server of the test's own (Xvfb), and what its screen shows, read pixel by pixel.

#include <xcb/xcb.h>

#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace lumvarro::testing {

// An Xvfb server on a display number it picks itself, with a black root window: an area no one
// painted shows black. Stopped as it goes.
class XvfbServer {
 public:
  static QString executable() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

  // False when the server did not start or named no display.
  bool start(int width, int height) {
    server_.setProgram(executable());
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-br"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                          QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(width).arg(height)});
    server_.start();
    if (!server_.waitForStarted(10000)) return false;
    QByteArray number;
    while (!number.contains('\n') && server_.waitForReadyRead(10000))
      number += server_.readAllStandardOutput();
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!ok) return false;
    display_ = QStringLiteral(":%1").arg(display);
    return true;
  }
  QString display() const { return display_; }

  ~XvfbServer() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
  }

 private:
  QProcess server_;
  QString display_;
};

// A client of the display that reads its screen.
class XScreenReader {
 public:
  explicit XScreenReader(const QString& display)
      : connection_(xcb_connect(display.toLatin1().constData(), nullptr)) {
    if (!connection_ || xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~XScreenReader() {
    if (connection_) xcb_disconnect(connection_);
  }
  bool connected() const { return root_ != 0; }

  // Where the mapped top-level windows lie on the screen (the app's helper windows are unmapped).
  std::vector<QRect> mappedWindows() {
    std::vector<QRect> found;
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
          connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      const Reply<xcb_get_geometry_reply_t> geometry(
          xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, children[i]), nullptr));
      if (geometry) found.emplace_back(geometry->x, geometry->y, geometry->width, geometry->height);
    }
    return found;
  }

  // The share of the area's pixels that are black on the screen, from 0 to 1; none when the
  // screen could not be read there.
  std::optional<double> blackShare(const QRect& area) {
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                      static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                      static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), ~0u),
        nullptr));
    // A screen of depth 24 gives 32 bits a pixel.
    if (!image || image->depth != 24 || area.isEmpty()) return std::nullopt;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    int black = 0;
    for (int i = 0; i < count; ++i) black += (pixels[i] & 0xffffffu) == 0;
    return count > 0 ? std::optional<double>(double(black) / count) : std::nullopt;
  }

 private:
  struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
  };
  template <typename T>
  using Reply = std::unique_ptr<T, FreeReply>;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};

}  // namespace lumvarro::testing
