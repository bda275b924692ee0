/*
 * Reads the steady clock and sleeps, both in units of 1/1193180 second; setting the system's date
 * does not make the count jump.
 */
#include "platform/tick_clock.h"

#include <chrono>
#include <ratio>
#include <thread>

namespace tavok {
namespace {

using ticks = std::chrono::duration<double, std::ratio<1, clock_ticks_per_second>>;

}  // namespace

int64_t read_tick_clock() {
    return static_cast<int64_t>(ticks(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void sleep_for_ticks(int64_t count) { std::this_thread::sleep_for(ticks(count)); }

}  // namespace tavok
