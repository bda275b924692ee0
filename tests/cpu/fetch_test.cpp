// Fetch faults, and the ends of fetch regions.
#include <array>

#include "cpu/machine.h"

namespace tavok {
namespace {

constexpr uint32_t rom_start = 0x100000;
constexpr uint16_t jmp_a0 = 0x4ED0;

// MOVE.L #$12345678,$1000.L: as long as instructions get
constexpr std::array<uint16_t, 5> long_move{0x23FC, 0x1234, 0x5678, 0x0000, 0x1000};
constexpr uint32_t long_move_time = 28;

// MOVEQ #$70,D0, which reads the same at odd addresses
constexpr uint16_t either_way = 0x7070;

class fetching : public machine {
protected:
    // A slice should run so many cycles and leave the PC where the next slice can fetch nothing.
    void expect_fault_after(uint32_t cycles, uint32_t pc) {
        // The budget is far more than the callers need, so the slice can end early only because
        // there is nothing left to fetch.
        EXPECT_EQ(run(100'000), cycles);
        EXPECT_EQ(cpu.pc, pc);
        const uint32_t counted = cpu.cycle_counter;
        // A second slice from the same place must report the fault and change neither PC nor
        // count.
        EXPECT_EQ(cpu_exec(100), exec_fetch_fault);
        EXPECT_EQ(cpu.pc, pc);
        EXPECT_EQ(cpu.cycle_counter, counted);
    }

    // Runs four-cycle words up to a fault at `end`, from every distance: starting there, and jumping there.
    void expect_every_run_to_fault_at(uint32_t end) {
        // Two bytes take four cycles: from 8 bytes before the end, 16 cycles, or 24 with the jump.
        // Stopping at the first failure keeps one fault from being reported hundreds of times.
        for (uint32_t from = end - 2; from >= rom_start && !HasFailure(); from -= 2) {
            SCOPED_TRACE("from " + hex(from) + " to " + hex(end));
            load({});
            cpu.pc = from;
            expect_fault_after(2 * (end - from), end);

            load({jmp_a0});
            cpu.a[0] = from;
            expect_fault_after(8 + 2 * (end - from), end);
        }
    }
};

TEST_F(fetching, a_jump_to_nowhere_completes_and_ends_the_slice) {
    load({nop, jmp_long, 0x0050, 0x0000});
    expect_fault_after(4 + 12, unmapped);

    load({0x4EB9, 0x00C0, 0x0000});  // JSR to the port, which holds only data
    expect_fault_after(20, port_address);
    // The return address was pushed before the fault, so the JSR counts as done.
    EXPECT_EQ(long_at(cpu.a[7]), start + 6);

    load({0x6000, 0x8000});  // BRA.W to below address 0
    // 0x402 - 0x8000 wraps to 0xFFFF8402, and the PC keeps the 32 bits.
    expect_fault_after(10, start + 2 - 0x8000);

    put(super_stack, {0x2700, 0x0050, 0x0000});
    load({rte});
    expect_fault_after(20, unmapped);

    put_long(4 * 32, unmapped);
    load({trap_0});
    expect_fault_after(34, unmapped);
}

TEST_F(fetching, an_interrupt_to_nowhere_is_reported_at_once) {
    put_long(4 * 28, unmapped);
    // With SR 0x2000 the interrupt is taken before the first instruction, 44 cycles. With 0x2700
    // the MOVE has to unmask it first, 16 more.
    for (const uint16_t sr : {0x2000, 0x2700}) {
        load({move_to_sr, 0x2000}, sr);
        cpu_interrupt(4, autovector);
        EXPECT_EQ(cpu_exec(1000), exec_fetch_fault);
        EXPECT_EQ(cpu.pc, unmapped);
        EXPECT_EQ(cpu.cycle_counter, sr == 0x2000 ? 44 : 16 + 44);
    }
}

TEST_F(fetching, a_slice_that_starts_nowhere_takes_no_interrupt) {
    cpu.pc = unmapped;
    cpu_interrupt(7, autovector);
    EXPECT_EQ(cpu_exec(1000), exec_fetch_fault);
    // Without a place to fetch from, the slice ends before it looks at interrupts, and the request
    // is kept.
    EXPECT_TRUE(pending(7));
}

TEST_F(fetching, a_trace_exception_rescues_a_jump_to_nowhere) {
    load({jmp_long, 0x0050, 0x0000}, 0xA700);
    // The jump ends the slice after 12 cycles, and the trace exception then replaces the bad PC
    // with its handler's. That is why the next step can run.
    EXPECT_EQ(run(1000), 12 + 34);
    EXPECT_EQ(pushed_pc(), unmapped);
    EXPECT_EQ(step(), 4);
}

TEST_F(fetching, running_off_the_end_is_a_fault) {
    for (const uint32_t length : {1, 4, 5, 6, 133, 134, 400}) {
        block rom(length, nop);
        // The block of the previous pass is gone, so its region must leave the map before the new
        // one is added.
        rebuild_map();
        map_block(rom_start, rom);
        expect_every_run_to_fault_at(rom_start + 2 * length);
    }
}

TEST_F(fetching, an_odd_pc_faults_on_the_word_that_is_half_outside) {
    block rom(400, either_way);
    map_block(rom_start, rom);
    // The last whole word at an odd address starts at byte 797. The one at 799 would need byte
    // 800.
    expect_every_run_to_fault_at(rom_start + 799);
}

TEST_F(fetching, an_instruction_cut_short_by_the_end_does_not_run) {
    block rom(400);
    map_block(rom_start, rom);
    for (int present = 1; present < 5; present++) {
        std::ranges::fill(rom, nop);
        std::copy_n(long_move.begin(), present, rom.end() - present);
        // With two of the five words present, the move starts at byte 796 and the PC must stay
        // there.
        expect_every_run_to_fault_at(rom_start + 800 - 2 * present);
    }
    // The RAM still holds its filling, so no part of the cut move was written.
    EXPECT_EQ(ram[data_area / 2], nop);
}

TEST_F(fetching, a_jump_within_a_region_cannot_outrun_its_end) {
    block rom(400, nop);
    rom[0] = jmp_a0;
    map_block(rom_start, rom);
    // With 0 left the jump goes to the end itself. 800 is left out because it would jump back to
    // the jump for ever.
    for (uint32_t left = 0; left < 800 && !HasFailure(); left += 2) {
        cpu.pc = rom_start;
        cpu.a[0] = rom_start + 800 - left;
        expect_fault_after(8 + 2 * left, rom_start + 800);
    }
}

TEST_F(fetching, a_blank_rom_runs_to_its_end) {
    block rom(0x1000);  // ORI.B #0,D0
    map_block(rom_start, rom);
    cpu.pc = rom_start;
    // 0x1000 words are 0x800 instructions of two words and 8 cycles.
    expect_fault_after(8 * 0x800, rom_start + 0x2000);
}

TEST_F(fetching, no_trace_follows_an_instruction_that_did_not_run) {
    block rom{move_to_sr, 0xA700, jmp_long, 0x0000};
    map_block(rom_start, rom);
    cpu.pc = rom_start;
    // The region holds two of the three words of the JMP. Trace is on by then, but an exception
    // for the JMP would move A7.
    expect_fault_after(16, rom_start + 4);
    EXPECT_EQ(cpu.a[7], super_stack);
}

TEST_F(fetching, the_last_instruction_of_a_region_knows_its_address) {
    block rom(2);
    map_block(rom_start, rom);
    const auto run_last = [&](uint16_t first, uint16_t second, int32_t budget) {
        rom[0] = first, rom[1] = second;
        cpu.pc = rom_start;
        return cpu_exec(budget);
    };

    // A budget of 0 runs just the LEA. Its base is the extension word, the last of the region:
    // rom_start + 2 + 0x10.
    run_last(0x41FA, 0x0010, 0);  // LEA (16,PC),A0
    EXPECT_EQ(cpu.a[0], rom_start + 0x12);
    // The NOP leaves 1 of 5 cycles, enough to start the instruction in the last word.
    run_last(nop, 0x4AFC, 5);  // ILLEGAL
    EXPECT_EQ(pushed_pc(), rom_start + 2);
    EXPECT_EQ(run_last(nop, reset, 100), rom_start + 2);

    cpu.d[0] = 99;
    // Jumps to itself 99 times and then runs out, about 1000 cycles, well within the budget. The
    // PC is left at the region's end.
    run_last(0x51C8, 0xFFFE, 5000);  // DBF D0,*
    EXPECT_EQ(cpu.d[0], 0xFFFF);
    EXPECT_EQ(cpu.pc, rom_start + 4);
}

TEST_F(fetching, goes_on_in_the_next_region_even_inside_an_instruction) {
    block first(200), second(200);
    map_block(rom_start, first);
    map_block(rom_start + 400, second);
    // 0 and 5 put the whole move on one side, and 1 to 4 split it between the two blocks.
    for (int before = 0; before <= 5; before++) {
        SCOPED_TRACE(before);
        std::ranges::fill(first, nop);
        std::ranges::fill(second, nop);
        std::copy(long_move.begin(), long_move.begin() + before, first.end() - before);
        std::copy(long_move.begin() + before, long_move.end(), second.begin());
        put_long(data_area, 0);
        cpu.pc = rom_start;
        // Of the 400 words in both regions, 5 belong to the move, which leaves 395 NOPs.
        expect_fault_after(4 * 395 + long_move_time, rom_start + 800);
        EXPECT_EQ(long_at(data_area), 0x12345678);
    }
}

TEST_F(fetching, an_odd_pc_goes_on_in_the_next_region) {
    block first(200, either_way), second(200, 0x7272);  // MOVEQ #$72,D1
    map_block(rom_start, first);
    map_block(rom_start + 400, second);
    cpu.pc = rom_start + 1;
    EXPECT_EQ(run(4 * 200), 4 * 200);
    // The halves 0x70 and 0x72 are read as 0x7270, which is MOVEQ #$70,D1.
    EXPECT_EQ(cpu.d[1], 0x70);  // from the word with a half in each
    expect_fault_after(4 * 199, rom_start + 799);
}

TEST_F(fetching, wraps_at_24_bits_while_the_pc_counts_to_32) {
    block top(200, nop);
    map_block(0x1000000 - 400, top);
    // The three have the same low 24 bits, so they fetch from the same places. The last one also
    // carries the PC past 32 bits.
    for (const uint32_t wrap : {0x01000000U, 0x80000000U, 0x00000000U})
        for (const bool straddling : {false, true}) {
            SCOPED_TRACE(hex(wrap));
            // Straddling makes the word at address 0 the immediate of a MOVE, so D0 gets 0x7007
            // instead of 7. Both ways take 812 cycles.
            top.back() = straddling ? 0x303C : nop;  // MOVE.W #imm,D0
            put(0, {0x7007, 0x41FA, 0x0000});        // MOVEQ #7,D0; LEA (0,PC),A0
            cpu.d[0] = 0;
            cpu.pc = wrap - 400;
            EXPECT_EQ(run(4 * 203), 4 * 203);
            EXPECT_EQ(cpu.d[0], straddling ? 0x7007 : 7);
            // The LEA is the second word after the wrap and its extension word the third, so the
            // base is wrap + 4, without a cut to 24 bits.
            EXPECT_EQ(cpu.a[0], wrap + 4);
            EXPECT_EQ(cpu.pc, wrap + 6);
        }
}

TEST_F(fetching, sees_a_write_to_the_very_next_word) {
    // The fourth word, at start + 6, is a NOP until the move before it replaces it. A core that
    // had fetched ahead would run the NOP and leave D0 at 0.
    load({0x31FC, 0x7005, start + 6, nop});  // MOVE.W #$7005,next, which is MOVEQ #5,D0
    run(20);
    EXPECT_EQ(cpu.d[0], 5);
}

}  // namespace
}  // namespace tavok
