#pragma once

#include <cstdint>

namespace tavok {

// The rate of the PC's timer chip
constexpr int64_t clock_ticks_per_second = 1'193'180;

int64_t read_tick_clock();
void sleep_for_ticks(int64_t count);

}  // namespace tavok
