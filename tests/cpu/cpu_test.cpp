// The core's operations, between slices and from inside an instruction.
#include "cpu/machine.h"

namespace tavok {
namespace {

using testing::Each;
using testing::ElementsAre;

using core = machine;

TEST_F(core, reset_loads_the_vectors_and_keeps_the_cycle_count) {
    put(0, {0x00FF, 0xFE00, 0x0000, 0x0200});
    // User mode with trace on and the five flags set, so that 0x2700 afterwards shows the whole
    // status register was replaced.
    load({}, 0x801F);
    cpu.d.fill(1);
    cpu.a.fill(1);
    cpu.cycle_counter = 99;
    // A pending level 7 would be taken at the next boundary; reset has to drop it.
    cpu_interrupt(7, autovector);

    EXPECT_EQ(cpu_reset(), reset_done);
    EXPECT_THAT(cpu.d, Each(0));
    EXPECT_THAT(cpu.a, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0xFFFE00));
    EXPECT_EQ(cpu.other_sp, 0);
    EXPECT_EQ(cpu_get_pc(), 0x200);
    EXPECT_EQ(cpu.sr, 0x2700);
    EXPECT_EQ(cpu.irq[0], 0);
    EXPECT_EQ(cpu.cycle_counter, 99);
}

TEST_F(core, an_odd_initial_pc_halts_until_a_good_reset) {
    // The halt lasts: a later cpu_exec reports it again and counts no cycles, until a reset finds
    // an even PC.
    put_long(4, start + 1);
    EXPECT_EQ(cpu_reset(), cpu_halted);
    EXPECT_EQ(cpu_exec(100), cpu_halted);
    EXPECT_EQ(cpu.cycle_counter, 0);

    put_long(4, start);
    EXPECT_EQ(cpu_reset(), reset_done);
    EXPECT_EQ(step(), 4);
}

TEST_F(core, reset_without_a_fetch_list_changes_nothing) {
    cpu.super_fetch = nullptr;
    cpu.d[0] = 1;
    EXPECT_EQ(cpu_reset(), reset_refused);
    EXPECT_EQ(cpu.d[0], 1);
}

TEST_F(core, a_saved_context_resumes_where_it_was) {
    load({0x5240, 0x60FC});  // ADDQ.W #1,D0; BRA.S back
    // A round takes 4 + 10 = 14 cycles, so 140 make ten. The next 144 stop between the two
    // instructions, which means the restored PC matters as well as D0 and the cycle count.
    run(140);
    cpu_context saved;
    cpu_get_context(saved);
    run(144);
    cpu_set_context(saved);
    run(14);
    EXPECT_EQ(cpu.d[0], 11);
    EXPECT_EQ(cpu_read_cycles(), 154);
}

TEST_F(core, cycles_add_up_until_they_are_taken) {
    run(8);
    // A budget of 9 runs three NOPs, 12 cycles, which makes 20 with the first 8. An argument of 0
    // leaves the count standing and 1 clears it.
    run(9);
    EXPECT_EQ(cpu_cycles(0), 20);
    EXPECT_EQ(cpu_cycles(1), 20);
    EXPECT_EQ(cpu_read_cycles(), 0);
}

TEST_F(core, ending_a_slice_between_slices_does_nothing) {
    run(8);
    // The request must not linger and cut the next slice short.
    cpu_end_slice();
    EXPECT_EQ(cpu_read_cycles(), 8);
    EXPECT_EQ(run(40), 40);
}

// Each program reaches the port through A0.
class call_backs : public machine {
protected:
    call_backs() { fresh.a[0] = port_address; }

