// A board that runs hand-assembled code, and whose bus a test can reach through the 68000.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/io.h"
#include "cpu/memmap.h"
#include "vdp/render.h"

namespace tavok {

using program = std::vector<uint16_t>;

// A test adds its own program with put, calls start, and then either lets that program run or uses
// the read and write helpers, which take over the same CPU.
struct machine : testing::Test {
    static constexpr uint32_t stack_top = 0xFFFE00;
    static constexpr uint32_t bus_code = 0x100, h_handler = 0x200, v_handler = 0x300, entry = 0x400;
    static constexpr uint16_t rte = 0x4E73;
    static constexpr uint8_t undrawn = 0xEE;

    std::vector<uint8_t> picture = std::vector<uint8_t>(size_t{512} * 224, undrawn);

    void SetUp() override {
        program_rom.fill(0);
        // The reset vectors, split into words: stack pointer 0x00FFFE00, then PC 0x00000400.
        put(0, {stack_top >> 16, stack_top & 0xFFFF, 0, entry});
        // Vector 28, the autovector of level 4; 0x78 below is vector 30, that of level 6.
        put(0x70, {0, h_handler});
        put(0x78, {0, v_handler});
        // One word per instruction, in the order that access counts them in: reads 0 to 2, writes
        // 3 to 5.
        put(bus_code, {0x1010, 0x3010, 0x2010, 0x1080, 0x3080, 0x2080});  // move.bwl (a0),d0 and move.bwl d0,(a0)
        render_target = {picture.data(), 512, 224, 8, 512};
    }

    // No reset clears these, so each test puts them back as they are when the program starts.
    void TearDown() override {
        board_shutdown();
        configure_palette({.dynamic = false, .banking = true, .window = true});
        // Counting down leaves bank 0 selected after the last one is cleared.
        for (const int bank : {3, 2, 1, 0}) {
            switch_palette_bank(bank);
            palette_ram.fill(0);
        }
        palette_window_reg = input_p1 = input_p2 = input_system = 0;
        dip_switch = {0xFF, 0xFF};
    }

    // Into the ROM, before the board starts.
    static void put(uint32_t address, const program& words) {
        // High byte first, as the 68000 reads it: 0x1010 at 0x100 puts 0x10 at 0x100 and at 0x101.
        for (const uint16_t word : words) {
            program_rom[address++] = word >> 8;
            program_rom[address++] = word & 0xFF;
        }
    }

    static void start(int rate = 0, const std::optional<palette_config>& palette = {}) {
        ASSERT_TRUE(board_start(rate, palette));
    }

    static uint32_t read_byte(uint32_t address) { return access(0, address, 0); }
    static uint32_t read_word(uint32_t address) { return access(1, address, 0); }
    static uint32_t read_long(uint32_t address) { return access(2, address, 0); }
    static void write_byte(uint32_t address, uint32_t value) { access(3, address, value); }
    static void write_word(uint32_t address, uint32_t value) { access(4, address, value); }
    static void write_long(uint32_t address, uint32_t value) { access(5, address, value); }

private:
    // Instruction 4 sits at 0x100 + 2 * 4 = 0x108, the word write. Reads pass 0 so that a byte or
    // word move, which leaves the rest of D0 alone, returns a clean upper part. The program's own
    // PC, A0 and D0 are lost.
    static uint32_t access(int instruction, uint32_t address, uint32_t value) {
        cpu_live_context.pc = bus_code + 2 * instruction;
        cpu_live_context.a[0] = address;
        cpu_live_context.d[0] = value;
        m68k_run(1);
        return cpu_live_context.d[0];
    }
};

}  // namespace tavok
