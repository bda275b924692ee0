/*
 * Calls the timer's tick by hand, sixty ticks to a second, to test the frame rate and the
 * on-screen message without waiting for real time.
 */
#include "front/counters.h"

#include <gmock/gmock.h>

#include <string>

namespace tavok {
namespace {

void tick(int count) {
    while (count-- > 0) timer_tick();
}

TEST(timer_tick, samples_the_frame_count_once_a_second) {
    tick_count = fps = 0;
    frame_count = 57;
    tick(59);
    EXPECT_EQ(fps, 0);
    tick(1);
    EXPECT_EQ(fps, 57);
    EXPECT_EQ(frame_count, 0);
}

TEST(show_message, lasts_sixty_ticks_and_is_cut_to_fit) {
    show_message("%s", ("%n" + std::string(1000, 'x')).c_str());
    // The 2 characters of %n and 253 more make 255.
    EXPECT_EQ(message_text.data(), "%n" + std::string(253, 'x'));
    tick(59);
    EXPECT_EQ(message_timer, 1);
    // More ticks than remain, to show that the timer stops at 0.
    tick(5);
    EXPECT_EQ(message_timer, 0);
}

}  // namespace
}  // namespace tavok
