#include "front/counters.h"

#include <cstdarg>
#include <cstdio>

namespace tavok {

void timer_tick() {
    // If a new message has just restarted the count, that stands.
    if (int left = message_timer; left != 0) message_timer.compare_exchange_strong(left, left - 1);
    if (++tick_count % ticks_per_second == 0) fps = frame_count.exchange(0);
    tick_count.notify_all();
}

void show_message(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message_text.data(), message_text.size(), format, arguments);
    va_end(arguments);
    message_timer = ticks_per_second;
}

}  // namespace tavok
