// The MC68000: an interpreter that runs one live context for a budget of clock cycles.
//
// It departs from the chip in having no prefetch, no wait states and no bus or address errors: odd addresses are
// used as they are, and an instruction's cycles are charged when it ends.
//
//   sr   15  13  10-8   4 3 2 1 0
//        T   S   mask   X N Z V C
//
// A memory handler or the reset callback runs in the middle of an instruction. It may call everything here except
// cpu_exec, cpu_get_context and cpu_set_context.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cpu/regions.h"

namespace tavok {

struct cpu_context {
    // The lists in force: a copy of one of the two sets below, as the S bit says.
    const fetch_region* fetch;
    const memory_handler *read_byte, *read_word, *write_byte, *write_word;

    const fetch_region* super_fetch;
    const memory_handler *super_read_byte, *super_read_word, *super_write_byte, *super_write_word;

    const fetch_region* user_fetch;
    const memory_handler *user_read_byte, *user_read_word, *user_write_byte, *user_write_word;

    void (*reset_callback)();  // called by RESET; without one, RESET ends cpu_exec

    std::array<uint32_t, 8> d;
    std::array<uint32_t, 8> a;  // a[7] is the active stack pointer
    uint32_t other_sp;          // the inactive one
    uint32_t pc;                // stale while cpu_exec runs, like the low byte of sr
    uint32_t cycle_counter;
    std::array<uint8_t, 8> irq;  // [0]: bit 0 stopped, bit n level n pending; [n]: the vector of level n
    uint16_t sr;
};

inline cpu_context cpu_live_context;

constexpr uint8_t irq_stopped = 0x01;

// Results of cpu_reset
constexpr uint32_t reset_done = 0;
constexpr uint32_t reset_refused = 1;  // inside cpu_exec, or nothing to fetch at address 0

// Results of cpu_exec. Any other is the 24-bit address of a RESET that found no callback.
constexpr uint32_t exec_done = 0x80000000;
constexpr uint32_t exec_fetch_fault = 0x80000001;

// Result of both: the CPU is stopped at an odd PC.
constexpr uint32_t cpu_halted = 0xFFFFFFFF;

// Vectors and results of cpu_interrupt
constexpr int autovector = -1;
constexpr int spurious_vector = -2;
constexpr int interrupt_accepted = 0;
constexpr int interrupt_already_pending = 1;
constexpr int interrupt_bad_argument = 2;

// Result of cpu_fetch_word
constexpr uint32_t no_fetch_region = 0xFFFFFFFF;

// Builds the opcode table. Returns 0.
int cpu_init();

// Enters supervisor mode with all registers clear, then loads the stack pointer and the PC from addresses 0 and 4.
uint32_t cpu_reset();

// Runs until the budget is spent: at least one instruction, and the last one may overrun it.
uint32_t cpu_exec(int32_t cycles);

// Requests level 1-7 with vector 0-255, `autovector` or `spurious_vector`. Wakes a stopped CPU whatever the mask.
int cpu_interrupt(int level, int vector);

// Between slices, takes one pending interrupt now.
void cpu_flush_interrupts();

// Makes the instruction in progress the last of its slice. Returns 0.
int cpu_end_slice();

size_t cpu_context_size();
int cpu_get_context(cpu_context& destination);
int cpu_set_context(const cpu_context& source);

// The core remembers which pages are plain memory. Call this after editing a list of the live context in place.
void cpu_lists_changed();

// The word that supervisor code would fetch at the address.
uint32_t cpu_fetch_word(uint32_t address);

// The cycles of the instructions completed since the count was last taken.
uint32_t cpu_read_cycles();
uint32_t cpu_take_cycles();
uint32_t cpu_cycles(int take);

// Inside an instruction, the address just past the words that it has fetched so far.
uint32_t cpu_get_pc();

}  // namespace tavok
