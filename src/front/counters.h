// What the frame loop shares with the 60 Hz timer, which runs on a thread of its own.
#pragma once

#include <array>
#include <atomic>

namespace tavok {

constexpr int ticks_per_second = 60;

inline std::atomic<unsigned> tick_count;
inline std::atomic<int> frame_count;    // frames emulated so far in this second
inline std::atomic<int> fps;            // and in the last whole one
inline std::atomic<int> message_timer;  // ticks for which the message stays on the screen
inline std::atomic<bool> quit_flag;     // set from the keyboard's thread

inline std::array<char, 256> message_text;

void timer_tick();

// Shows a message for a second. What does not fit is cut off.
[[gnu::format(printf, 1, 2)]] void show_message(const char* format, ...);

}  // namespace tavok
