/*
 * Creates and destroys a window on a second connection, then uses its stale id to draw an error
 * from the server.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>

namespace Corvane::Testing {

void VirtualDisplay::SendToAWindowThatHasGone()
{
    ::Display* connection = XOpenDisplay(nullptr);
    if (!connection)
        throw Engine::Error("Cannot reach the display {}", getenv("DISPLAY"));
    const ::Window gone = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(connection, gone);
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.format = 8;
    XSendEvent(connection, gone, False, NoEventMask, &wake);
    // Requests are buffered; this sends them and waits for the server, so the error arrives here.
    XSync(connection, False);
    XCloseDisplay(connection);
}

}  // namespace Corvane::Testing