    // What `ask` answers at each access of a slice.
    std::vector<uint32_t> answers(uint32_t (*ask)(), int32_t budget) {
        std::vector<uint32_t> seen;
        port.on_access = [&] { seen.push_back(ask()); };
        run(budget);
        // The callback holds a reference to the local `seen`, so it has to go before the function
        // returns.
        port.on_access = nullptr;
        return seen;
    }
};

TEST_F(call_backs, the_pc_is_past_the_words_fetched_so_far) {
    load({0x33E8, 0x0002, 0x00C0, 0x0000});  // MOVE.W (2,A0),$C00000
    // The read happens after the opcode and its displacement, 4 bytes, and the write after the two
    // address words as well, 8 bytes.
    EXPECT_THAT(answers(cpu_get_pc, 0), ElementsAre(start + 4, start + 8));

    load({0x4EB8, 0x0600});  // JSR $600.W, which jumps before it pushes
    // Four bytes above the port, so that both halves of the pushed return address land on it and
    // call back.
    cpu.a[7] = port_address + 4;
    EXPECT_THAT(answers(cpu_get_pc, 0), ElementsAre(0x600, 0x600));
}

TEST_F(call_backs, the_cycle_count_leaves_out_the_instruction_in_progress) {
    load({read_word, nop, read_word});
    // The first read takes 8 cycles and the NOP 4, hence 1012. The second read and 500 NOPs add 8
    // + 2000, hence 3020.
    put(start + 6 + 2 * 500, {read_word});
    cpu.cycle_counter = 1000;
    EXPECT_THAT(answers(cpu_read_cycles, 5000), ElementsAre(1000, 1012, 3020));
}

TEST_F(call_backs, movem_is_counted_register_by_register) {
    load({0x4C90, 0x0007});  // MOVEM.W (A0),D0-D2
    // The exception to the rule above: each register already moved has added its 4 cycles when the
    // next access comes.
    EXPECT_THAT(answers(cpu_read_cycles, 0), ElementsAre(0, 4, 8));
}

TEST_F(call_backs, taking_the_cycles_restarts_the_count_but_not_the_budget) {
    for (const bool budget_set_aside : {false, true}) {
        load({nop, read_word});
        cpu.cycle_counter = 1000;
        port.on_access = [&] {
            // A request in mid-slice that stays masked. The count must come out the same with it
            // as without.
            if (budget_set_aside) cpu_interrupt(1, autovector);
            EXPECT_EQ(cpu_take_cycles(), 1004);
            EXPECT_EQ(cpu_read_cycles(), 0);
        };
        EXPECT_EQ(cpu_exec(100), exec_done);
        // The NOP used 4 of the 100 cycles before the count restarted, so 96 are left to count.
        EXPECT_EQ(cpu_read_cycles(), 96);
    }
}

TEST_F(call_backs, ending_the_slice_lets_the_instruction_finish) {
    load({nop, 0x2018});  // MOVE.L (A0)+,D0
    // The long read makes two word accesses. The slice end asked for at the first must not stop
    // the second, or D0 and A0 would be half done.
    port.on_access = cpu_end_slice;
    EXPECT_EQ(run(5000), 4 + 12);
    EXPECT_EQ(cpu.pc, start + 4);
    EXPECT_EQ(cpu.d[0], 0x12001202);
    EXPECT_EQ(cpu.a[0], port_address + 4);
}

TEST_F(call_backs, an_interrupt_follows_the_instruction_and_the_slice_goes_on) {
    load({read_word}, 0x2004);
    port.on_access = [] { cpu_interrupt(4, autovector); };
    EXPECT_EQ(run(2000), 2000);
    EXPECT_EQ(pushed_pc(), start + 2);
    EXPECT_EQ(pushed_sr(), 0x2000);
    // After 8 cycles for the read and 44 for the interrupt, the other 1948 run NOPs at two cycles
    // a byte, 974 bytes into the handler.
    EXPECT_EQ(cpu.pc, handler_of_level(4) + (2000 - 8 - 44) / 2);
}

TEST_F(call_backs, a_masked_interrupt_costs_the_slice_nothing) {
    load({read_word});
    port.on_access = [] { cpu_interrupt(4, autovector); };
    EXPECT_EQ(run(100), 100);
    EXPECT_EQ(cpu.pc, start + 2 + (100 - 8) / 2);
    EXPECT_TRUE(pending(4));
}

TEST_F(call_backs, an_interrupt_and_a_slice_end_both_hold_in_either_order) {
    for (const bool end_first : {false, true}) {
        load({nop, read_word}, 0x2000);
        port.on_access = [&] {
            if (end_first) cpu_end_slice();
            cpu_interrupt(4, autovector);
            if (!end_first) cpu_end_slice();
        };
        // The interrupt is entered, 44 cycles, although the slice is over, but its handler has not
        // begun.
        EXPECT_EQ(run(1000), 4 + 8 + 44);
        EXPECT_EQ(cpu.pc, handler_of_level(4));
    }
}

TEST_F(call_backs, fetching_resetting_and_flushing_leave_the_slice_alone) {
    load({read_word});
    port.on_access = [&] {
        EXPECT_EQ(cpu_fetch_word(0xFF000000 + start), read_word);
        EXPECT_EQ(cpu_fetch_word(unmapped), no_fetch_region);
        EXPECT_EQ(cpu_reset(), reset_refused);
        // Set behind cpu_interrupt's back, so that the flush has something due and must still
        // leave it. It is cleared again below, or it would be taken after the instruction.
        cpu.irq[0] = 1 << 7;
        cpu_flush_interrupts();
        EXPECT_TRUE(pending(7));
        cpu.irq[0] = 0;
    };
    EXPECT_EQ(run(100), 100);
    EXPECT_EQ(cpu.pc, start + 2 + (100 - 8) / 2);
    EXPECT_EQ(port.accesses.size(), 1);
}

}  // namespace
}  // namespace tavok
