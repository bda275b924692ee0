/*
 * Runs short 68000 programs for whole frames and checks when the status, the interrupts and the
 * drawing happen. boot places the program and its handlers before the CPU starts; run_frame then
 * points a1 at the start of work RAM, runs a frame and collects the words that the program or a
 * handler stored there. Tests of the drawing look at the first pixel of a line instead.
 */
#include <algorithm>
#include <array>

#include "board/machine.h"
#include "common/bytes.h"
#include "vdp/commands.h"

namespace tavok {
namespace {

using testing::ElementsAre;

// The programs have the VDP's control port in a0, and report in words through a1.
struct frame : machine {
    static constexpr uint32_t report_start = 0xFF0000;

    // The stop also lowers the interrupt mask to 0, so that a handler can run; the branch then
    // goes back to wait for the next interrupt.
    static inline const program wait_for_interrupts{
        0x4E72, 0x2000,  // wait: stop #$2000
        0x60FA,          //       bra wait
    };

    static void boot(const program& main, const program& on_h_interrupt = {rte},
                     const program& on_v_interrupt = {rte}) {
        put(entry, main);
        put(h_handler, on_h_interrupt);
        put(v_handler, on_v_interrupt);
        start();
        cpu_live_context.a[0] = 0xC00004;
    }

    static std::vector<int> run_frame(bool skip = false) {
        cpu_live_context.a[1] = report_start;
        board_run_frame(skip);
        std::vector<int> report;
        // a1 has moved past the last word stored, so its distance from the start is the size of
        // the report in bytes.
        for (uint32_t at = 0; at < cpu_live_context.a[1] - report_start; at += 2)
            report.push_back(load<uint16_t>(&work_ram[at]));
        return report;
    }

    static void enable_h_interrupts(int interval) {
        set_register(0, 0x14);
        set_register(10, interval);
    }

    // Skips the left margin, 32 pixels of a row of 512.
    int pixel(int line) { return picture[512 * line + 32]; }
};

// The counter is read 44 cycles, the time of the exception, after the start of the slice that takes it.
const program report_status_and_counter{0x22E8, 0x0002, machine::rte};  // move.l 2(a0),(a1)+

TEST_F(frame, is_148480_cycles_whether_or_not_it_is_skipped) {
    // A nop takes 4 cycles and 2 bytes, so a frame must move the program counter by exactly 2 *
    // nops.
    constexpr uint32_t nops = 148480 / 4;
    boot(program(2 * nops + 1, 0x4E71));
    run_frame(true);
    EXPECT_EQ(cpu_live_context.pc, entry + 2 * nops);
    EXPECT_EQ(std::ranges::count(picture, undrawn), std::ssize(picture));
    run_frame(false);
    EXPECT_EQ(cpu_live_context.pc, entry + 4 * nops);
    EXPECT_THAT((std::array{pixel(0), pixel(223)}), testing::Each(0));
}

TEST_F(frame, the_status_shows_224_h_blanks_and_then_the_v_blank) {
    boot({
        0x3010,  // poll: move.w (a0),d0
        0xB240,  //       cmp.w d0,d1
        0x67FA,  //       beq poll
        0x3200,  //       move.w d0,d1
        0x32C0,  //       move.w d0,(a1)+
        0x60F4,  //       bra poll
    });
    std::vector<int> changes;
    for (int line = 0; line < 224; line++) changes.insert(changes.end(), {0x3600, 0x3604});
    changes.insert(changes.end(), {0x3600, 0x3688});
    EXPECT_EQ(run_frame(), changes);
    // d1 still holds 0x3688 from the frame before, so the first word, 0x3600, shows that the V
    // blank has ended.
    EXPECT_EQ(run_frame(true), changes);
}

TEST_F(frame, the_v_interrupt_is_taken_at_the_start_of_line_225_whatever_register_1_holds) {
    boot(wait_for_interrupts, {rte}, report_status_and_counter);
    for (const int mode : {0x44, 0x64}) {
        set_register(1, mode);
        EXPECT_THAT(run_frame(), ElementsAre(0x3688, 225 << 8 | 44 / 4));
    }
}

TEST_F(frame, h_interrupts_are_taken_in_the_h_blank_of_every_nth_shown_line) {
    boot(wait_for_interrupts, report_status_and_counter);
    for (const int interval : {0, 3, 100, 223, 224, 255}) {
        enable_h_interrupts(interval);
        std::vector<int> expected;
        for (int line = interval; line < 224; line += interval + 1)
            expected.insert(expected.end(), {0x3604, line << 8 | (512 + 44) / 4});
        EXPECT_EQ(run_frame(), expected) << "interval " << interval;
    }
    enable_h_interrupts(0);
    set_register(0, 0x04);
    EXPECT_THAT(run_frame(), testing::IsEmpty());
}

TEST_F(frame, h_interrupts_are_counted_while_disabled_and_take_a_new_interval_at_the_next_reload) {
    const program change_on_line_15{
        0x0C28, 0x000F, 0x0004,  // poll: cmpi.b #15,4(a0)
        0x66F8,                  //       bne poll
        0x20BC, 0x8014, 0x8A63,  //       move.l #$80148A63,(a0): enabled, interval 99
        0x60FE,                  //       bra *
    };
    boot(change_on_line_15, {0x32E8, 0x0004, rte});  // move.w 4(a0),(a1)+
    cpu_live_context.sr = 0x2000;
    set_register(10, 9);
    std::vector<int> lines = run_frame();
    for (int& counter : lines) counter >>= 8;
    EXPECT_THAT(lines, ElementsAre(19, 119, 219));
}

TEST_F(frame, a_line_shows_what_its_own_h_blank_changed) {
    boot(wait_for_interrupts, {0x30BC, 0x8104, rte});  // move.w #$8104,(a0): display off
    fill_tile(0, 7);
    enable_h_interrupts(100);
    run_frame();
    EXPECT_THAT((std::array{pixel(0), pixel(99), pixel(100), pixel(223)}), ElementsAre(7, 7, 0, 0));
}

TEST_F(frame, is_still_drawn_after_the_cpu_has_jumped_out_of_memory) {
    boot({0x4EF9, 0x0040, 0x0000});  // jmp $400000
    fill_tile(0, 7);
    run_frame();
    EXPECT_EQ(pixel(223), 7);
}

}  // namespace
}  // namespace tavok
