// A small machine for the 68000 to run in.
//
//   000000-00FFFF   RAM: the vectors, then NOPs
//     000400        the program
//     001000        data
//     002000        top of the supervisor's stack
//     003000        top of the user's stack
//     008000        an exception handler every 64 bytes
//   C00000-C000FF   a port that records its accesses
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cpu/memmap.h"

namespace tavok {

using words = std::initializer_list<uint16_t>;

// Host memory of exactly a region's size, so that the address sanitizer sees any access beyond it.
using block = std::vector<uint16_t>;

constexpr uint32_t ram_size = 0x10000;
constexpr uint32_t start = 0x400;
constexpr uint32_t data_area = 0x1000;
constexpr uint32_t super_stack = 0x2000;
constexpr uint32_t user_stack = 0x3000;
constexpr uint32_t port_address = 0xC00000;
constexpr uint32_t unmapped = 0x500000;

constexpr uint32_t handler_of(int vector) { return 0x8000 + 0x40 * vector; }
constexpr uint32_t handler_of_level(int level) { return handler_of(24 + level); }

// Opcode words
constexpr uint16_t nop = 0x4E71;
constexpr uint16_t reset = 0x4E70;
constexpr uint16_t stop = 0x4E72;
constexpr uint16_t rte = 0x4E73;
constexpr uint16_t trap_0 = 0x4E40;
constexpr uint16_t jmp_long = 0x4EF9;
constexpr uint16_t move_to_sr = 0x46FC;  // MOVE #imm,SR
constexpr uint16_t read_byte = 0x1010;   // MOVE.B (A0),D0
constexpr uint16_t read_word = 0x3010;   // MOVE.W (A0),D0
constexpr uint16_t read_long = 0x2010;   // MOVE.L (A0),D0
constexpr uint16_t write_byte = 0x1080;  // MOVE.B D0,(A0)
constexpr uint16_t write_word = 0x3080;  // MOVE.W D0,(A0)
constexpr uint16_t write_long = 0x2080;  // MOVE.L D0,(A0)

inline std::string hex(uint32_t number) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%X", number);
    return digits;
}

// Reads as 0xABCD1200 plus the low byte of the address.
struct recording_port {
    std::vector<std::string> accesses;  // "rb C00001", "ww C00000=1234"
    std::function<void()> on_access;

    void map(uint32_t low, uint32_t high) {
        memmap_add_read_byte(low, high, read<'b'>, this);
        memmap_add_read_word(low, high, read<'w'>, this);
        memmap_add_write_byte(low, high, write<'b'>, this);
        memmap_add_write_word(low, high, write<'w'>, this);
    }

    std::vector<std::string> take_accesses() { return std::exchange(accesses, {}); }

    template <char Size> static uint32_t read(uint32_t address, const memory_handler& region) {
        record(region, std::string{'r', Size, ' '} + hex(address));
        return 0xABCD1200 | (address & 0xFF);
    }

    template <char Size> static void write(uint32_t address, uint32_t value, const memory_handler& region) {
        record(region, std::string{'w', Size, ' '} + hex(address) + '=' + hex(value));
    }

    static void record(const memory_handler& region, const std::string& access) {
        recording_port& port = *static_cast<recording_port*>(region.data);
        port.accesses.push_back(access);
        if (port.on_access) port.on_access();
    }
};

class machine : public testing::Test {
protected:
    machine() {
        for (int vector = 2; vector < 256; vector++) put_long(4 * vector, handler_of(vector));
        put_long(0, super_stack);
        put_long(4, start);
        rebuild_map();
    }

    // Leaves only the RAM and the port mapped.
    void rebuild_map() {
        EXPECT_TRUE(memmap_init());
        map_block(0, ram);
        port.map(port_address, port_address + 0xFF);
        EXPECT_EQ(cpu_reset(), reset_done);
        fresh = cpu;
        fresh.other_sp = user_stack;
        cpu = fresh;
    }

    static void map_block(uint32_t low, block& memory) {
        const uint32_t high = low + 2 * memory.size() - 1;
        memmap_add_fetch(low, high, memory.data());
        memmap_add_memory(low, high, nullptr, memory.data());
    }

    void put(uint32_t address, words contents) { std::ranges::copy(contents, ram.begin() + address / 2); }
    void put_long(uint32_t address, uint32_t value) { put(address, {uint16_t(value >> 16), uint16_t(value)}); }
    uint32_t long_at(uint32_t address) const { return ram[address / 2] << 16 | ram[address / 2 + 1]; }

    // Puts the registers back as they were after the reset, but for SR, with the PC on a new program.
    void load(words program, uint16_t sr = 0x2700) {
        put(start, program);
        cpu = fresh;
        cpu.sr = sr;
        if (!(sr & 0x2000)) std::swap(cpu.a[7], cpu.other_sp);
    }

    // Runs a slice that should end in the ordinary way, and returns the cycles that it counted.
    uint32_t run(int32_t budget) {
        const uint32_t before = cpu.cycle_counter;
        EXPECT_EQ(cpu_exec(budget), exec_done);
        return cpu.cycle_counter - before;
    }

    uint32_t step() { return run(0); }

    // One instruction with A0 and D0 as given. Returns D0.
    uint32_t access(uint16_t instruction, uint32_t a0, uint32_t d0 = 0) {
        load({instruction});
        cpu.a[0] = a0;
        cpu.d[0] = d0;
        step();
        return cpu.d[0];
    }

    // The exception frame on top of the stack
    uint16_t pushed_sr() const { return ram[cpu.a[7] / 2]; }
    uint32_t pushed_pc() const { return long_at(cpu.a[7] + 2); }

    bool stopped() const { return cpu.irq[0] & irq_stopped; }
    bool pending(int level) const { return cpu.irq[0] & 1 << level; }

    block ram = block(ram_size / 2, nop);
    recording_port port;
    cpu_context& cpu = cpu_live_context;
    cpu_context fresh;
};

}  // namespace tavok
