#include "main/first_frame.h"

#include <QGuiApplication>
#include <QWindow>

// On X11 the window's background is set through the X protocol, beside Qt's own connection.
#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#define LUMVARRO_X11_FILL 1
#include <xcb/xcb.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#endif

namespace lumvarro {

#if defined(LUMVARRO_X11_FILL)
namespace first_frame {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

struct Visual {
  const xcb_visualtype_t* type = nullptr;
  int depth = 0;
};

// The visual of that id among the screens' depths; no type when the server has none.
Visual visualOf(xcb_connection_t* connection, xcb_visualid_t id) {
  for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem;
       xcb_screen_next(&screens)) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
         xcb_depth_next(&depths)) {
      for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
           xcb_visualtype_next(&visuals))
        if (visuals.data->visual_id == id) return {visuals.data, depths.data->depth};
    }
  }
  return {};
}

// A channel of 0 to 255 placed in the bits of `mask`, scaled to their number.
std::uint32_t channelBits(int channel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t most = mask >> shift;
  return ((static_cast<std::uint32_t>(channel) * most + 127) / 255) << shift;
}

// The pixel of an opaque colour in a true-colour visual; a visual of 32 bits holds alpha in the
// bits its colours leave.
std::uint32_t pixelOf(const QColor& colour, const Visual& visual) {
  const std::uint32_t colours =
      visual.type->red_mask | visual.type->green_mask | visual.type->blue_mask;
  const std::uint32_t alpha = visual.depth == 32 ? ~colours : 0;
  return channelBits(colour.red(), visual.type->red_mask) |
         channelBits(colour.green(), visual.type->green_mask) |
         channelBits(colour.blue(), visual.type->blue_mask) | alpha;
}

}  // namespace
}  // namespace first_frame
#endif

bool showsWindowsBeforeTheirFirstFrame(QStringView platform) {
  return platform == u"xcb";
}

void fillBeforeFirstFrame(QWindow& window, const QColor& colour) {
#if defined(LUMVARRO_X11_FILL)
  using namespace first_frame;
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  // Qt makes its X windows with no background, so that the server leaves their area as it was
  // until the app draws: the window is given a background pixel instead, in its own visual.
  window.create();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, id), nullptr));
  const Visual visual = attributes ? visualOf(connection, attributes->visual) : Visual{};
  if (!visual.type || visual.type->_class != XCB_VISUAL_CLASS_TRUE_COLOR) return;
  const std::uint32_t pixel = pixelOf(QColor(colour.rgb()), visual);
  xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
  xcb_flush(connection);
#else
  Q_UNUSED(window);
  Q_UNUSED(colour);
#endif
}

}  // namespace lumvarro

#undef LUMVARRO_X11_FILL
