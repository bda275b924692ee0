// Interrupts, trace, and the two modes.
#include <array>

#include "cpu/machine.h"

namespace tavok {
namespace {

using testing::ElementsAre;

using interrupts = machine;

TEST_F(interrupts, bad_requests_change_nothing) {
    // Levels 0 and 8 lie just outside 1 to 7, and vector 256 just past the last one.
    for (const auto& [level, vector] : {std::pair{0, 5}, {8, 5}, {1, 256}, {1, -3}})
        EXPECT_EQ(cpu_interrupt(level, vector), interrupt_bad_argument) << level << ", " << vector;
    EXPECT_THAT(cpu.irq, testing::Each(0));
}

TEST_F(interrupts, use_the_vector_of_the_first_request) {
    // The autovector of level 3 is 24 + 3 = 27. The second request asks for vector 70 and must not
    // replace the first one's.
    for (const auto& [asked, used] : {std::pair{autovector, 27}, {spurious_vector, 24}, {64, 64}, {255, 255}}) {
        load({}, 0x2000);
        EXPECT_EQ(cpu_interrupt(3, asked), interrupt_accepted);
        EXPECT_EQ(cpu_interrupt(3, 70), interrupt_already_pending);
        step();
        // The step enters the handler and also runs its first NOP, hence the 2.
        EXPECT_EQ(cpu.pc, handler_of(used) + 2);
    }
}

TEST_F(interrupts, are_taken_above_the_mask_and_always_at_level_7) {
    for (int mask = 0; mask <= 7; mask++)
        for (int level = 1; level <= 7; level++) {
            SCOPED_TRACE("level " + hex(level) + ", mask " + hex(mask));
            // Level 3 against mask 3 waits, while level 7 gets through mask 7.
            const bool taken = level > mask || level == 7;
            load({}, 0x2000 | mask << 8);
            cpu_interrupt(level, autovector);
            EXPECT_EQ(step(), taken ? 44 + 4 : 4);
            EXPECT_EQ(cpu.pc, (taken ? handler_of_level(level) : start) + 2);
            // A taken interrupt raises the mask to its level, and one that waits has a level no
            // higher than the mask, so the larger of the two is right in both cases.
            EXPECT_EQ(cpu.sr, 0x2000 | std::max(level, mask) << 8);
            EXPECT_EQ(pending(level), !taken);
        }
}

TEST_F(interrupts, enter_supervisor_mode_with_trace_off) {
    // User mode, trace on, mask 3. Entry sets S, clears T, raises the mask to 5 and keeps the
    // flags, giving 0x2515. If T survived, trace exceptions would carry the PC away from the
    // handler.
    load({}, 0x8315);
    cpu_interrupt(5, autovector);
    EXPECT_EQ(run(100), 100);
    EXPECT_EQ(cpu.sr, 0x2515);
    EXPECT_EQ(cpu.a[7], super_stack - 6);
    EXPECT_EQ(cpu.other_sp, user_stack);
    EXPECT_EQ(pushed_sr(), 0x8315);
    EXPECT_EQ(pushed_pc(), start);
}

TEST_F(interrupts, a_lower_level_waits_for_the_higher_one_to_return) {
    load({}, 0x2000);
    put(handler_of_level(6), {nop, rte});
    cpu_interrupt(4, autovector);
    cpu_interrupt(6, autovector);
    EXPECT_EQ(step(), 44 + 4);
    EXPECT_EQ(cpu.pc, handler_of_level(6) + 2);

    // RTE takes 20 cycles, then level 4 is entered for 44 and runs one NOP. It pushes `start`
    // because the interrupted program has not run a word in between.
    EXPECT_EQ(run(68), 20 + 44 + 4);
    EXPECT_EQ(cpu.pc, handler_of_level(4) + 2);
    EXPECT_EQ(pushed_pc(), start);
}

TEST_F(interrupts, follow_at_once_the_write_to_sr_that_unmasks_them) {
    // From 0x2700, the AND with 0xFBFF and the exclusive OR with 0x0400 both give 0x2300, the
    // value that MOVE loads.
    const std::array<std::array<uint16_t, 2>, 3> writes{{{move_to_sr, 0x2300}, {0x027C, 0xFBFF}, {0x0A7C, 0x0400}}};
    // With a budget of 5, the NOP leaves 1 cycle and the write overspends it, so the interrupt
    // comes at the end of the slice. With 200 it comes in the middle. The stacked PC must be the
    // same.
    for (const auto& [word, immediate] : writes)  // MOVE, ANDI and EORI
        for (const int32_t budget : {5, 200}) {
            load({nop, word, immediate});
            cpu_interrupt(4, autovector);
            run(budget);
            EXPECT_EQ(cpu.sr, 0x2400) << hex(word);
            EXPECT_EQ(pushed_pc(), start + 6) << hex(word);
        }
}

TEST_F(interrupts, flushing_takes_one_that_is_due_without_running) {
    load({}, 0x2315);
    cpu_interrupt(3, autovector);
    // Level 3 does not exceed mask 3, so this flush does nothing and costs nothing.
    cpu_flush_interrupts();
    EXPECT_EQ(cpu.pc, start);
    EXPECT_EQ(cpu.cycle_counter, 0);

    cpu_interrupt(5, autovector);
    cpu_interrupt(6, autovector);
    // Takes the higher of the two for 44 cycles and runs no instruction. Levels 3 and 5 go on
    // waiting behind the new mask of 6.
    cpu_flush_interrupts();
    EXPECT_EQ(cpu.pc, handler_of_level(6));
    EXPECT_EQ(cpu.sr, 0x2615);
    EXPECT_EQ(pushed_sr(), 0x2315);
    EXPECT_EQ(pushed_pc(), start);
    EXPECT_EQ(cpu_take_cycles(), 44);
    EXPECT_TRUE(pending(3) && pending(5));
}

using trace = machine;

constexpr uint32_t trace_handler = handler_of(9);

TEST_F(trace, starts_after_the_instruction_that_sets_t_and_spares_its_handler) {
    load({move_to_sr, 0xA700});
    // The write to SR that sets T is not traced, but the NOP after it is. The remaining 40 cycles
    // are ten NOPs of the handler, which runs with T clear.
    EXPECT_EQ(run(94), 16 + 4 + 34 + 40);
    EXPECT_EQ(cpu.pc, trace_handler + 20);
    EXPECT_EQ(cpu.sr, 0x2700);
    EXPECT_EQ(cpu.a[7], super_stack - 6);
    EXPECT_EQ(pushed_sr(), 0xA700);
    EXPECT_EQ(pushed_pc(), start + 6);
}

TEST_F(trace, steps_a_program_however_the_slices_fall) {
    // A NOP, the trace exception, ADDQ and RTE: 62 cycles.
    constexpr uint32_t round = 4 + 34 + 4 + 20;
    put(trace_handler, {0x5241, rte});  // ADDQ.W #1,D1
    // A budget of 1 ends a slice at every boundary, while the other holds the twenty rounds in one
    // slice. Neither may lose or repeat a trace.
    for (const int32_t budget : {1U, 20 * round}) {
        load({}, 0x8000);
        while (cpu.cycle_counter < 20 * round) run(budget);
        EXPECT_EQ(cpu.cycle_counter, 20 * round);
        EXPECT_EQ(cpu.d[1], 20);
        EXPECT_EQ(cpu.pc, start + 2 * 20);
    }
}

TEST_F(trace, still_follows_the_instruction_that_clears_t) {
    load({move_to_sr, 0x2700}, 0xA700);
    // T counts as it was when the instruction began, but the stacked SR is the one it wrote, with
    // T already clear.
    EXPECT_EQ(run(50), 16 + 34);
    EXPECT_EQ(cpu.pc, trace_handler);
    EXPECT_EQ(pushed_sr(), 0x2700);
}

TEST_F(trace, does_not_follow_an_instruction_that_traps) {
    load({trap_0}, 0xA700);
    // The 8 cycles are two NOPs of the TRAP handler. A trace on top would cost 34 more and push a
    // second frame.
    EXPECT_EQ(run(42), 34 + 8);
    EXPECT_EQ(cpu.pc, handler_of(32) + 4);
    EXPECT_EQ(cpu.a[7], super_stack - 6);
}

TEST_F(trace, wakes_a_stop_at_once) {
    load({stop, 0x2700}, 0xA700);
    // STOP takes 4 cycles and the trace 34, and the slice goes on in the handler rather than being
    // used up by the stop.
    EXPECT_EQ(run(46), 4 + 34 + 8);
    EXPECT_FALSE(stopped());
    EXPECT_EQ(cpu.pc, trace_handler + 4);
    EXPECT_EQ(pushed_pc(), start + 4);
}

TEST_F(trace, comes_before_an_interrupt_at_the_same_boundary) {
    load({move_to_sr, 0xA000}, 0xA700);
    cpu_interrupt(2, autovector);
    // The trace is entered first and the interrupt then interrupts its handler before the first
    // instruction, so level 2 runs first and returns to the trace handler.
    EXPECT_EQ(step(), 16 + 34 + 44);
    EXPECT_EQ(cpu.pc, handler_of_level(2));
    EXPECT_EQ(pushed_pc(), trace_handler);
}

using privilege = machine;

TEST_F(privilege, user_mode_refuses_the_supervisors_instructions) {
    // ORI, ANDI and EORI to SR; MOVE (A0)+,SR; MOVE A0,USP; MOVE USP,A0
    for (const uint16_t word : words{0x007C, 0x027C, 0x0A7C, 0x46D8, 0x4E60, 0x4E68, reset, stop, rte}) {
        SCOPED_TRACE(hex(word));
        // The second word is the immediate for those that take one.
        load({word, 0x2700}, 0x0011);
        EXPECT_EQ(step(), 34);
        EXPECT_EQ(cpu.pc, handler_of(8));
        EXPECT_EQ(cpu.sr, 0x2011);
        // The postincrement of MOVE (A0)+,SR must not have happened either.
        EXPECT_EQ(cpu.a[0], 0);
        EXPECT_EQ(cpu.a[7], super_stack - 6);
        EXPECT_EQ(cpu.other_sp, user_stack);
        EXPECT_EQ(pushed_sr(), 0x0011);
        // The address of the refused instruction itself, not of the one after it.
        EXPECT_EQ(pushed_pc(), start);
        EXPECT_FALSE(stopped());
    }
}

// User mode has RAM of its own for data, and fetches only from `user_code`.
class separate_lists : public machine {
protected:
    static constexpr uint32_t user_start = 0x20000;

