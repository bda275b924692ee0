#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace tavok {

// The rate of the PC's timer chip
constexpr int64_t clock_ticks_per_second = 1'193'180;

inline int64_t read_tick_clock() {
    using ticks = std::chrono::duration<double, std::ratio<1, clock_ticks_per_second>>;
    return static_cast<int64_t>(ticks(std::chrono::steady_clock::now().time_since_epoch()).count());
}

}  // namespace tavok
