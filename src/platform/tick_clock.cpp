#include "platform/tick_clock.h"

#include <chrono>
#include <ratio>

namespace tavok {

int64_t read_tick_clock() {
    using ticks = std::chrono::duration<double, std::ratio<1, clock_ticks_per_second>>;
    return static_cast<int64_t>(ticks(std::chrono::steady_clock::now().time_since_epoch()).count());
}

}  // namespace tavok
