// Budgets, and the two instructions that end a slice.
#include <limits>

#include "cpu/machine.h"

namespace tavok {
namespace {

using slices = machine;

TEST_F(slices, end_at_the_first_boundary_where_the_budget_is_spent) {
    for (int32_t budget = 1; budget <= 1100; budget++) {
        load({});
        // Rounds up to whole NOPs: a budget of 5 gives (5 + 3) / 4 = 2, that is 8 cycles.
        const uint32_t nops = (budget + 3) / 4;
        ASSERT_EQ(run(budget), 4 * nops) << budget;
        ASSERT_EQ(cpu.pc, start + 2 * nops) << budget;
    }
}

TEST_F(slices, run_one_instruction_even_without_a_budget) {
    // The smallest integer would show an overflow in the budget arithmetic.
    for (const int32_t budget : {0, -1, std::numeric_limits<int32_t>::min()}) {
        load({});
        EXPECT_EQ(run(budget), 4) << budget;
        EXPECT_EQ(cpu.pc, start + 2) << budget;
    }
}

TEST_F(slices, do_not_carry_an_overrun_into_the_next) {
    load({0xC0C0});  // MULU D0,D0
    // This is 37 cycles over. Charged to the next slice, they would leave it 3 cycles instead of
    // 40.
    EXPECT_EQ(run(1), 38);
    EXPECT_EQ(run(40), 40);
}

TEST_F(slices, go_on_after_a_write_to_sr_only_with_budget_left) {
    load({move_to_sr, 0x2000});
    EXPECT_EQ(run(16), 16);
    load({move_to_sr, 0x2000});
    // The write takes 16, and the one cycle left is enough to start a NOP.
    EXPECT_EQ(run(17), 20);
}

TEST_F(slices, a_huge_budget_fits_on_the_host_stack) {
    load({0x81C1, 0x60FC});  // DIVS D1,D0; BRA.S back: 160 cycles
    cpu.d[1] = 1;
    // That is 6,250,000 rounds of 160 cycles, ending exactly at the top of the loop. Host stack
    // kept per instruction would run out long before.
    EXPECT_EQ(run(1'000'000'000), 1'000'000'000);
    EXPECT_EQ(cpu.pc, start);
}

using stopping = machine;

TEST_F(stopping, uses_up_this_slice_and_the_later_ones) {
    load({nop, stop, 0x0315});
    EXPECT_EQ(run(5000), 5000);
    // A stopped slice is used to the last cycle, even though 513 is no multiple of 4.
    EXPECT_EQ(run(513), 513);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(cpu.pc, start + 6);
    EXPECT_EQ(cpu.sr, 0x0315);
    EXPECT_EQ(cpu.a[7], user_stack);
}

TEST_F(stopping, may_overrun_the_budget) {
    load({stop, 0x2700});
    EXPECT_EQ(run(1), 4);
}

TEST_F(stopping, takes_an_interrupt_that_it_unmasks_at_the_end_of_the_slice) {
    load({stop, 0x2000});
    cpu_interrupt(4, autovector);
    // The request is already due when STOP lowers the mask, but the slice is first used up and the
    // 44 cycles come on top.
    EXPECT_EQ(run(100), 100 + 44);
    EXPECT_FALSE(stopped());
    EXPECT_EQ(cpu.pc, handler_of_level(4));
    EXPECT_EQ(pushed_pc(), start + 4);
}

TEST_F(stopping, ends_at_any_new_request_even_a_masked_one) {
    load({stop, 0x2700});
    cpu_interrupt(4, autovector);
    run(100);
    // A repeat of a pending level is refused and does not wake the CPU. Level 6 is new, so it
    // does, and one NOP runs although the mask of 7 keeps both waiting.
    EXPECT_EQ(cpu_interrupt(4, autovector), interrupt_already_pending);
    EXPECT_TRUE(stopped());

    cpu_interrupt(6, autovector);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(cpu.pc, start + 6);
    EXPECT_TRUE(pending(4) && pending(6));
}

using reset_instruction = machine;

TEST_F(reset_instruction, without_a_callback_ends_every_slice_with_its_address) {
    load({nop, reset});
    // The result is the 24-bit address of the RESET, while the PC keeps its top byte.
    cpu.pc |= 0xAB000000;
    for (int slice = 0; slice < 2; slice++) {
        // The PC stays on the RESET, so the second slice ends there at once and the count remains
        // at the NOP's 4 cycles.
        EXPECT_EQ(cpu_exec(1000), start + 2);
        EXPECT_EQ(cpu.pc, 0xAB000000 + start + 2);
        EXPECT_EQ(cpu_read_cycles(), 4);
    }
}

TEST_F(reset_instruction, traced_without_a_callback_counts_nothing) {
    load({reset}, 0xA700);
    EXPECT_EQ(cpu_exec(1000), start);
    // The RESET did not complete, so no trace exception follows and no 34 cycles are counted.
    EXPECT_EQ(cpu_take_cycles(), 0);
    EXPECT_EQ(cpu_read_cycles(), 0);
}

TEST_F(reset_instruction, calls_back_like_a_memory_handler) {
    load({nop, reset});
    cpu.reset_callback = [] {
        // Like an access from memory, the call sees the PC past the opcode and a count without the
        // 132 cycles in progress.
        EXPECT_EQ(cpu_get_pc(), start + 4);
        EXPECT_EQ(cpu_read_cycles(), 4);
        cpu_end_slice();
    };
    EXPECT_EQ(run(1000), 4 + 132);
    EXPECT_EQ(cpu.pc, start + 4);
}

}  // namespace
}  // namespace tavok
