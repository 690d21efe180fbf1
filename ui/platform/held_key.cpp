#include "held_key.h"

#include <QGuiApplication>
#include <QKeyEvent>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The server's own state of the key, which no queue of events can hide.
bool isKeyDown(xcb_connection_t *connection, quint32 keycode)
{
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    return keymap && keycode < 256 && (keymap->keys[keycode / 8] & (1 << (keycode % 8)));
}

} // namespace
#endif

bool isHeldKeyRepeat(const QKeyEvent &release)
{
    if (release.isAutoRepeat())
        return true;
#if QT_CONFIG(xcb)
    // X repeats a held key as pairs of a release and a press, and Qt marks the release
    // as a repeat only when the press has already reached its queue, which on a busy
    // machine it often has not. The server knows whether the key is still down.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        return isKeyDown(x11->connection(), release.nativeScanCode());
#endif
    return false;
}