    separate_lists() {
        user_data[0] = {0, ram_size - 1, nullptr, user_ram.data()};
        // The base is the host address minus the region's first address, so that adding a 68000
        // address gives the host address. It is worked out on integers, since such a pointer would
        // lie outside the buffer.
        user_fetch[0] = {user_start, user_start + 0x3FF, reinterpret_cast<intptr_t>(user_code.data()) - user_start};
        fresh.user_fetch = user_fetch.data();
        // One list serves the four kinds of user access, over RAM separate from the supervisor's.
        fresh.user_read_byte = fresh.user_read_word = fresh.user_write_byte = fresh.user_write_word = user_data.data();
        fresh.a[0] = data_area;
    }

    block user_ram = block(ram_size / 2), user_code = block(0x200, nop);
    std::array<memory_handler, 2> user_data;
    std::array<fetch_region, 2> user_fetch;
};

TEST_F(separate_lists, data_follows_the_s_bit_while_fetching_stays_in_its_region) {
    put(data_area, {0x1111});
    user_ram[data_area / 2] = 0x2222;
    // The four kinds of access in each mode: ADDQ.B #1,(A0); ADDQ.W #1,(A0)
    load({0x5210, 0x5250, move_to_sr, 0x0000, 0x5210, 0x5250});
    // Four additions of 12 cycles and 16 for the move to SR. In each RAM the byte addition reaches
    // the high byte and the word addition the low one: 0x1111 becomes 0x1211, then 0x1212.
    EXPECT_EQ(run(64), 64);
    EXPECT_EQ(ram[data_area / 2], 0x1212);
    EXPECT_EQ(user_ram[data_area / 2], 0x2323);
    // Clearing S did not stop the running slice from fetching where it was. A new slice looks the
    // PC up in the user's list, where it is missing.
    EXPECT_EQ(cpu_exec(0), exec_fetch_fault);
}

TEST_F(separate_lists, an_exception_reads_its_vector_as_the_user_and_pushes_as_the_supervisor) {
    // A frame for RTE: SR 0, which is user mode, and PC 0x20000.
    put(super_stack, {0x0000, user_start >> 16, 0x0000});
    user_code[0] = trap_0;
    // The low word of vector 32, at byte 0x82 of the user's RAM.
    user_ram[2 * 32 + 1] = 0x600;
    load({rte});
    step();
    // After the slice with RTE, cpu_fetch_word still answers from the supervisor's list, yet the
    // next slice fetches the TRAP from the user's.
    EXPECT_EQ(cpu_fetch_word(start), rte);
    EXPECT_EQ(cpu_fetch_word(user_start), no_fetch_region);

    EXPECT_EQ(run(38), 34 + 4);
    EXPECT_EQ(cpu.pc, 0x602);
    EXPECT_EQ(pushed_pc(), user_start + 2);
}

using exception_frame = machine;

TEST_F(exception_frame, is_written_pc_first) {
    load({trap_0}, 0x2704);
    // Puts the six-byte frame on the port, which records the order: PC high, PC low, then SR at
    // the lowest address.
    cpu.a[7] = port_address + 6;
    step();
    EXPECT_THAT(port.accesses, ElementsAre("ww C00002=0", "ww C00004=402", "ww C00000=2704"));
}

}  // namespace
}  // namespace tavok
