#include "platform/desktop.h"

#include <X11/Xlib.h>

#include <csignal>

namespace tavok {
namespace {

void (*display_lost)();

}  // namespace

void on_display_lost(void (*handler)()) {
    display_lost = handler;
    std::signal(SIGPIPE, SIG_IGN);  // or a write to the closed connection could end the program first
    XSetIOErrorHandler([](Display* /*display*/) {
        display_lost();
        return 0;
    });
}

}  // namespace tavok
